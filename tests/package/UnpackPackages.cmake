# Included by the package checks: unpacks the one .deb and the one .tar.gz in PACKAGES into WORK,
# the .deb's files and its DEBIAN/ control files under WORK/deb, the portable folder as
# WORK/archive/<its name>, whose path it sets in PORTABLE_FOLDER.
cmake_minimum_required(VERSION 3.25)
foreach(name PACKAGES WORK)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "the package checks need -D${name}=...")
  endif()
endforeach()

function(expect_one pattern out)
  file(GLOB found ${PACKAGES}/${pattern})
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one ${pattern} in ${PACKAGES}, found: ${found}")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(run_or_fail)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${errors}")
  endif()
endfunction()

expect_one(*.deb DEB)
expect_one(*.tar.gz ARCHIVE)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/archive)
run_or_fail(dpkg-deb --raw-extract ${DEB} ${WORK}/deb)
run_or_fail(${CMAKE_COMMAND} -E chdir ${WORK}/archive ${CMAKE_COMMAND} -E tar xzf ${ARCHIVE})
file(GLOB PORTABLE_FOLDER LIST_DIRECTORIES true ${WORK}/archive/*)
