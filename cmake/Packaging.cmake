# `cmake --build <folder> --target package` makes both packages: a .deb laid out as Debian lays
# out games, and a .tar.gz that is the program folder alone, playable wherever it is unpacked.
set(CPACK_PACKAGE_NAME quiztycoon)
set(CPACK_PACKAGE_VENDOR "The Quiztycoon developers")
set(CPACK_PACKAGE_CONTACT ${QUIZ_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multiple-choice trivia game against the clock")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Want To Be A Quiztycoon? asks up to nine questions with four answers\n"
    "each, 45 seconds for every question while the thinking music plays.\n"
    "Right answers climb the money ladder from $100 to $1 BILLION. A wrong\n"
    "answer or the end of the countdown ends the game, and Walk Away keeps\n"
    "the winnings shown. Every launch plays the next set of nine questions.\n"
    ".\n"
    "The package also holds quiztycoon-questions, which builds, checks and\n"
    "dumps the question file from CSV.")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
# Regular expressions; [.] rather than an escaped dot, which CPack would write out unescaped.
set(CPACK_SOURCE_IGNORE_FILES /build/ /[.]git/ /node_modules/)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts (Install.cmake says why); the libraries come from the binaries.
list(JOIN QUIZ_FONT_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${QUIZ_CJK_FONT_PACKAGE})

set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)

# Each generator takes its own part of the install rules (read by cpack, once per generator).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackagingPerGenerator.cmake)
include(CPack)
