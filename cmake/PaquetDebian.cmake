# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the package's files are staged, before the .deb is made:
# the program and its plug-in lose the sections Debian's own tools strip too,
# and the Depends field comes from dpkg-shlibdeps on them.
# NOTE: CPACK_DEBIAN_PACKAGE_SHLIBDEPS would compute the same, but with it
# CPack adds maintainer scripts that call ldconfig for any library under
# usr/lib, the private plug-in of usr/lib/quadrillo included.
set(dossier "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/lib/quadrillo")
set(binaires "${dossier}/quadrillo" "${dossier}/libGlaneur.so")
foreach(b IN LISTS binaires)
  if(NOT EXISTS "${b}")
    message(FATAL_ERROR "The staged package has no ${b}")
  endif()
endforeach()

# One file at a time: a second file name would be objcopy's output.
find_program(QUADRILLO_OBJCOPY objcopy REQUIRED)
foreach(b IN LISTS binaires)
  execute_process(COMMAND "${QUADRILLO_OBJCOPY}" --remove-section=.comment --remove-section=.note "${b}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# dpkg-shlibdeps wants a source package around it (an empty debian/control)
# and the binaries inside the tree of their package (a DEBIAN folder above
# them); neither is left in the package.
find_program(QUADRILLO_DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
file(WRITE "${CPACK_TEMPORARY_DIRECTORY}/debian/control" "")
file(MAKE_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/DEBIAN")
execute_process(COMMAND "${QUADRILLO_DPKG_SHLIBDEPS}" -O ${binaires}
                WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}"
                OUTPUT_VARIABLE substitutions OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE resultat)
file(REMOVE_RECURSE "${CPACK_TEMPORARY_DIRECTORY}/debian" "${CPACK_TEMPORARY_DIRECTORY}/DEBIAN")
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed on ${binaires}")
endif()
if(NOT substitutions MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps gave no dependencies: ${substitutions}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
