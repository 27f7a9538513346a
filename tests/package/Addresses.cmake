# No address that points nowhere: a URL in the metainfo, the desktop entry, the copyright file, the
# control file or the changelog only on a host README names as the project's home, and a mail
# address only under a name reserved for the purpose (RFC 2606), which claims nobody's domain. The
# copyright file's Format line names its format, not a place to go.
#   cmake -DPACKAGES=... -DWORK=... -DREADME=<the repository's README.md> -P Addresses.cmake
include(${CMAKE_CURRENT_LIST_DIR}/UnpackPackages.cmake)

file(READ ${README} readme)
set(homes "")
string(REGEX MATCHALL "[Hh]ome[^\n]*https?://[^/ )>\n]+" named "${readme}")
foreach(line IN LISTS named)
  string(REGEX REPLACE ".*https?://" "" host "${line}")
  list(APPEND homes ${host})
endforeach()

execute_process(COMMAND gzip -dc ${WORK}/deb/usr/share/doc/quiztycoon/changelog.gz
                OUTPUT_FILE ${WORK}/changelog RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the .deb has no readable changelog.gz")
endif()
file(GLOB checked ${WORK}/deb/usr/share/metainfo/* ${WORK}/deb/usr/share/applications/*
     ${WORK}/deb/usr/share/doc/quiztycoon/copyright ${WORK}/deb/DEBIAN/control ${WORK}/changelog)
set(faults "")
foreach(file IN LISTS checked)
  file(READ ${file} text)
  string(REGEX REPLACE "^Format: [^\n]*\n" "" text "${text}")
  string(REGEX MATCHALL "[A-Za-z][A-Za-z0-9+.-]*://[^ \t\n<>\"]+" urls "${text}")
  foreach(url IN LISTS urls)
    string(REGEX REPLACE "^[^:]+://([^/:]+).*" "\\1" host "${url}")
    if(NOT host IN_LIST homes)
      string(APPEND faults "${file}: ${url} (README names no such home)\n")
    endif()
  endforeach()
  string(REGEX MATCHALL "[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+" mails "${text}")
  foreach(mail IN LISTS mails)
    if(NOT mail MATCHES "[.](invalid|example|test|localhost)$|@example[.](com|net|org)$")
      string(APPEND faults "${file}: ${mail} (a domain someone may own)\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "addresses that point nowhere:\n${faults}")
endif()
