# SPDX-License-Identifier: GPL-3.0-or-later
# Gives a Windows executable or DLL its version resource (FileVersion is the
# project's version) and, for the program, its icon when one is laid out.
enable_language(RC)
set(QUADRILLO_ICONE_ICO ${CMAKE_SOURCE_DIR}/resources/icones/quadrillo.ico
    CACHE FILEPATH "Icon of the Windows program (.ico)")

function(quadrillo_version_windows cible description)
  get_target_property(type ${cible} TYPE)
  set(QUADRILLO_RC_NOM ${cible})
  set(QUADRILLO_RC_DESCRIPTION "${description}")
  set(QUADRILLO_RC_ICONE "")
  if(type STREQUAL "EXECUTABLE")
    set(QUADRILLO_RC_FICHIER ${cible}.exe)
    set(QUADRILLO_RC_TYPE VFT_APP)
    if(EXISTS ${QUADRILLO_ICONE_ICO})
      set(QUADRILLO_RC_ICONE "1 ICON \"${QUADRILLO_ICONE_ICO}\"")
    endif()
  else()
    set(QUADRILLO_RC_FICHIER ${cible}.dll)
    set(QUADRILLO_RC_TYPE VFT_DLL)
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/resources/windows/version.rc.in
                 ${CMAKE_BINARY_DIR}/version/${cible}.rc @ONLY)
  target_sources(${cible} PRIVATE ${CMAKE_BINARY_DIR}/version/${cible}.rc)
endfunction()
