/*
 * Checks that sniffFormat picks a question bank's format from the start of its text and its file
 * extension. One test walks real bank files in a shared folder and sniffs each twice, with its
 * extension and without; the other runs short made-up heads through a table of cases. Both turn
 * the expected and the actual format into words with nameOf before comparing. The bank test covers
 * three formats only, so CSV, KVTML and Open Trivia JSON rest on the table alone.
 */
#include "FileBytes.h"
#include "FormatSniffer.h"
#include "NamedCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quiz::questions::import {
namespace {

// Comparing names rather than the optionals makes a failure print something like "GIFT" against
// "Aiken". An empty optional becomes "unknown", so a refusal to choose can be compared like any
// format.
std::string nameOf(std::optional<Format> format)
{
    if (!format)
        return "unknown";
    switch (*format) {
    case Format::Csv: return "CSV";
    case Format::MoodleXml: return "Moodle XML";
    case Format::Kvtml: return "KVTML";
    case Format::Gift: return "GIFT";
    case Format::Aiken: return "Aiken";
    case Format::OpenTriviaJson: return "Open Trivia JSON";
    }
    // Reached only by a value that matches no case above; the text differs from "unknown" so that
    // it can't pass for an empty result.
    return "?";
}

// Guards format detection on real banks: every shared file is taken for its folder's format, and by
// its content alone but for the GIFT files with no title, category or answer set in them (an
// essay, and malformed files), whose extension tells.
TEST(FormatSnifferBanks, EveryBankIsItsFoldersFormat)
{
    const std::filesystem::path root = QUIZ_FORMATS_FOLDER;
    // A missing root skips the test, but a root that lacks one of the three folders below fails
    // it, because directory_iterator throws.
    if (!std::filesystem::is_directory(root))
        GTEST_SKIP() << "no shared banks: " << root << " is missing";
    const std::map<std::string, Format> folders = {
        {"aiken", Format::Aiken}, {"gift", Format::Gift}, {"moodle-xml", Format::MoodleXml}};
    // These are matched by exact file name, and each must come out as "unknown" without its
    // extension. If the sniffer learns to tell one by content, the test fails until its name is
    // taken off this list.
    const std::vector<std::string> toldByExtensionOnly = {
        "GIFT-grammar-PEG.js_tag_id_and_two_tags.gift", "GIFT-grammar-PEG.js_newlineAndLaTeX.gift",
        "gift-parser-ide_missingAnswer.gift", "gift-parser-ide_missingCurly.gift"};
    std::size_t files = 0;
    for (const auto& [folder, format] : folders) {
        // The iterator doesn't descend, so every direct entry of a folder is read as a bank of
        // that folder's format.
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            const std::string name = entry.path().filename().string();
            // Only the first sniffLength bytes are passed on, so a bank must be recognisable from
            // its head; a shorter file is passed whole.
            const std::string head = quiz::test::readFile(entry.path()).substr(0, sniffLength);
            ++files;
            EXPECT_EQ(nameOf(sniffFormat(head, entry.path().extension().string())), nameOf(format)) << name;
            const bool byContent = std::ranges::find(toldByExtensionOnly, name) == toldByExtensionOnly.end();
            // The empty extension leaves the content as the only evidence.
            EXPECT_EQ(nameOf(sniffFormat(head, "")), byContent ? nameOf(format) : "unknown") << name;
        }
    }
    // Without this, empty folders would let the test pass with nothing checked.
    EXPECT_GT(files, 0U);
}

struct SniffCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string head;
    const char* extension;
    // Empty when neither content nor extension should settle the format.
    std::optional<Format> format;
};

using quiz::test::PrintTo;

class FormatSnifferTest : public testing::TestWithParam<SniffCase> {};

// Guards the edges between formats: what each looks like at its start, content winning over the
// extension, the extension deciding (in any case, with or without its dot) when content cannot,
// and a file neither tells refused rather than guessed.
TEST_P(FormatSnifferTest, TellsTheFormat)
{
    const SniffCase& c = GetParam();
    EXPECT_EQ(nameOf(sniffFormat(c.head, c.extension)), nameOf(c.format));
}

// Shared by two cases that differ only in extension, "" and ".gift"; both expect Aiken.
const std::string aiken = "Q?\nA. a\nB) b\nANSWER: B\n";

// Neighbouring cases differ in one respect to pin a boundary: the header with an extra Notes
// column and no extension gives nothing, while the one lacking D is still CSV through ".csv".
// Likewise "Just some words" is Aiken with ".txt", GIFT with "GIFT" and unknown with ".doc".
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatSnifferTest,
    testing::Values(
        SniffCase{"MoodleAfterDeclarationAndComments",
                  "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- exported -->\n<quiz>\n", "", Format::MoodleXml},
        SniffCase{"KvtmlWithDoctype",
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n<kvtml version=\"2.0\">", ".txt",
                  Format::Kvtml},
        SniffCase{"QuizzesIsNoQuiz", "<quizzes>", "", std::nullopt},
        SniffCase{"OtherXmlByItsExtension", "<root/>", ".XML", Format::MoodleXml},
        SniffCase{"XmlCutBeforeTheRoot", "<?xml version=\"1.0\"?><!-- no end", ".kvtml", Format::Kvtml},
        SniffCase{"JsonObject", " \n{\n  \"response_code\": 0,", "", Format::OpenTriviaJson},
        SniffCase{"JsonList", "[ {\"type\":\"multiple\"", "txt", Format::OpenTriviaJson},
        SniffCase{"GiftFormatMarkIsNoJson", "[html]<p>Q</p>{=a ~b}", "", Format::Gift},
        SniffCase{"CsvHeader", "Question,A,B,C,D,Answer\r\nQ,a,b,c,d,A\r\n", "", Format::Csv},
        SniffCase{"CsvHeaderQuotedReorderedSemicolons", "\"answer\"; d ;C;b;a;QUESTION\n", ".txt", Format::Csv},
        SniffCase{"CsvHeaderWithAnUnknownColumn", "Question,A,B,C,D,Answer,Notes\n", "", std::nullopt},
        SniffCase{"CsvHeaderMissingAColumnByExtension", "Question,A,B,C,Answer\n", ".csv", Format::Csv},
        SniffCase{"Aiken", aiken, "", Format::Aiken},
        SniffCase{"AikenWinsOverTheGiftExtension", aiken, ".gift", Format::Aiken},
        SniffCase{"AikenWithBracesInItsText", "x = {=1}?\nA) 1\nANSWER: A\n", "", Format::Aiken},
        SniffCase{"AnswerLineWithoutOptionsIsNoAiken", "Q?\nANSWER: B\n", "", std::nullopt},
        SniffCase{"GiftTitle", "// c\n::T1:: Q?{T}\n", "", Format::Gift},
        SniffCase{"GiftCategory", "$CATEGORY: $course$/top\n", "", Format::Gift},
        SniffCase{"GiftAnswersOnTheirLines", "Q? {\n  ~a\n  =b\n}\n", ".txt", Format::Gift},
        SniffCase{"GiftTrueFalse", "Grant is buried.{ false }", "", Format::Gift},
        SniffCase{"EscapedBraceIsNoGift", "a \\{=b\\}", "", std::nullopt},
        SniffCase{"PlainTextByTxt", "Just some words\n", ".txt", Format::Aiken},
        SniffCase{"PlainTextByGift", "Just some words\n", "GIFT", Format::Gift},
        SniffCase{"EmptyByJson", "", ".json", Format::OpenTriviaJson},
        SniffCase{"NeitherTells", "Just some words\n", ".doc", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::questions::import
