#pragma once

#include "FormatSniffer.h"

#include <array>
#include <string>
#include <string_view>

namespace quiz::questions {

// A format build and check read: as --from names it, as messages name it.
struct SourceFormat {
    std::string_view name;    // "moodle"
    std::string_view title;   // "Moodle XML"
    import::Format format;
};

inline constexpr std::array<SourceFormat, 6> sourceFormats = {{
    {"csv", "CSV", import::Format::Csv},
    {"moodle", "Moodle XML", import::Format::MoodleXml},
    {"gift", "GIFT", import::Format::Gift},
    {"aiken", "Aiken", import::Format::Aiken},
    {"opentrivia", "Open Trivia JSON", import::Format::OpenTriviaJson},
    {"kvtml", "KVTML", import::Format::Kvtml},
}};

// True when `text` names every format, in the table's order: the help of --from lists them.
consteval bool namesEveryFormat(std::string_view text)
{
    std::size_t from = 0;
    for (const SourceFormat& format : sourceFormats) {
        from = text.find(format.name, from);
        if (from == std::string_view::npos)
            return false;
        from += format.name.size();
    }
    return true;
}

const SourceFormat& sourceFormatOf(import::Format format);

// "csv, moodle, gift, aiken, opentrivia or kvtml".
std::string formatNames();

// The start of every Access file, Jet 3 ("Standard Jet DB") or later ("Standard ACE DB").
bool startsLikeAccess(std::string_view head);

} // namespace quiz::questions
