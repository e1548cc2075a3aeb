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
#     A gadget program (one that links the gadget start-up, fw_startup) has its main block
#     written by the build (gadgetmain.cpp.in: the start-up on the program's descriptor, and a
#     program list that holds that descriptor alone), so its folder holds its facts only, and
#     it links its own programa_<name> in place of the program list. It draws its own preview
#     for the panel's list right after it is linked: <build>/bin/previews/<name>.png, 219 x 140,
#     made offscreen on sample figures without a database. The panel loads it from the folder
#     "previews" beside its own program; installed, from the package's data folder.
#   zb_programa(<name> [DIR <folder>] [SOURCES <files...>] DEPS <targets...>)
#     A program's facts: its descriptor (programa.cpp) and what it names, its icon (icone.svg
#     beside them, the resource :/programas/<name>.svg, whose resource file the build writes) and
#     its own settings dialog where it has one, as the static library programa_<name>, which the
#     program list (programs/lista, the object library zb_programas) links. The files are those
#     of the calling folder, or of DIR, that SOURCES names, or else every .cpp/.h there.
#     zb_program in the same folder leaves these files out of the executable.
#   zb_add_programs()
#     The program folders programs/*. One with a CMakeLists.txt of its own (the panel, the
#     program list) is read as any module folder. A gadget program's folder holds no build file:
#     its facts (programa.cpp, icone.svg and its own dialog where it has one) make its
#     programa_<name> on the framework's settings and dialogs and on every gadget library, and
#     the program is the gadget start-up on them (cmake/programa/CMakeLists.txt). Of the gadget
#     libraries, static, a program takes only the objects its descriptor reaches, and the link
#     (--as-needed) drops the shared libraries that none of them uses.
#   Every other executable made by zb_program, and every one made by zb_test, whose libraries
#   reach the framework's program lookups (fw_programa) links the program list's objects: the
#   framework declares the list and the list defines it, and objects, unlike a library, are
#   linked whatever the order.
#   An executable made by hand calls zb_link_programas(<target>).
#   zb_test(<name> DEPS <targets...> [XVFB] [DATABASE] [TIMEOUT s] [SCREEN WxH])
#     A GoogleTest executable from every .cpp below the calling folder, run by ctest; each
#     source starts with tests/support/qstringprint.h, so that a failure shows a QString's text.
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
  # The gadget libraries, which every gadget program's facts may name.
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${CMAKE_SOURCE_DIR}/gadgets/" at)
  if(at EQUAL 0)
    set_property(GLOBAL APPEND PROPERTY ZB_GADGETS ${target})
  endif()
endfunction()

function(zb_add_programs)
  file(GLOB dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/programs/*)
  list(SORT dirs)
  foreach(d IN LISTS dirs)
    if(EXISTS ${d}/CMakeLists.txt)
      add_subdirectory(${d})
    elseif(EXISTS ${d}/programa.cpp)
      get_filename_component(nome ${d} NAME)
      set(ZB_PASTA_PROGRAMA ${d})
      add_subdirectory(${CMAKE_SOURCE_DIR}/cmake/programa ${CMAKE_BINARY_DIR}/programs/${nome})
    endif()
  endforeach()
endfunction()

# Whether the libraries in ARGN, followed through what they link, reach the target `wanted`.
function(zb_reaches out wanted)
  set(todo ${ARGN})
  set(seen)
  set(found FALSE)
  while(todo)
    list(POP_FRONT todo t)
    if(t STREQUAL wanted)
      set(found TRUE)
      break()
    endif()
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    if(libs)
      foreach(l IN LISTS libs)
        if(NOT l MATCHES "^\\$<")
          list(APPEND todo ${l})
        endif()
      endforeach()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(zb_link_programas target)
  target_link_libraries(${target} PRIVATE zb_programas)
endfunction()

function(zb_link_programas_if_needed target)
  zb_reaches(needed fw_programa ${ARGN})
  if(needed)
    zb_link_programas(${target})
  endif()
endfunction()

function(zb_programa name)
  cmake_parse_arguments(A "" "DIR" "SOURCES;DEPS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(A_SOURCES)
    list(TRANSFORM A_SOURCES PREPEND ${A_DIR}/)
  else()
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h)
  endif()
  # The program's icon, icone.svg beside its facts, as the resource :/programas/<name>.svg.
  if(EXISTS ${A_DIR}/icone.svg)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc @ONLY CONTENT
"<RCC>
  <qresource prefix=\"/programas\">
    <file alias=\"${name}.svg\">${A_DIR}/icone.svg</file>
  </qresource>
</RCC>
")
    list(APPEND A_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  endif()
  add_library(programa_${name} STATIC ${A_SOURCES})
  target_include_directories(programa_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(programa_${name} PUBLIC fw_programa ${A_DEPS})
  set_property(DIRECTORY APPEND PROPERTY ZB_PROGRAMA_SOURCES ${A_SOURCES})
  set_property(GLOBAL APPEND PROPERTY ZB_PROGRAMAS_DESCRITOS programa_${name})
endfunction()

function(zb_program name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  zb_sources(srcs)
  get_directory_property(own ZB_PROGRAMA_SOURCES)
  if(own)
    list(REMOVE_ITEM srcs ${own})
  endif()
  if(fw_startup IN_LIST A_DEPS)
    set(ZB_PROGRAMA ${name})
    configure_file(${CMAKE_SOURCE_DIR}/cmake/gadgetmain.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/main_${name}.cpp @ONLY)
    list(APPEND srcs ${CMAKE_CURRENT_BINARY_DIR}/main_${name}.cpp)
  endif()
  add_executable(${name} ${srcs})
  # A gadget program's list is its own descriptor (its main block defines it): it links its
  # own gadget only.
  if(fw_startup IN_LIST A_DEPS)
    target_link_libraries(${name} PRIVATE programa_${name})
  else()
    zb_link_programas_if_needed(${name} ${A_DEPS})
  endif()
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
  zb_link_programas_if_needed(${name} ${A_DEPS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} zb_testmain GTest::gtest Qt6::Test)
  # QString printed as text in every source of the test (tests/support/qstringprint.h says why).
  target_compile_options(${name} PRIVATE "SHELL:-include \"${CMAKE_SOURCE_DIR}/tests/support/qstringprint.h\"")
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
