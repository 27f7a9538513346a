/*
 * Reads the creation time for repeatable builds from the environment, telling an absent value,
 * which gives none, from a malformed one, which throws.
 */
#include "SourceDateEpoch.h"

#include "DataError.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace quiz::questions {

jet::CreationTime sourceDateEpoch()
{
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    if (!value || !*value)
        return std::nullopt;
    const std::string_view text(value);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The parse must stop at the very end, which refuses "12x"; from_chars itself fails on a
    // leading space, a plus sign or an overflow.
    if (error != std::errc() || end != text.data() + text.size() || seconds < 0)
        throw DataError("SOURCE_DATE_EPOCH is \"" + std::string(text) +
                        "\", not a number of seconds since 1970-01-01 00:00 UTC");
    return seconds;
}

} // namespace quiz::questions
