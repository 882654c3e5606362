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

add_test(NAME wine.prefixe COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
set_tests_properties(wine.prefixe PROPERTIES
  FIXTURES_SETUP wine ENVIRONMENT "${QUADRILLO_ENV_WINE}" TIMEOUT 300)

# Replaces GoogleTest's discovery, which would start wine at build time for
# every test suite: one test per suite instead, with the same prefix name.
function(gtest_discover_tests cible)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX" "")
  add_test(NAME ${arg_TEST_PREFIX}${cible} COMMAND ${cible} --gtest_brief=1)
  set_tests_properties(${arg_TEST_PREFIX}${cible} PROPERTIES
    FIXTURES_REQUIRED wine ENVIRONMENT "${QUADRILLO_ENV_WINE}" TIMEOUT 600)
endfunction()
