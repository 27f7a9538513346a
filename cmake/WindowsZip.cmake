# Lays out the Windows program folder and packs it as a zip: the game's own files from the build,
# and beside them every Qt and MinGW library and Qt plugin the game loads. Qt 6.4 has no deployment
# tool for a cross build, so the libraries the game needs are listed here, the one place to add one.
#   cmake -DPREFIX=<cross-built libraries> -DBIN=<build>/bin -DFOLDER=<program folder> -DZIP=<zip>
#         -P WindowsZip.cmake
foreach(name PREFIX BIN FOLDER ZIP)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "WindowsZip.cmake needs -D${name}=...")
  endif()
endforeach()

set(game_files quiztycoon.exe quiztycoon-sound.dll quiztycoon-questions.exe data.dat data2.dat zedovuzu.au)
# Multimedia needs Network; the sound module links Multimedia, the game Widgets.
set(qt_libraries Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll Qt6Multimedia.dll)
# The window system, the native look of message boxes, and Media Foundation for the sound.
set(qt_plugins platforms/qwindows.dll styles/qwindowsvistastyle.dll multimedia/windowsmediaplugin.dll)
# Qt's plugins carry no copy of the C++ runtime, and all of Qt uses MinGW's thread library.
set(mingw_libraries
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
foreach(file ${game_files})
  file(COPY ${BIN}/${file} DESTINATION ${FOLDER})
endforeach()
foreach(library ${qt_libraries})
  file(COPY ${PREFIX}/bin/${library} DESTINATION ${FOLDER})
endforeach()
foreach(plugin ${qt_plugins})
  get_filename_component(kind ${plugin} DIRECTORY)
  file(COPY ${PREFIX}/plugins/${plugin} DESTINATION ${FOLDER}/${kind})
endforeach()
file(COPY ${mingw_libraries} DESTINATION ${FOLDER})

# Entries in a fixed order, so one build packs the same zip every time.
file(GLOB_RECURSE entries RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT entries)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${entries}
                WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Packing ${ZIP} failed")
endif()
