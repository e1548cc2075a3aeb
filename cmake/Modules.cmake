# Helpers shared by the module folders.
#
#   zb_library(<target> DEPS <targets...>)
#     A static library from every .cpp/.h below the calling folder (resources: *.qrc).
#     Sources are globbed so that adding a file needs no edit here.
#   zb_program(<name> DEPS <targets...>)
#     An executable named exactly <name>, put in <build>/bin so that the panel finds the
#     gadgets beside itself, and installed for the same reason into one folder of its own,
#     ZB_INSTALL_PKGLIBDIR. The target zb-programs builds every one of them and nothing else
#     (the demo's first build waits for no test).
#     A gadget program (one that links the gadget start-up) draws its own preview for the
#     panel's list right after it is linked: <build>/bin/previews/<name>.png, 219 x 140, made
#     offscreen on sample figures without a database. The panel loads it from the folder
#     "previews" beside its own program, so it installs there with the programs.
#   zb_test(<name> DEPS <targets...> [XVFB] [DATABASE] [TIMEOUT s] [SCREEN WxH])
#     A GoogleTest executable from every .cpp below the calling folder, run by ctest.
#     DATABASE marks tests that need the Firebird test server (skipped without it);
#     XVFB runs it under xvfb-run with the xcb platform instead of offscreen, on a screen of
#     1920x1080 unless SCREEN gives another size.

set(ZB_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
include(GNUInstallDirs)
# The programs and the demo tool in one library folder (the panel starts the gadgets from its
# own folder); the demo's SQL in the data folder; both relative to the install prefix.
set(ZB_PACKAGE brontel-gadgets)
set(ZB_INSTALL_PKGLIBDIR ${CMAKE_INSTALL_LIBDIR}/${ZB_PACKAGE})
set(ZB_INSTALL_PKGDATADIR ${CMAKE_INSTALL_DATADIR}/${ZB_PACKAGE})

function(zb_add_subdirs pattern)
  file(GLOB dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${pattern})
  list(SORT dirs)
  foreach(d IN LISTS dirs)
    if(IS_DIRECTORY ${d} AND EXISTS ${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endfunction()

function(zb_sources out)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(zb_library target)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  zb_sources(srcs)
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_DEPS})
endfunction()

function(zb_program name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  zb_sources(srcs)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZB_BIN_DIR})
  install(TARGETS ${name} RUNTIME DESTINATION ${ZB_INSTALL_PKGLIBDIR})
  set_property(GLOBAL APPEND PROPERTY ZB_PROGRAMS ${name})
  if(fw_startup IN_LIST A_DEPS)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              $<TARGET_FILE:${name}> --preview ${ZB_BIN_DIR}/previews/${name}.png
      COMMENT "Preview of ${name}"
      VERBATIM)
  endif()
endfunction()

function(zb_test name)
  cmake_parse_arguments(A "XVFB;DATABASE" "TIMEOUT;SCREEN" "DEPS" ${ARGN})
  zb_sources(srcs)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} zb_testmain GTest::gtest Qt6::Test)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  if(NOT A_SCREEN)
    set(A_SCREEN 1920x1080)
  endif()
  if(A_XVFB)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 ${A_SCREEN}x24" $<TARGET_FILE:${name}>)
    set(platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(platform offscreen)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};ZB_BIN_DIR=${ZB_BIN_DIR};ZB_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(A_DATABASE)
    set_property(TEST ${name} APPEND PROPERTY LABELS database)
  endif()
endfunction()
