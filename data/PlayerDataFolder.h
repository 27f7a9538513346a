#pragma once

#include <filesystem>
#include <string_view>

namespace quiz {

// The folder of the player's own files of the game, `organisation`/`application` under the data
// home of the XDG base directory rules: $XDG_DATA_HOME when it is an absolute path, otherwise
// ~/.local/share, where ~ is $HOME or, when that is unset or empty, the account's home folder in
// the password database. Empty when no home can be found.
std::filesystem::path playerDataFolder(std::string_view organisation, std::string_view application);

} // namespace quiz
