# The package's changelog and manual pages, which carry its version (@ZB_VERSION@ in their
# templates, doc/*.in), compressed as Debian keeps them (gzip -9, no name or time inside).
# The one writer of them, for both times they are made: when the suite is built, with the
# project's version, and again in the package's tree when the package is made, with the
# version the package is made with (cpack -D CPACK_PACKAGE_VERSION=… included).
#
#   cmake -DZB_VERSION=<version> -DZB_DOC_SOURCE=<templates' folder> -DZB_DOC_OUTPUT=<folder>
#         "-DZB_DOC_NAMES=changelog;zembra.1" -P docs.cmake    writes <folder>/<name>.gz

# Writes the template <name>.in of `source` with `version` into the compressed file `output`.
function(zb_write_doc source name version output)
  set(ZB_VERSION ${version})
  configure_file(${source}/${name}.in ${output}.txt @ONLY)
  execute_process(COMMAND gzip -9n -c ${output}.txt OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${output}.txt)
endfunction()

if(DEFINED ZB_DOC_OUTPUT)
  file(MAKE_DIRECTORY ${ZB_DOC_OUTPUT})
  foreach(name IN LISTS ZB_DOC_NAMES)
    zb_write_doc(${ZB_DOC_SOURCE} ${name} ${ZB_VERSION} ${ZB_DOC_OUTPUT}/${name}.gz)
  endforeach()
endif()
