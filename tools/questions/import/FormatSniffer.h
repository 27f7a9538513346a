#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quiz::questions::import {

enum class Format { Csv, MoodleXml, Kvtml, Gift, Aiken, OpenTriviaJson };

// How much of a file's start sniffFormat looks at.
inline constexpr std::size_t sniffLength = 64 * 1024;

// The format of a question bank, told by its first bytes (up to sniffLength) and, where they do
// not tell, by its file name's extension (".xml" or "xml", any case): .xml Moodle XML, .kvtml,
// .json Open Trivia, .gift, .txt Aiken, .csv. nullopt when neither tells.
std::optional<Format> sniffFormat(std::string_view head, std::string_view extension);

} // namespace quiz::questions::import
