# SPDX-License-Identifier: GPL-3.0-or-later
# What an install adds to the program folder: on Linux the command, the
# desktop entry, the icons, the problem-file type, the AppStream metainfo, the
# manual page, the copyright and changelog, and the Debian package; on
# Windows Qt's run-time and the compiler's beside the program.

# One name for the desktop entry, the icon, the file type package and the
# metainfo, as the freedesktop rules want.
set(QUADRILLO_ID fr.quadrillo.Quadrillo)

if(EXISTS ${CMAKE_SOURCE_DIR}/resources/icones/quadrillo.svg)
  set(icone_par_defaut ${CMAKE_SOURCE_DIR}/resources/icones/quadrillo.svg)
else()
  set(icone_par_defaut ${CMAKE_SOURCE_DIR}/resources/linux/quadrillo.svg)
endif()
set(QUADRILLO_ICONE ${icone_par_defaut} CACHE FILEPATH "Application icon for the hicolor theme (.svg, or a 256x256 .png)")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # The command where Debian's games have theirs; it leads to the program
  # folder kept under lib/quadrillo.
  set(QUADRILLO_DOSSIER_COMMANDE games CACHE STRING "Folder of the quadrillo command under the prefix")
  install(CODE "file(MAKE_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUADRILLO_DOSSIER_COMMANDE})
    file(CREATE_LINK ../${QUADRILLO_INSTALL_DIR}/quadrillo
         \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUADRILLO_DOSSIER_COMMANDE}/quadrillo SYMBOLIC)")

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
  # The drawn sizes too: SVG support is optional for a desktop.
  foreach(t 16 24 32 48 64 128 256)
    set(png ${CMAKE_SOURCE_DIR}/resources/icones/quadrillo-${t}.png)
    if(EXISTS ${png} AND NOT (t EQUAL 256 AND dossier_icone STREQUAL "256x256"))
      install(FILES ${png} DESTINATION share/icons/hicolor/${t}x${t}/apps RENAME ${QUADRILLO_ID}.png)
    endif()
  endforeach()

  # The manual page and the changelog, compressed as Debian wants them
  # (gzip -9n: no name nor time stamp, the same bytes at every build).
  find_program(QUADRILLO_GZIP gzip REQUIRED)
  configure_file(${CMAKE_SOURCE_DIR}/resources/linux/quadrillo.6.in ${integration}/quadrillo.6 @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/linux/changelog)
  execute_process(COMMAND ${QUADRILLO_GZIP} -9n -c ${integration}/quadrillo.6 OUTPUT_FILE ${integration}/quadrillo.6.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${QUADRILLO_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/resources/linux/changelog
                  OUTPUT_FILE ${integration}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${integration}/quadrillo.6.gz DESTINATION share/man/man6)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/linux/copyright ${integration}/changelog.gz
          DESTINATION share/doc/quadrillo)

  set(CPACK_PACKAGE_NAME quadrillo)
  set(CPACK_PACKAGE_VENDOR Quadrillo)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "atelier pour résoudre à la main des sudokus")
  set(CPACK_PACKAGE_DESCRIPTION "Quadrillo est un atelier pour résoudre à la main les problèmes de sudoku
classiques de 9×9 cases : saisie au clavier, candidats, aides, instantanés,
impression et import depuis la page d'un site de sudoku.")
  # NOTE: no e-mail address: the project has none to give, and lintian says so.
  set(CPACK_PACKAGE_CONTACT "L'équipe Quadrillo")
  set(CPACK_STRIP_FILES ON)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  # Loaded at run time, so no library link shows them: the screen plug-ins
  # Qt needs to open a window at all. The libraries linked are added by
  # PaquetDebian.cmake.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PaquetDebian.cmake)
  # Arial's metric twins for the default fonts, Qt's French dialogs, the browser.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n, xdg-utils")
  include(CPack)
endif()

if(WIN32)
  # Qt's DLLs, its platform plug-in and its French translations beside
  # quadrillo.exe, as the program folder needs them: by the kit's windeployqt
  # when there is one, else from a fixed list (DossierWindows.cmake).
  find_program(QUADRILLO_WINDEPLOYQT windeployqt HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
  if(NOT QUADRILLO_WINDEPLOYQT AND NOT MSVC)
    include(${CMAKE_SOURCE_DIR}/cmake/DossierWindows.cmake)
    return()
  elseif(NOT QUADRILLO_WINDEPLOYQT)
    message(FATAL_ERROR "windeployqt not found beside Qt (${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}): "
                        "set QUADRILLO_WINDEPLOYQT or CMAKE_PREFIX_PATH to the Qt kit")
  endif()
  set(deploiement_runtime "")
  if(MSVC)
    # The compiler's run-time DLLs themselves, rather than the vc_redist
    # installer windeployqt would lay there.
    set(deploiement_runtime --no-compiler-runtime)
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${QUADRILLO_INSTALL_DIR})
    include(InstallRequiredSystemLibraries)
    # Started from Visual Studio, the program in bin\<configuration>\ finds
    # Qt's DLLs in the kit.
    set_property(TARGET quadrillo PROPERTY VS_DEBUGGER_ENVIRONMENT
                 "PATH=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS};%PATH%")
  endif()
  install(CODE "execute_process(COMMAND \"${QUADRILLO_WINDEPLOYQT}\" --translations fr --no-system-d3d-compiler
                  ${deploiement_runtime} --dir \"\${CMAKE_INSTALL_PREFIX}\" \"\${CMAKE_INSTALL_PREFIX}/quadrillo.exe\"
                COMMAND_ERROR_IS_FATAL ANY)")
  install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_fr.qm DESTINATION translations OPTIONAL)
endif()
