# Run by CPack in the package's tree once the suite is installed there, before the package is
# made from it (CPACK_PRE_BUILD_SCRIPTS), as Debian's own packaging tools treat a package:
#
# - the changelog and the manual pages are written again with the package's version;
# - the programs' debug information is shared where they hold the same (dwz: one common file,
#   /usr/lib/debug/.dwz/<multiarch>/<package>.debug, that each program's names), split off
#   into /usr/lib/debug/.build-id/<xx>/<rest of the build id>.debug with its sections
#   compressed, and the programs stripped of it and of the sections nothing reads (.comment,
#   .note), each left with a link to its debug file;
# - the debug files become the package <package>-dbgsym (a .ddeb beside the package), with
#   an md5sums file of its own and the package's copyright and changelog.
#
# What it takes from the CPack configuration (packaging/CMakeLists.txt): the CPACK_ZB_*
# variables, and the package's name, version, maintainer and architecture. dwz is looked for
# here, when the package is made, which is the only time it is needed.

set(root ${CPACK_TEMPORARY_DIRECTORY})
set(usr ${root}${CPACK_PACKAGING_INSTALL_PREFIX})
set(package ${CPACK_PACKAGE_NAME})
set(dbgsym ${package}-dbgsym)
# The version as CPack's Debian generator takes it.
if(CPACK_DEBIAN_PACKAGE_VERSION)
  set(version ${CPACK_DEBIAN_PACKAGE_VERSION})
else()
  set(version ${CPACK_PACKAGE_VERSION})
endif()
if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  set(arch ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
else()
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()

function(zb_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}: ${out}")
  endif()
endfunction()

# The documents, with the package's version.
include(${CPACK_ZB_DOC_SCRIPT})
foreach(pair IN LISTS CPACK_ZB_DOCS)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 name)
  list(GET pair 1 destination)
  zb_write_doc(${CPACK_ZB_DOC_SOURCE} ${name} ${version} ${usr}/${destination}/${name}.gz)
endforeach()

# The programs: every ELF file of the tree, and those of them that hold debug information.
file(GLOB_RECURSE files LIST_DIRECTORIES false ${root}/*)
set(programs)
set(with_debug)
foreach(f IN LISTS files)
  if(IS_SYMLINK ${f})
    continue()
  endif()
  file(READ ${f} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  list(APPEND programs ${f})
  execute_process(COMMAND ${CPACK_ZB_READELF} -S --wide ${f} OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
  if(sections MATCHES "[ \t]\\.debug_info[ \t]")
    list(APPEND with_debug ${f})
  endif()
endforeach()

set(tree ${CPACK_TOPLEVEL_DIRECTORY}/${dbgsym})
file(REMOVE_RECURSE ${tree})
set(debug_dir /usr/lib/debug)

# The debug information the programs share (the framework's, Qt's headers', the standard
# library's), moved into one file that each of them names.
list(LENGTH with_debug count)
if(count GREATER 1)
  find_program(dwz dwz)
  if(NOT dwz)
    message(FATAL_ERROR "O pacote precisa do dwz (bash scripts/setup o instala).")
  endif()
  set(common ${debug_dir}/.dwz/${CPACK_ZB_MULTIARCH}/${package}.debug)
  get_filename_component(common_dir ${tree}${common} DIRECTORY)
  file(MAKE_DIRECTORY ${common_dir})
  zb_run(${dwz} -q -m ${tree}${common} -M ${common} ${with_debug})
endif()

# Each program's debug file, found by its build id.
set(build_ids)
foreach(f IN LISTS programs)
  # (list(FIND): CPack runs this without the policies that if(IN_LIST) needs.)
  list(FIND with_debug ${f} has_debug)
  if(has_debug GREATER -1)
    execute_process(COMMAND ${CPACK_ZB_READELF} -n ${f} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
      message(FATAL_ERROR "${f} não tem build id")
    endif()
    list(APPEND build_ids ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
    set(debug_file ${tree}${debug_dir}/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
    get_filename_component(dir ${debug_file} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    zb_run(${CPACK_ZB_OBJCOPY} --only-keep-debug --compress-debug-sections ${f} ${debug_file})
  endif()
  zb_run(${CPACK_ZB_STRIP} --remove-section=.comment --remove-section=.note ${f})
  if(has_debug GREATER -1)
    zb_run(${CPACK_ZB_OBJCOPY} --add-gnu-debuglink=${debug_file} ${f})
  endif()
endforeach()
if(count GREATER 1)
  # The common file compressed too, once nothing is to be moved into it any more.
  zb_run(${CPACK_ZB_OBJCOPY} --compress-debug-sections ${tree}${common})
endif()
if(NOT build_ids)
  return()
endif()

# The package of the debug files, which holds nothing else: its copyright and changelog are
# the package's, whose exact version it depends on (its documents' folder a link to the
# package's, as Debian's debug packages have it).
file(CHMOD_RECURSE ${tree}/usr FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
file(MAKE_DIRECTORY ${tree}/usr/share/doc)
file(CREATE_LINK ${package} ${tree}/usr/share/doc/${dbgsym} SYMBOLIC)
file(GLOB_RECURSE contents LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/usr/*)
list(SORT contents)
set(md5sums "")
set(kib 0)
foreach(f IN LISTS contents)
  if(IS_SYMLINK ${tree}/${f} OR IS_DIRECTORY ${tree}/${f})
    math(EXPR kib "${kib} + 1")
  else()
    file(MD5 ${tree}/${f} sum)
    string(APPEND md5sums "${sum}  ${f}\n")
    file(SIZE ${tree}/${f} size)
    math(EXPR kib "${kib} + (${size} + 1023) / 1024")
  endif()
endforeach()
list(SORT build_ids)
list(JOIN build_ids " " build_ids)
if(CPACK_DEBIAN_PACKAGE_MAINTAINER)
  set(maintainer ${CPACK_DEBIAN_PACKAGE_MAINTAINER})
else()
  set(maintainer ${CPACK_PACKAGE_CONTACT})
endif()
file(MAKE_DIRECTORY ${tree}/DEBIAN)
file(WRITE ${tree}/DEBIAN/md5sums "${md5sums}")
file(WRITE ${tree}/DEBIAN/control
"Package: ${dbgsym}
Source: ${package}
Version: ${version}
Auto-Built-Package: debug-symbols
Architecture: ${arch}
Maintainer: ${maintainer}
Installed-Size: ${kib}
Depends: ${package} (= ${version})
Section: debug
Priority: optional
Description: debug symbols for ${package}
Build-Ids: ${build_ids}
")
file(CHMOD_RECURSE ${tree}/DEBIAN FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
set(ddeb ${CPACK_PACKAGE_DIRECTORY}/${dbgsym}_${version}_${arch}.ddeb)
zb_run(dpkg-deb --root-owner-group -Zxz --build ${tree} ${ddeb})
message(STATUS "Símbolos de depuração: ${ddeb}")
