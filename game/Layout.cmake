# The window's layout as plain data (no Qt), so the question tool can size texts by it; a build
# without the game has it too.
add_library(quiz_game_layout INTERFACE)
target_include_directories(quiz_game_layout INTERFACE ${CMAKE_CURRENT_LIST_DIR})
