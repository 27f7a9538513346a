/*
 * Translates the call's source options into a SourceOptions, throwing UsageError for what it
 * cannot accept. Options not given keep their defaults, except the seed of a draw: import.seed
 * then takes a random value, and DrawOptions records that it was not given.
 */
#include "SourceOptions.h"

#include "SourceFormats.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

namespace quiz::questions {
namespace {

import::Format formatOf(const std::string& name)
{
    // The match is exact, so "CSV" is refused where "csv" is taken.
    const auto known = std::ranges::find(sourceFormats, name, &SourceFormat::name);
    if (known == sourceFormats.end())
        throw UsageError{"--from takes " + formatNames() + ", not " + name};
    return known->format;
}

import::Encoding encodingOf(const std::string& name)
{
    if (name == "utf8")
        return import::Encoding::Utf8;
    if (name == "latin1")
        return import::Encoding::Latin1;
    throw UsageError{"--encoding takes utf8 or latin1, not " + name};
}

std::uint64_t seedOf(const std::string& digits)
{
    std::uint64_t seed = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, seed);
    // Digits followed by anything else, as in "12a", leave stop short of the end. Empty text, a
    // minus sign and a number past 64 bits set error instead.
    if (error != std::errc() || stop != end)
        throw UsageError{"--seed takes a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not " + digits};
    return seed;
}

} // namespace

SourceOptions sourceOptionsOf(const Call& call)
{
    SourceOptions options;
    if (const auto from = call.value("--from"))
        options.from = formatOf(*from);
    if (const auto encoding = call.value("--encoding"))
        options.encoding = encodingOf(*encoding);
    const std::optional<std::string> seed = call.value("--seed");
    if (seed)
        options.import.seed = seedOf(*seed);
    const std::optional<std::string> category = call.value("--category");
    if (call.has("--pick")) {
        // An empty category stands for no limit, so --pick alone draws from all rows.
        options.draw = DrawOptions{category.value_or(""), seed.has_value()};
        // Stored where a given seed would go, so later code reads one field in both cases. Without
        // --pick, a missing seed leaves the default of ImportOptions.
        if (!seed)
            options.import.seed = std::random_device()();
    } else if (category)
        throw UsageError{"--category limits the draw of --pick; give --pick too"};
    return options;
}

} // namespace quiz::questions
