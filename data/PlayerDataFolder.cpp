/*
 * Joins the player's folder path without creating it; an empty home stays empty, not a relative
 * path.
 */
#include "PlayerDataFolder.h"

#include "System.h"

namespace quiz {

std::filesystem::path playerDataFolder(std::string_view organisation, std::string_view application)
{
    const std::filesystem::path home = platform::userDataHome();
    return home.empty() ? home : home / organisation / application;
}

} // namespace quiz
