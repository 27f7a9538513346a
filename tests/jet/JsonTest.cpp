#include "Json.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quiz::jet::testing {
namespace {

struct StringCase {
    const char* json;
    const char* utf8;
};

class JsonStringTest : public ::testing::TestWithParam<StringCase> {};

// A wrongly decoded escape would make a correct table look different from what the writer stored.
TEST_P(JsonStringTest, DecodesEscapesToUtf8)
{
    const JsonValue value = parseJson(GetParam().json);
    ASSERT_EQ(value.kind, JsonValue::Kind::String);
    EXPECT_EQ(value.text, GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Escapes, JsonStringTest,
                         ::testing::Values(StringCase{R"("a\"b\\c\/d")", "a\"b\\c/d"},
                                           StringCase{R"("\n\r\t\b\f")", "\n\r\t\b\f"},
                                           StringCase{R"("\u00e9\u20AC")", "\xC3\xA9\xE2\x82\xAC"},
                                           StringCase{R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
                                           StringCase{R"("\ud83dx")", "\xEF\xBF\xBDx"},
                                           StringCase{"\"\xC3\xA9\"", "\xC3\xA9"}));

// null must stay apart from "" and numbers must keep their literal, or NULL faults go unseen.
TEST(JsonTest, KeepsNullEmptyAndNumberLiteralsApart)
{
    const JsonValue doc = parseJson(R"( {"rows": [[null, "", 0.1, -12e3, true, false]], "k": {}} )");
    const auto& row = doc.at("rows").items.at(0).items;
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[0].kind, JsonValue::Kind::Null);
    EXPECT_EQ(row[1].kind, JsonValue::Kind::String);
    EXPECT_EQ(row[1].text, "");
    EXPECT_EQ(row[2].text, "0.1");
    EXPECT_EQ(row[3].text, "-12e3");
    EXPECT_TRUE(row[4].boolean);
    EXPECT_FALSE(row[5].boolean);
    EXPECT_TRUE(doc.at("k").members.empty());
}

// Truncated output from a crashed reader must fail loudly, not parse as a shorter table.
TEST(JsonTest, RejectsMalformedText)
{
    for (const char* bad : {"", "[1,", "{\"a\" 1}", "\"abc", "[1] x", "[\"\\q\"]", "{\"a\":}"})
        EXPECT_THROW(parseJson(bad), std::runtime_error) << bad;
}

} // namespace
} // namespace quiz::jet::testing
