#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quiz::platform {

// File names are UTF-8 in this program's strings. A plain std::string would be taken in the
// system's code page on Windows, so every name crosses between the two through these.
inline std::filesystem::path pathFromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8Of(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace quiz::platform
