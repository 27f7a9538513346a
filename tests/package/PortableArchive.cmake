# The portable folder's README as a player would follow it: its apt-get line installs every
# package the .deb depends on, and its command for playing one's own questions, run in the folder,
# replaces the questions with those of the CSV file it names.
#   cmake -DPACKAGES=... -DWORK=... -P PortableArchive.cmake
include(${CMAKE_CURRENT_LIST_DIR}/UnpackPackages.cmake)

file(READ ${PORTABLE_FOLDER}/README readme)
if(NOT readme MATCHES "\n +sudo apt-get install ([^\n]+)\n")
  message(FATAL_ERROR "the README has no apt-get line")
endif()
string(REPLACE " " ";" listed "${CMAKE_MATCH_1}")

# Package names in a Depends field, without versions or alternatives.
function(package_names field out)
  string(REGEX REPLACE " *\\([^)]*\\)| *\\|[^,]*" "" field "${field}")
  string(REGEX REPLACE " *, *" ";" field "${field}")
  set(${out} ${field} PARENT_SCOPE)
endfunction()

# What apt-get installs with them: the listed packages and what they depend on in turn, as
# installed here. A compiler that links more than it uses (clang, unlike Debian's g++, does not
# drop unused libraries) makes the .deb depend on some of those directly.
set(installed ${listed})
foreach(package IN LISTS listed)
  execute_process(COMMAND dpkg-query -W "-f=\${Depends}" ${package} OUTPUT_VARIABLE field RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the README's apt-get line names ${package}, which is no package installed here")
  endif()
  package_names("${field}" names)
  list(APPEND installed ${names})
endforeach()
file(STRINGS ${WORK}/deb/DEBIAN/control depends REGEX "^Depends: ")
string(REGEX REPLACE "^Depends: " "" depends "${depends}")
package_names("${depends}" depends)
foreach(package IN LISTS depends)
  if(NOT package IN_LIST installed)
    message(FATAL_ERROR "the README's apt-get line does not install ${package}, which the .deb depends on")
  endif()
endforeach()

if(NOT readme MATCHES "\n +(\\./quiztycoon-questions use ([^ \n]+))\n")
  message(FATAL_ERROR "the README says nothing of playing one's own questions in the folder")
endif()
set(command ${CMAKE_MATCH_1})
set(csv "Question,A,B,C,D,Answer\r\n")
foreach(row RANGE 1 36)
  string(APPEND csv "Own question ${row}?,a,b,c,d,A\r\n")
endforeach()
file(WRITE ${PORTABLE_FOLDER}/${CMAKE_MATCH_2} "${csv}")
execute_process(COMMAND sh -c "${command}" WORKING_DIRECTORY ${PORTABLE_FOLDER}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "\"${command}\" failed in the folder: ${errors}")
endif()
execute_process(COMMAND ./quiztycoon-questions dump data.dat WORKING_DIRECTORY ${PORTABLE_FOLDER}
                OUTPUT_VARIABLE dumped)
string(REPLACE "\r" "" csv "${csv}")   # as execute_process hands the output over
if(NOT dumped STREQUAL csv)
  message(FATAL_ERROR "after \"${command}\" the folder's data.dat holds:\n${dumped}")
endif()
