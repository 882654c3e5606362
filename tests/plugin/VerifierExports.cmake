# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless the plug-in's dynamic symbol table defines gridLoading and
# nothing else. Run as: cmake -DNM=<nm> -DBIBLIOTHEQUE=<lib> -P VerifierExports.cmake
execute_process(
  COMMAND ${NM} -D --defined-only ${BIBLIOTHEQUE}
  OUTPUT_VARIABLE sortie
  RESULT_VARIABLE resultat
)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "nm a échoué sur ${BIBLIOTHEQUE}")
endif()
string(REGEX MATCHALL "[^\n]+" lignes "${sortie}")
set(symboles "")
foreach(ligne IN LISTS lignes)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] +" "" symbole "${ligne}")
  list(APPEND symboles "${symbole}")
endforeach()
if(NOT symboles STREQUAL "gridLoading")
  message(FATAL_ERROR "symboles exportés : ${symboles} (attendu : gridLoading seul)")
endif()
