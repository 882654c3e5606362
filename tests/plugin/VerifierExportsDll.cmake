# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless Glaneur.dll exports gridLoading and nothing else, and needs no
# DLL that Windows does not ship (a MinGW runtime left dynamic, say).
# Run as: cmake -DOBJDUMP=<objdump> -DBIBLIOTHEQUE=<dll> -P VerifierExportsDll.cmake
execute_process(
  COMMAND ${OBJDUMP} -p ${BIBLIOTHEQUE}
  OUTPUT_VARIABLE sortie
  RESULT_VARIABLE resultat
)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "objdump a échoué sur ${BIBLIOTHEQUE}")
endif()

# The name table: "[Ordinal/Name Pointer] Table" then one "[   n] name" a line.
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)*" table "${sortie}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" noms "${table}")
list(TRANSFORM noms REPLACE "^\\[ *[0-9]+\\] " "")
if(NOT noms STREQUAL "gridLoading")
  message(FATAL_ERROR "symboles exportés : ${noms} (attendu : gridLoading seul)")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" importees "${sortie}")
list(TRANSFORM importees REPLACE "^DLL Name: " "")
foreach(dll IN LISTS importees)
  string(TOLOWER "${dll}" dll)
  if(NOT dll MATCHES "^(kernel32|msvcrt|user32|advapi32|api-ms-win-.*)\\.dll$")
    message(FATAL_ERROR "Glaneur.dll dépend de ${dll}, absente d'un Windows ordinaire")
  endif()
endforeach()
