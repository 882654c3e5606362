# SPDX-License-Identifier: GPL-3.0-or-later
# The program folder of a MinGW build laid out without windeployqt, as it
# lays it out: Qt's DLLs, the platform and style plug-ins in their folders,
# the compiler's run-time DLLs that Qt's DLLs need, and Qt's French
# catalogue; then a zip of the whole folder (cpack -G ZIP).
# The DLLs laid out, by their place in the folder, stripped once there.
set(posees)
set(modules Core Gui Widgets PrintSupport)
foreach(m IN LISTS modules)
  install(FILES $<TARGET_FILE:Qt6::${m}> DESTINATION ${QUADRILLO_INSTALL_DIR})
  list(APPEND posees $<TARGET_FILE_NAME:Qt6::${m}>)
endforeach()

# Plug-in target, folder. The windows platform is the one needed to start;
# the others are what windeployqt adds for these modules.
set(greffons QWindowsIntegrationPlugin:platforms QWindowsVistaStylePlugin:styles
             QICOPlugin:imageformats QGifPlugin:imageformats)
foreach(g IN LISTS greffons)
  string(REPLACE ":" ";" g "${g}")
  list(GET g 0 cible)
  list(GET g 1 dossier)
  if(TARGET Qt6::${cible})
    install(FILES $<TARGET_FILE:Qt6::${cible}> DESTINATION ${QUADRILLO_INSTALL_DIR}/${dossier})
    list(APPEND posees ${dossier}/$<TARGET_FILE_NAME:Qt6::${cible}>)
  elseif(cible STREQUAL "QWindowsIntegrationPlugin")
    message(FATAL_ERROR "This Qt has no windows platform plug-in (Qt6::QWindowsIntegrationPlugin)")
  endif()
endforeach()

# The program itself is linked statically; Qt's DLLs are not.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE chemin OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${chemin}")
    find_file(chemin_${dll} ${dll} PATHS ${CMAKE_FIND_ROOT_PATH} PATH_SUFFIXES bin lib NO_DEFAULT_PATH)
    set(chemin ${chemin_${dll}})
  endif()
  if(NOT EXISTS "${chemin}")
    message(FATAL_ERROR "${dll}, which Qt's DLLs need, is not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  install(FILES ${chemin} DESTINATION ${QUADRILLO_INSTALL_DIR})
  list(APPEND posees ${dll})
endforeach()
# Debian's run-time DLLs keep their debugging sections: 25 MB of the folder.
if(CMAKE_STRIP)
  install(CODE "foreach(f ${posees})
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUADRILLO_INSTALL_DIR}/\${f}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")
endif()

# Qt's catalogues are the same files on every system: the host Qt's serve.
find_file(QUADRILLO_QTBASE_FR qtbase_fr.qm
          PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} ${QT_HOST_PATH}/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(QUADRILLO_QTBASE_FR)
  # In the build tree too, where the tests and a program started there look.
  file(COPY ${QUADRILLO_QTBASE_FR} DESTINATION ${QUADRILLO_PROGRAM_DIR}/translations)
  install(FILES ${QUADRILLO_QTBASE_FR} DESTINATION ${QUADRILLO_INSTALL_DIR}/translations)
else()
  message(WARNING "qtbase_fr.qm not found (package qt6-translations-l10n): Qt's dialogs stay in English")
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quadrillo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Quadrillo-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
