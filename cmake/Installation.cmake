# SPDX-License-Identifier: GPL-3.0-or-later
# What an install adds to the program folder: on Linux the desktop entry, the
# icon, the problem-file type and the AppStream metainfo, and the Debian
# package; on Windows Qt's run-time beside the program.

# One name for the desktop entry, the icon, the file type package and the
# metainfo, as the freedesktop rules want.
set(QUADRILLO_ID fr.quadrillo.Quadrillo)

if(EXISTS ${CMAKE_SOURCE_DIR}/resources/icones/quadrillo.svg)
  set(icone_par_defaut ${CMAKE_SOURCE_DIR}/resources/icones/quadrillo.svg)
else()
  set(icone_par_defaut ${CMAKE_SOURCE_DIR}/resources/linux/quadrillo.svg)
endif()
set(QUADRILLO_ICONE ${icone_par_defaut} CACHE FILEPATH "Application icon for the hicolor theme (.svg, or a 256x256 .png)")
set(QUADRILLO_URL_CAPTURE "https://quadrillo.example/captures/fenetre-principale.png"
    CACHE STRING "Address of the screenshot named in the AppStream metainfo")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(integration ${CMAKE_BINARY_DIR}/integration)
  configure_file(${CMAKE_SOURCE_DIR}/resources/linux/quadrillo.desktop.in ${integration}/${QUADRILLO_ID}.desktop @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/resources/linux/quadrillo.metainfo.xml.in ${integration}/${QUADRILLO_ID}.metainfo.xml @ONLY)
  install(FILES ${integration}/${QUADRILLO_ID}.desktop DESTINATION share/applications)
  install(FILES ${integration}/${QUADRILLO_ID}.metainfo.xml DESTINATION share/metainfo)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/linux/quadrillo-mime.xml DESTINATION share/mime/packages
          RENAME ${QUADRILLO_ID}.xml)
  if(QUADRILLO_ICONE MATCHES "\\.svg$")
    set(dossier_icone scalable)
  else()
    set(dossier_icone 256x256)
  endif()
  get_filename_component(extension ${QUADRILLO_ICONE} LAST_EXT)
  install(FILES ${QUADRILLO_ICONE} DESTINATION share/icons/hicolor/${dossier_icone}/apps
          RENAME ${QUADRILLO_ID}${extension})

  set(CPACK_PACKAGE_NAME quadrillo)
  set(CPACK_PACKAGE_VENDOR Quadrillo)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "atelier pour résoudre à la main des sudokus")
  set(CPACK_PACKAGE_DESCRIPTION "Quadrillo est un atelier pour résoudre à la main les problèmes de sudoku
classiques de 9×9 cases : saisie au clavier, candidats, aides, instantanés,
impression et import depuis la page d'un site de sudoku.")
  set(CPACK_PACKAGE_CONTACT "L'équipe Quadrillo")
  set(CPACK_STRIP_FILES ON)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Loaded at run time, so no library link shows them: the screen plug-ins
  # Qt needs to open a window at all.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  # Arial's metric twins for the default fonts, Qt's French dialogs, the browser.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n, xdg-utils")
  include(CPack)
endif()

if(WIN32)
  # Qt's DLLs, its platform plug-in and its French translations beside
  # quadrillo.exe, as the program folder needs them.
  find_program(QUADRILLO_WINDEPLOYQT windeployqt HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
  if(QUADRILLO_WINDEPLOYQT)
    install(CODE "execute_process(COMMAND \"${QUADRILLO_WINDEPLOYQT}\" --translations fr --no-system-d3d-compiler
                    --dir \"\${CMAKE_INSTALL_PREFIX}\" \"\${CMAKE_INSTALL_PREFIX}/quadrillo.exe\"
                  COMMAND_ERROR_IS_FATAL ANY)")
  endif()
  install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_fr.qm DESTINATION translations OPTIONAL)
endif()
