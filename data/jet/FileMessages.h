#pragma once

#include "Utf8Path.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quiz {

// The data layer's messages about its files, Jet engine included, worded once. A player's error
// report shows them as they are, so each names its file.

// 'folder/data.dat'
inline std::string quoted(const std::filesystem::path& file)
{
    return "'" + platform::utf8Of(file) + "'";
}

inline std::string fileNotFound(const std::filesystem::path& file)
{
    return "Could not find file " + quoted(file) + ".";
}

// "Could not read 'data2.dat': Permission denied."; without a reason, "Could not read 'data2.dat'."
inline std::string readFailure(const std::filesystem::path& file, std::string_view reason = {})
{
    return "Could not read " + quoted(file) + (reason.empty() ? "" : ": " + std::string(reason)) + ".";
}

inline std::string writeFailure(const std::filesystem::path& file, std::string_view reason)
{
    return "Path/File access error: could not write " + quoted(file) + ": " + std::string(reason) + ".";
}

// Why a copy whose folder the player may not write has nowhere for the player's own files.
inline constexpr std::string_view noPlayerFolder =
    "the player may not write its folder and has no data folder of their own";

// A Jet file that ends before page `page`, as the fault that follows the file's name.
inline std::string cutShortAtPage(std::uint32_t page)
{
    return "is cut short at page " + std::to_string(page);
}

} // namespace quiz
