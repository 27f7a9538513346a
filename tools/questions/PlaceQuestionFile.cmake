# Puts the question file the build made (BUILT) beside the game (PLACED), unless an author's own
# file stands there: PLACED is written only when it is missing or is still the file placed last
# time, whose hash RECORD keeps. An author's file is left alone, and said so once for each version
# of it (NOTICE keeps the hash of the one last mentioned).
#   cmake -DBUILT=... -DPLACED=... -DRECORD=... -DNOTICE=... -P PlaceQuestionFile.cmake
foreach(name BUILT PLACED RECORD NOTICE)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "PlaceQuestionFile.cmake needs -D${name}=...")
  endif()
endforeach()

function(read_hash file out)
  set(hash "")
  if(EXISTS "${file}")
    file(READ "${file}" hash)
    string(STRIP "${hash}" hash)
  endif()
  set(${out} "${hash}" PARENT_SCOPE)
endfunction()

file(SHA256 "${BUILT}" built_hash)
read_hash("${RECORD}" placed_last)
if(EXISTS "${PLACED}")
  file(SHA256 "${PLACED}" placed_hash)
  if(placed_hash STREQUAL built_hash)
    file(WRITE "${RECORD}" "${built_hash}\n")
    return()
  endif()
  if(NOT placed_hash STREQUAL placed_last)
    read_hash("${NOTICE}" mentioned)
    if(NOT placed_hash STREQUAL mentioned)
      message(NOTICE "${PLACED} is not the question file this build wrote, so it is left as it is. "
                     "Delete it (or, when quiztycoon-questions use put it there, run use --shipped) "
                     "to get the shipped questions from assets/questions.csv back.")
      file(WRITE "${NOTICE}" "${placed_hash}\n")
    endif()
    return()
  endif()
endif()

# A copy beside the target, renamed over it: the game never meets a half-written file.
file(COPY_FILE "${BUILT}" "${PLACED}.part")
file(RENAME "${PLACED}.part" "${PLACED}")
file(WRITE "${RECORD}" "${built_hash}\n")
