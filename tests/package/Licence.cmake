# The MIT licence of LICENSE, in the .deb's copyright file (its text word for word), in the
# metainfo, and in the portable folder beside a README that points at it.
#   cmake -DPACKAGES=... -DWORK=... -DLICENSE=<the repository's LICENSE> -P Licence.cmake
include(${CMAKE_CURRENT_LIST_DIR}/UnpackPackages.cmake)

file(READ ${LICENSE} licence)
string(STRIP "${licence}" licence)
if(NOT licence MATCHES "^MIT License\n")
  message(FATAL_ERROR "${LICENSE} is not the MIT licence")
endif()

# The copyright file's licence paragraph, read back to plain text.
set(copyright_file ${WORK}/deb/usr/share/doc/quiztycoon/copyright)
file(READ ${copyright_file} copyright)
if(NOT copyright MATCHES "\nFiles: \\*\nCopyright: [^\n]+\nLicense: Expat\n(( [^\n]*\n?)+)")
  message(FATAL_ERROR "${copyright_file} puts no file under the Expat (MIT) licence:\n${copyright}")
endif()
string(REGEX REPLACE "\n \\.\n" "\n\n" text "\n${CMAKE_MATCH_1}")
string(REPLACE "\n " "\n" text "${text}")
string(STRIP "${text}" text)
if(NOT text STREQUAL licence)
  message(FATAL_ERROR "the licence text in ${copyright_file} is not that of LICENSE:\n${text}")
endif()

file(GLOB metainfo ${WORK}/deb/usr/share/metainfo/*.metainfo.xml)
file(READ "${metainfo}" xml)
foreach(tag "<project_license>MIT</project_license>" "<metadata_license>CC0-1.0</metadata_license>")
  string(FIND "${xml}" "${tag}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${metainfo} has no ${tag}")
  endif()
endforeach()

file(READ ${PORTABLE_FOLDER}/LICENSE shipped)
string(STRIP "${shipped}" shipped)
if(NOT shipped STREQUAL licence)
  message(FATAL_ERROR "the portable folder's LICENSE is not the repository's")
endif()
file(READ ${PORTABLE_FOLDER}/README readme)
if(NOT readme MATCHES "MIT licence[^\n]*\n?[^\n]*LICENSE")
  message(FATAL_ERROR "the portable folder's README does not point at LICENSE")
endif()
