/*
 * Checks how stored fixed-size column values are turned into text. A table entry gives a column
 * type, the raw bytes, and the kind and text expected from decodeFixed; le and dateBytes build
 * those bytes from ordinary numbers, so the table can be read without decoding hex. The test first
 * checks the byte count against fixedSize, then decodes once and compares both results.
 */
#include "jet/reader/TypedValue.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace quiz::jet {
namespace {

// Takes the lowest byte first and drops what lies above `size` bytes, so le(0xFFFF, 2) gives FF
// FF. Negative numbers are cast to unsigned by the caller and keep their two's complement bits.
std::vector<std::uint8_t> le(std::uint64_t value, std::size_t size)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return bytes;
}

// A date is stored as a double counting days from 1899-12-30, with the time of day as the
// fraction, so its bits are copied and not its rounded value.
std::vector<std::uint8_t> dateBytes(double days)
{
    return le(std::bit_cast<std::uint64_t>(days), 8);
}

struct FixedCase {
    const char* name;
    ColumnType type;
    std::vector<std::uint8_t> bytes;
    Value::Kind kind;
    const char* text;
};

using test::PrintTo;

class TypedValueTest : public ::testing::TestWithParam<FixedCase> {};

// Sign, width and scale of each stored number, and Jet's date arithmetic (negative days count
// the time forward, rounding can carry into the next day, impossible dates stay numbers).
TEST_P(TypedValueTest, PrintsTheStoredValue)
{
    const FixedCase& value = GetParam();
    // Stops here on a wrong length, since the decoded text would then say nothing about the
    // decoder.
    ASSERT_EQ(value.bytes.size(), fixedSize(value.type));
    const Value decoded = decodeFixed(value.type, ByteView(value.bytes));
    EXPECT_EQ(decoded.kind, value.kind);
    EXPECT_EQ(decoded.text, value.text);
}

constexpr auto number = Value::Kind::Number;

INSTANTIATE_TEST_SUITE_P(
    Types, TypedValueTest,
    ::testing::Values(
        FixedCase{"ByteIsUnsigned", ColumnType::Byte, {0xFF}, number, "255"},
        FixedCase{"IntegerIsSigned", ColumnType::Integer, le(0xFFFF, 2), number, "-1"},
        FixedCase{"LongMinimum", ColumnType::Long, le(0x80000000, 4), number, "-2147483648"},
        FixedCase{"Single", ColumnType::Single, le(std::bit_cast<std::uint32_t>(1.1f), 4), number, "1.1"},
        FixedCase{"Double", ColumnType::Double, le(std::bit_cast<std::uint64_t>(-0.1), 8), number, "-0.1"},
        FixedCase{"CurrencyFraction", ColumnType::Currency, le(static_cast<std::uint64_t>(-12345), 8), number, "-1.2345"},
        FixedCase{"CurrencyTrailingZeros", ColumnType::Currency, le(35000, 8), number, "3.5"},
        FixedCase{"CurrencyWhole", ColumnType::Currency, le(70000, 8), number, "7"},
        FixedCase{"CurrencySmallestNegative", ColumnType::Currency, le(0x8000000000000000, 8), number,
                  "-922337203685477.5808"},
        FixedCase{"DateEpoch", ColumnType::DateTime, dateBytes(0.0), number, "1899-12-30 00:00:00"},
        FixedCase{"DateNoon", ColumnType::DateTime, dateBytes(2.5), number, "1900-01-01 12:00:00"},
        FixedCase{"DateNegativeCountsTimeForward", ColumnType::DateTime, dateBytes(-1.25), number, "1899-12-29 06:00:00"},
        FixedCase{"DateRoundsIntoNextDay", ColumnType::DateTime, dateBytes(1.999999999), number, "1900-01-01 00:00:00"},
        FixedCase{"DateLeapDay", ColumnType::DateTime, dateBytes(36585.0), number, "2000-02-29 00:00:00"},
        FixedCase{"DateFirstJetDay", ColumnType::DateTime, dateBytes(-657434.0), number, "0100-01-01 00:00:00"},
        FixedCase{"DateLastJetDay", ColumnType::DateTime, dateBytes(2958465.75), number, "9999-12-31 18:00:00"},
        FixedCase{"DateBeyondJet", ColumnType::DateTime, dateBytes(1e300), number, "1e+300"},
        FixedCase{"DateNotANumber", ColumnType::DateTime, dateBytes(std::numeric_limits<double>::quiet_NaN()), number, "nan"},
        FixedCase{"Guid", ColumnType::Guid,
                  {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF},
                  Value::Kind::Other, "{00112233-4455-6677-8899-AABBCCDDEEFF}"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::jet
