# The libraries of a cross-build for Windows, none taken from the host's /usr/include or /usr/lib:
# libxml2 cross-built from Debian's source (scripts/windows-libxml2.sh, found through
# CMAKE_FIND_ROOT_PATH), nlohmann-json's headers alone, and GoogleTest built from Debian's source.

# Static, with LIBXML_STATIC set for its users by libxml2's own package file.
find_package(LibXml2 CONFIG REQUIRED)

# Header-only: a folder of the build's own holding the one link, so the host's other headers stay
# out of reach of the cross compiler.
set(quiz_json_include ${CMAKE_BINARY_DIR}/nlohmann-json/include)
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "/usr/include/nlohmann/json.hpp is missing: install nlohmann-json3-dev")
endif()
file(MAKE_DIRECTORY ${quiz_json_include})
file(CREATE_LINK /usr/include/nlohmann ${quiz_json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${quiz_json_include})

if(QUIZ_TESTS)
  set(quiz_googletest_source /usr/src/googletest CACHE PATH "GoogleTest's source (Debian's googletest)")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${quiz_googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
