# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-built test suites run under wine64. A wine start costs a process and
# a prefix, so each suite runs as one test, and the prefix is made once per
# run by a fixture every suite requires.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  # Without wine the suites are still built; only the checks that need no
  # Windows to run are registered.
  message(STATUS "wine64 not found: the cross-built test suites are built but not run")
  function(gtest_discover_tests cible)
  endfunction()
  return()
endif()

set(QUADRILLO_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "Wine prefix made for the test run")
set(QUADRILLO_ENV_WINE
  WINEPREFIX=${QUADRILLO_WINEPREFIX}
  WINEDEBUG=-all
  # No Mono nor Gecko to offer: the suites are console programs.
  WINEDLLOVERRIDES=mscoree,mshtml=
)
if(QUADRILLO_BUILD_UI)
  # Qt's DLLs and the compiler's run-time DLLs they need, from where they are.
  set(chemins_dll ${QUADRILLO_QT_WINDOWS}/bin)
  foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE chemin OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(chemin ${chemin} DIRECTORY)
    list(APPEND chemins_dll ${chemin})
  endforeach()
  list(TRANSFORM chemins_dll PREPEND "Z:")
  list(JOIN chemins_dll "\\;" chemins_dll)
  # The offscreen platform on Windows reads its fonts from one folder.
  file(GLOB polices /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf)
  file(COPY ${polices} DESTINATION ${CMAKE_BINARY_DIR}/polices)
  list(APPEND QUADRILLO_ENV_WINE "WINEPATH=${chemins_dll}" "WINEQT_QPA_FONTDIR=Z:${CMAKE_BINARY_DIR}/polices")
endif()

# A fresh prefix for every run, so that no registry value of an earlier run
# is read back.
add_test(NAME wine.prefixe COMMAND sh -c "rm -rf \"$1\" && exec \"$2\" wineboot --init" sh
         ${QUADRILLO_WINEPREFIX} ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(wine.prefixe PROPERTIES
  FIXTURES_SETUP wine ENVIRONMENT "${QUADRILLO_ENV_WINE}" TIMEOUT 300)

# Gives a test wine's environment: wine 8 drops every variable whose name
# starts with QT_, and passes WINEQT_… on as QT_….
function(quadrillo_environnement_wine test)
  get_test_property(${test} ENVIRONMENT env)
  if(NOT env)
    set(env "")
  endif()
  list(TRANSFORM env REPLACE "^QT_" "WINEQT_")
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${QUADRILLO_ENV_WINE};${env}")
endfunction()

# Replaces GoogleTest's discovery, which would start wine at build time for
# every test suite: one test per suite instead, with the same prefix name.
function(gtest_discover_tests cible)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX" "PROPERTIES")
  add_test(NAME ${arg_TEST_PREFIX}${cible} COMMAND ${cible} --gtest_brief=1)
  # Of the suite's own properties, only its environment: a suite is one test here.
  set(env "")
  list(FIND arg_PROPERTIES ENVIRONMENT i)
  if(i GREATER -1)
    math(EXPR i "${i} + 1")
    list(GET arg_PROPERTIES ${i} env)
  endif()
  set_tests_properties(${arg_TEST_PREFIX}${cible} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
  quadrillo_environnement_wine(${arg_TEST_PREFIX}${cible})
endfunction()
