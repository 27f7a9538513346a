#pragma once

#include <filesystem>
#include <string_view>

namespace quiz {

// The folder of the player's own files of the game, `organisation`/`application` under the
// user's data home (platform::userDataHome: the XDG data home, or on Windows the roaming
// application data folder). Empty when no home can be found.
std::filesystem::path playerDataFolder(std::string_view organisation, std::string_view application);

} // namespace quiz
