# Install rules. The game finds its files beside its own executable, so every copy of it is one
# program folder: `lib/quiztycoon` under the prefix, reached through links on the PATH, or the
# portable archive's folder itself (component "portable", packed by CPack only).
include(GNUInstallDirs)

set(QUIZ_PROGRAM_FOLDER lib/quiztycoon)
set(QUIZ_MAINTAINER "The Quiztycoon developers <maintainers@quiztycoon.org>")
set(QUIZ_HOMEPAGE "https://quiztycoon.org/")

# Everything the game reads or loads at run time: add a new runtime file or module here, and both
# the installed and the portable program folder get it.
set(QUIZ_PROGRAM_TARGETS quiztycoon quiztycoon_sound)
# The questions are the build's own copy: an author's data.dat beside the built game stays theirs.
set(QUIZ_PROGRAM_FILES ${QUIZ_QUESTIONS_BUILT} ${QUIZ_FRESH_COUNTER} ${QUIZ_BIN_DIR}/zedovuzu.au)

function(quiz_install_program_folder destination)
  install(TARGETS ${QUIZ_PROGRAM_TARGETS}
          RUNTIME DESTINATION ${destination} ${ARGN} LIBRARY DESTINATION ${destination} ${ARGN})
  install(FILES ${QUIZ_PROGRAM_FILES} DESTINATION ${destination} ${ARGN})
endfunction()

quiz_install_program_folder(${QUIZ_PROGRAM_FOLDER})
quiz_install_program_folder(. COMPONENT portable EXCLUDE_FROM_ALL)
install(TARGETS quiztycoon-questions RUNTIME DESTINATION ${QUIZ_PROGRAM_FOLDER})
# Marks the installed program folder as the package's own, which no launch writes, root's neither.
set(quiz_installed_mark ${CMAKE_CURRENT_BINARY_DIR}/${QUIZ_INSTALLED_MARK})
file(WRITE ${quiz_installed_mark}
     "This program folder was laid out by the install rules. The game never writes to it: each player's\n"
     "data2.dat lives in their own data folder, ~/.local/share/Quiztycoon/quiztycoon.\n")
install(FILES ${quiz_installed_mark} DESTINATION ${QUIZ_PROGRAM_FOLDER})

# The links on the PATH, relative so that they hold under any prefix and DESTDIR.
set(quiz_links ${CMAKE_CURRENT_BINARY_DIR}/links)
file(MAKE_DIRECTORY ${quiz_links})
file(CREATE_LINK ../${QUIZ_PROGRAM_FOLDER}/quiztycoon ${quiz_links}/quiztycoon SYMBOLIC)
file(CREATE_LINK ../${QUIZ_PROGRAM_FOLDER}/quiztycoon-questions ${quiz_links}/quiztycoon-questions SYMBOLIC)
install(FILES ${quiz_links}/quiztycoon DESTINATION games)
install(FILES ${quiz_links}/quiztycoon-questions DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop's view of the game: menu entry, software-centre entry, icons, manual pages.
set(quiz_package_source ${PROJECT_SOURCE_DIR}/assets/package)
set(quiz_package ${CMAKE_CURRENT_BINARY_DIR}/package)
configure_file(${quiz_package_source}/quiztycoon.desktop.in ${quiz_package}/${QUIZ_APP_ID}.desktop @ONLY)
configure_file(${quiz_package_source}/quiztycoon.metainfo.xml.in ${quiz_package}/${QUIZ_APP_ID}.metainfo.xml @ONLY)
install(FILES ${quiz_package}/${QUIZ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${quiz_package}/${QUIZ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/quiztycoon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${QUIZ_APP_ID}.png)
endforeach()

# Compressed as Debian ships them: best compression, no name or time stamp in the header.
function(quiz_gzip source output)
  get_filename_component(folder ${output} DIRECTORY)
  get_filename_component(name ${output} NAME_WLE)
  configure_file(${source} ${folder}/${name} @ONLY)
  add_custom_command(OUTPUT ${output}
                     COMMAND gzip -9nkf ${name}
                     WORKING_DIRECTORY ${folder}
                     DEPENDS ${folder}/${name}
                     VERBATIM)
endfunction()
quiz_gzip(${quiz_package_source}/quiztycoon.6.in ${quiz_package}/man/quiztycoon.6.gz)
quiz_gzip(${quiz_package_source}/quiztycoon-questions.1.in ${quiz_package}/man/quiztycoon-questions.1.gz)
quiz_gzip(${quiz_package_source}/changelog.in ${quiz_package}/doc/changelog.gz)
configure_file(${quiz_package_source}/copyright.in ${quiz_package}/doc/copyright @ONLY)
add_custom_target(package_files ALL DEPENDS
  ${quiz_package}/man/quiztycoon.6.gz ${quiz_package}/man/quiztycoon-questions.1.gz ${quiz_package}/doc/changelog.gz)
install(FILES ${quiz_package}/man/quiztycoon.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${quiz_package}/man/quiztycoon-questions.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${quiz_package}/doc/copyright ${quiz_package}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
