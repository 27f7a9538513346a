/*
 * Looks up entries of the sourceFormats table, joins their names for messages, and recognizes an
 * Access file by its opening bytes.
 */
#include "SourceFormats.h"

#include <algorithm>

namespace quiz::questions {

const SourceFormat& sourceFormatOf(import::Format format)
{
    // The result is dereferenced untested, so each format passed in needs a row in the table.
    return *std::ranges::find(sourceFormats, format, &SourceFormat::format);
}

std::string formatNames()
{
    std::string out;
    for (std::size_t i = 0; i < sourceFormats.size(); ++i)
        out += (i == 0 ? "" : i + 1 == sourceFormats.size() ? " or " : ", ") + std::string(sourceFormats[i].name);
    return out;
}

bool startsLikeAccess(std::string_view head)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes; built from a plain literal, the view would end at the
    // first one and be empty.
    constexpr std::string_view lead = "\0\1\0\0"sv;
    return head.starts_with(lead) &&
           (head.substr(lead.size()).starts_with("Standard Jet DB") ||
            head.substr(lead.size()).starts_with("Standard ACE DB"));
}

} // namespace quiz::questions
