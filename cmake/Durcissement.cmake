# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, as dpkg-buildflags gives them to every package
# built there (fortified functions, stack protector, read-only relocations
# bound at start, position-independent executables), for the optimised
# configurations: a Debug build keeps plain flags, since _FORTIFY_SOURCE warns
# without optimisation.
find_program(QUADRILLO_DPKG_BUILDFLAGS dpkg-buildflags)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING AND QUADRILLO_DPKG_BUILDFLAGS
   AND NOT QUADRILLO_SANITIZE)
  set(durcir_par_defaut ON)
else()
  set(durcir_par_defaut OFF)
endif()
option(QUADRILLO_DURCIR "Build Release, RelWithDebInfo and MinSizeRel with Debian's hardening flags" ${durcir_par_defaut})
if(NOT QUADRILLO_DURCIR)
  return()
endif()
if(NOT QUADRILLO_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "QUADRILLO_DURCIR needs dpkg-buildflags (package dpkg-dev)")
endif()

# Only the hardening: the build type keeps its own optimisation and debug
# information, and the paths in the debug information stay the real ones.
function(quadrillo_drapeaux_debian variable sortie)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
            "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${QUADRILLO_DPKG_BUILDFLAGS} --get ${variable}
    OUTPUT_VARIABLE drapeaux OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(drapeaux UNIX_COMMAND "${drapeaux}")
  set(${sortie} ${drapeaux} PARENT_SCOPE)
endfunction()
quadrillo_drapeaux_debian(CPPFLAGS durcis_cpp)
quadrillo_drapeaux_debian(CXXFLAGS durcis_cxx)
quadrillo_drapeaux_debian(LDFLAGS durcis_ld)

set(optimisees "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${optimisees}:${durcis_cpp};${durcis_cxx}>")
add_link_options("$<${optimisees}:${durcis_ld}>")

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
list(JOIN durcis_cxx " " texte_cxx)
list(JOIN durcis_ld " " texte_ld)
message(STATUS "Hardened optimised builds: ${durcis_cpp} ${texte_cxx} ${texte_ld}, PIE")
