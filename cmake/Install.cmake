# Install rules. The game finds its files beside its own executable, so every copy of it is one
# program folder: `lib/games/quiztycoon` under the prefix, reached through links on the PATH, or
# the portable archive's folder itself (component "portable", packed by CPack only).
include(GNUInstallDirs)

# Under lib/games rather than lib: CPack's .deb would call ldconfig from its maintainer scripts for
# any shared object one folder below /usr/lib, and the private sound module needs no library cache.
set(QUIZ_PROGRAM_FOLDER lib/games/quiztycoon)
# The project serves no web site or mail; the .deb needs an address, so it has one under .invalid,
# a name no one can own.
set(QUIZ_MAINTAINER "The Quiztycoon developers <maintainers@quiztycoon.invalid>")
# What the game needs besides its own files, as the .deb depends on it and the portable folder's
# README lists it: the packages of the libraries it loads (the .deb finds those in the binaries
# themselves); the font stand-ins the window asks for by name, which no library links to; and a
# font for the Chinese, Japanese and Korean questions an author may write, which would show as
# boxes otherwise.
set(QUIZ_RUNTIME_LIBRARIES libc6 libgcc-s1 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6
    libsndfile1 libfontconfig1 libxcb1 libxml2)
set(QUIZ_FONT_PACKAGES fonts-liberation fonts-urw-base35)
set(QUIZ_CJK_FONT_PACKAGE fonts-noto-cjk)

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
install(TARGETS quiztycoon-questions RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
# Marks the installed program folder as the package's own, which no launch writes, root's neither.
set(quiz_installed_mark ${CMAKE_CURRENT_BINARY_DIR}/${QUIZ_INSTALLED_MARK})
file(WRITE ${quiz_installed_mark}
     "This program folder was laid out by the install rules. The game never writes to it: each player's\n"
     "data2.dat, and the data.dat that quiztycoon-questions use puts there, live in their own data\n"
     "folder, ~/.local/share/Quiztycoon/quiztycoon.\n")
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
quiz_gzip(${quiz_package_source}/changelog.in ${quiz_package}/doc/changelog.gz)
# The licence text as the copyright file's format wants it: each line indented, an empty one as ".".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE quiz_license)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(STRIP "${quiz_license}" quiz_license)
string(REPLACE "\n" "\n " quiz_license " ${quiz_license}")
string(REPLACE "\n \n" "\n .\n" QUIZ_LICENSE_PARAGRAPH "${quiz_license}")

# The manual pages are help2man's reading of each program's own --help, so that their synopsis,
# options and exit status say what the program does; the sections --help has no room for (what
# the program is, its files, examples) come from assets/package/PROGRAM.h2m.
find_program(QUIZ_HELP2MAN help2man REQUIRED)
file(MAKE_DIRECTORY ${quiz_package}/man)
function(quiz_manual_page program section include)
  set(page ${quiz_package}/man/${program}.${section})
  add_custom_command(OUTPUT ${page}.gz
                     COMMAND ${QUIZ_HELP2MAN} --no-info --section=${section} "--source=quiztycoon ${PROJECT_VERSION}"
                             --include=${include} --output=${page} $<TARGET_FILE:${program}>
                     COMMAND gzip -9nf ${page}
                     DEPENDS ${program} ${include}
                     VERBATIM)
endfunction()
configure_file(${quiz_package_source}/quiztycoon.h2m.in ${quiz_package}/quiztycoon.h2m @ONLY)
quiz_manual_page(quiztycoon 6 ${quiz_package}/quiztycoon.h2m)
quiz_manual_page(quiztycoon-questions 1 ${quiz_package_source}/quiztycoon-questions.h2m)
configure_file(${quiz_package_source}/copyright.in ${quiz_package}/doc/copyright @ONLY)
add_custom_target(package_files ALL DEPENDS
  ${quiz_package}/man/quiztycoon.6.gz ${quiz_package}/man/quiztycoon-questions.1.gz ${quiz_package}/doc/changelog.gz)
install(FILES ${quiz_package}/man/quiztycoon.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${quiz_package}/man/quiztycoon-questions.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${quiz_package}/doc/copyright ${quiz_package}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The question tool sits on the PATH of a games package on purpose (see the override).
install(FILES ${quiz_package_source}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quiztycoon)

# The portable folder says how to play it, and under which licence.
list(JOIN QUIZ_RUNTIME_LIBRARIES " " quiz_libraries)
list(JOIN QUIZ_FONT_PACKAGES " " quiz_fonts)
set(QUIZ_RUNTIME_PACKAGES "${quiz_libraries} ${quiz_fonts}")
configure_file(${quiz_package_source}/README.portable.in ${quiz_package}/portable/README @ONLY)
install(FILES ${quiz_package}/portable/README ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
