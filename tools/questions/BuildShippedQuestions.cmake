# Builds the shipped questions (CSV) into the game's question file (OUTPUT) with the question tool
# (TOOL). Their fifth set is a spare the game never plays, on purpose, so the tool's warning about
# rows never played, meant for authors' files, is left out; every other message passes through.
# EMULATOR, when set, runs the tool (wine for a Windows build).
#   cmake -DTOOL=... [-DEMULATOR=...] -DCSV=... -DOUTPUT=... -P BuildShippedQuestions.cmake
foreach(name TOOL CSV OUTPUT)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "BuildShippedQuestions.cmake needs -D${name}=...")
  endif()
endforeach()

execute_process(COMMAND ${EMULATOR} "${TOOL}" build "${CSV}" "${OUTPUT}" ERROR_VARIABLE messages RESULT_VARIABLE status)
string(REGEX REPLACE "[^\n]*: warning: rows [0-9]+ to [0-9]+ are never played[^\n]*\n" "" messages "${messages}")
string(STRIP "${messages}" messages)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${messages}")
elseif(messages)
  message(NOTICE "${messages}")
endif()
