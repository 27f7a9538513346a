/*
 * Turns the raw bytes of a fixed-length column into a Value, in most cases a number together with
 * its text. decodeFixed picks the reading by column type and leaves the text to a helper; a GUID
 * yields text only. fixedSize tells the caller how many bytes to cut out first, so the two
 * switches have to agree on a type's length.
 */
#include "jet/reader/TypedValue.h"

#include "jet/Layout.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace quiz::jet {
namespace {

constexpr std::size_t guidSize = 16;
constexpr std::size_t numericSize = 17;

// to_chars without a precision gives the fewest digits that read back as the same T, so the float
// 0.1 prints as 0.1 and not as the longer digits of its double.
template <typename T>
std::string shortest(T number)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

Value number(double value, std::string text)
{
    return {Value::Kind::Number, std::move(text), value};
}

template <typename T>
Value integer(T value)
{
    return number(static_cast<double>(value), std::to_string(value));
}

// Currency is a count of ten-thousandths; printed exactly, without trailing zeros.
Value currency(std::int64_t tenThousandths)
{
    const bool negative = tenThousandths < 0;
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude does not
    // fit a signed one.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(tenThousandths)
                                             : static_cast<std::uint64_t>(tenThousandths);
    // The sign is added by hand because the whole part may be 0: -5000 becomes -0.5.
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 10000);
    if (std::uint64_t fraction = magnitude % 10000; fraction != 0) {
        std::string digits = std::to_string(fraction);
        // Leading zeros are restored first: 10050 leaves the fraction 50, which becomes 0050, then
        // 005, giving 1.005.
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return number(static_cast<double>(tenThousandths) / 10000.0, std::move(text));
}

// Days since 1899-12-30; for a negative date the fraction still counts forward from midnight.
// Dates outside years 100 to 9999, which Jet cannot hold, keep the day count as their text.
Value dateTime(double days)
{
    constexpr double firstDay = -657434.0;   // 0100-01-01
    constexpr double lastDay = 2958465.0;    // 9999-12-31
    // Written as a negation so that NaN, which fails both comparisons, also leaves here, before
    // the cast to an integer.
    if (!(days >= firstDay && days < lastDay + 1.0))
        return number(days, shortest(days));
    // -1.25 gives day -1 and fraction 0.25, which is 1899-12-29 06:00:00.
    std::int64_t whole = static_cast<std::int64_t>(std::trunc(days));
    const double fraction = std::fabs(days - static_cast<double>(whole));
    std::int64_t seconds = std::llround(fraction * static_cast<double>(secondsPerDay));
    // Rounding can reach a full day: 1.999999 becomes midnight of day 2 rather than 24:00:00 of
    // day 1.
    if (seconds >= secondsPerDay) {
        ++whole;
        seconds -= secondsPerDay;
    }
    // Civil date from a day count (1970-01-01 = 0), proleptic Gregorian.
    const std::int64_t z = whole - unixEpochDay + 719468;
    // An era is 400 years of 146097 days, counted from 0000-03-01. Years run from March so that
    // the leap day comes last, which is why January and February get one more year at the end. For
    // 1970-01-01, z = 719468 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, hence day 1,
    // month 1, year 1970.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(year),
                  static_cast<int>(month), static_cast<int>(day), static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    // The number keeps the full day count, though the text is rounded to seconds.
    return number(days, text.data());
}

Value guid(ByteView bytes)
{
    // The first three groups are little-endian, the last two are stored as printed.
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  bytes.u32(0), bytes.u16(4), bytes.u16(6), bytes.u8(8), bytes.u8(9), bytes.u8(10),
                  bytes.u8(11), bytes.u8(12), bytes.u8(13), bytes.u8(14), bytes.u8(15));
    return {Value::Kind::Other, text.data(), 0};
}

} // namespace

std::size_t fixedSize(ColumnType type)
{
    switch (type) {
    case ColumnType::Byte: return 1;
    case ColumnType::Integer: return 2;
    case ColumnType::Long:
    case ColumnType::Single: return 4;
    case ColumnType::Currency:
    case ColumnType::Double:
    case ColumnType::DateTime: return 8;
    case ColumnType::Guid: return guidSize;
    case ColumnType::Numeric: return numericSize;
    default: return 0;
    }
}

Value decodeFixed(ColumnType type, ByteView bytes)
{
    switch (type) {
    case ColumnType::Byte: return integer(static_cast<unsigned>(bytes.u8(0)));
    // The cast to a signed type brings back negative numbers: FFFF is -1.
    case ColumnType::Integer: return integer(static_cast<std::int16_t>(bytes.u16(0)));
    case ColumnType::Long: return integer(static_cast<std::int32_t>(bytes.u32(0)));
    case ColumnType::Single: {
        const float value = std::bit_cast<float>(bytes.u32(0));
        return number(value, shortest(value));
    }
    case ColumnType::Double: {
        const double value = std::bit_cast<double>(bytes.u64(0));
        return number(value, shortest(value));
    }
    case ColumnType::Currency: return currency(static_cast<std::int64_t>(bytes.u64(0)));
    case ColumnType::DateTime: return dateTime(std::bit_cast<double>(bytes.u64(0)));
    case ColumnType::Guid: return guid(bytes);
    default: return {Value::Kind::Other, {}, 0};
    }
}

Value booleanValue(bool yes)
{
    return number(yes ? 1 : 0, yes ? "1" : "0");
}

} // namespace quiz::jet
