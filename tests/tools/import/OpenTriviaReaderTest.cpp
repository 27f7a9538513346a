#include "OpenTriviaReader.h"
#include "ReadOutcome.h"
#include "Utf8Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace quiz::questions::import {
namespace {

using test::readQuestions;

// "#2 line 5 [Science &amp; Nature/easy]: Stem | *right | wrong", with "skipped (why)" for a skip.
std::string described(const SourceQuestion& q)
{
    std::string out = "#" + std::to_string(q.number) + " line " + std::to_string(q.line) + " [" + q.category + "/" +
                      q.difficulty.value_or("-") + "]: ";
    if (q.skip)
        out += "skipped (" + *q.skip + "): ";
    out += q.stem.text;
    for (const SourceAnswer& a : q.answers) {
        EXPECT_EQ(a.text.format, TextFormat::Html);
        out += " | " + std::string(a.fraction == 100 ? "*" : a.fraction == 0 ? "" : "?") + a.text.text;
    }
    EXPECT_EQ(q.stem.format, TextFormat::Html);
    EXPECT_TRUE(q.orderMadeUp);
    return out;
}

// One question object as the site writes it, with `extra` members before its closing brace.
std::string question(const std::string& type, const std::string& text, const std::string& extra = "")
{
    return R"({"category":"General Knowledge","type":")" + type + R"(","difficulty":"easy","question":")" + text +
           R"(","correct_answer":"Right","incorrect_answers":["W1","W2","W3"])" + extra + "}";
}

using TriviaCase = test::ReaderCase;

class OpenTriviaReaderTest : public testing::TestWithParam<TriviaCase> {};

// Guards the reading of the site's files and of hand-made ones: both shapes, texts as HTML with
// their entities left for the core and JSON's own escapes undone, the answers right first, the
// skipped kinds, the line each question starts on; and every malformed file refused with the
// question and field at fault, the line (and column for broken JSON), and the limits that keep
// memory flat.
TEST_P(OpenTriviaReaderTest, ReadsQuestionsOrNamesTheFault)
{
    const TriviaCase& c = GetParam();
    const auto outcome = readQuestions<OpenTriviaReader>(c.text);
    std::vector<std::string> seen;
    std::ranges::transform(outcome.questions, std::back_inserter(seen), described);
    EXPECT_EQ(seen, c.questions);
    test::expectRefusal(outcome, c.error, c.line, c.column);
}

const std::string site = R"({"response_code":0,"results":[)" "\n" +
                         question("multiple", "Who wrote &quot;Hamlet&quot;?") + ",\n" +
                         question("boolean", "The sun is a star.") + ",\n" +
                         question("multiple", "Caf\\u00e9 &amp; cr&egrave;me?") + "]}";
const std::string first = "#1 line 2 [General Knowledge/easy]: ";
const std::string answers = " | *Right | W1 | W2 | W3";
const std::string oneOnLine1 = "#1 line 1 [General Knowledge/easy]: Q" + answers;
const std::string deep = std::string(40, '[') + std::string(40, ']');

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenTriviaReaderTest,
    testing::Values(
        TriviaCase{"SiteResponse",
                   site,
                   {first + "Who wrote &quot;Hamlet&quot;?" + answers,
                    "#2 line 3 [General Knowledge/easy]: skipped (a true/false question): The sun is a star." + answers,
                    "#3 line 4 [General Knowledge/easy]: Caf\xC3\xA9 &amp; cr&egrave;me?" + answers}},
        TriviaCase{"BareListPrettyPrinted",
                   "[\n  {\n    \"type\": \"multiple\",\n    \"question\": \"Q1\",\n    \"correct_answer\": \"R\",\n"
                   "    \"incorrect_answers\": [\"W\"]\n  },\n\n  " + question("multiple", "Q2") + "\n]\n",
                   {"#1 line 2 [/-]: Q1 | *R | W", "#2 line 9 [General Knowledge/easy]: Q2" + answers}},
        TriviaCase{"OtherMembersAndOrderIgnored",
                   R"({"token":{"a":[1,2.5e3,null,true]},"results":[{"incorrect_answers":[],"x":[{"y":{}}],)"
                   R"("question":"Q","correct_answer":"R","type":"multiple","n":-1}],"response_code":0})",
                   {"#1 line 1 [/-]: Q | *R"}},
        TriviaCase{"OtherTypesSkippedByName", "[" + question("matching", "Q") + "]",
                   {"#1 line 1 [General Knowledge/easy]: skipped (a matching question): Q" + answers}},
        TriviaCase{"NoQuestions", R"({"response_code":1,"results":[]})", {}},
        TriviaCase{"EmptyList", " [ ] \n", {}},
        TriviaCase{"MissingField",
                   "[" + question("multiple", "Q") + ",\n" + R"({"type":"multiple","question":"Q",)" "\n"
                   R"("incorrect_answers":[]}])", {oneOnLine1},
                   "question 2: \"correct_answer\" is missing", 2, 0},
        TriviaCase{"AnswersNotAList", "[{\"type\":\"multiple\",\n\"incorrect_answers\":\"W1\"}]", {},
                   "question 1: \"incorrect_answers\" is not a list", 2, 0},
        TriviaCase{"AnswerNotAText", R"([{"incorrect_answers":["a",2]}])", {},
                   "question 1: answer 2 of \"incorrect_answers\" is not a text", 1, 0},
        TriviaCase{"QuestionNotAText", R"([{"question":{"text":"Q"}}])", {}, "question 1: \"question\" is not a text",
                   1, 0},
        TriviaCase{"DifficultyNull", R"([{"difficulty":null}])", {}, "question 1: \"difficulty\" is not a text", 1, 0},
        TriviaCase{"FieldTwice", R"([{"question":"a","question":"b"}])", {}, "question 1: \"question\" is given twice",
                   1, 0},
        TriviaCase{"ListHoldsAText", "[" + question("multiple", "Q") + ",\n \"Q2\"]", {oneOnLine1},
                   "expected question 2, an object in braces here", 2, 2},
        TriviaCase{"NotAnObjectOrList", "\"questions\"", {}, "expected a list of questions in brackets", 1, 1},
        TriviaCase{"NoResults", R"({"response_code":0})", {}, "expected \",\" and the \"results\" list here", 1, 19},
        TriviaCase{"ResultsNotAList", R"({"results":{}})", {}, "expected the list of questions of \"results\"", 1, 12},
        TriviaCase{"ResultsTwice", R"({"results":[],"results":[]})", {}, "\"results\" is given twice", 1, 0},
        TriviaCase{"EmptyFile", " \n", {}, "the file is empty or blank", 2, 0},
        // The column is where the parser sees the fault: the end of the token it did not expect.
        TriviaCase{"BrokenJsonInAQuestion", "[\n{\"question\": \"Q\",\n \"type\" \"multiple\"}]", {},
                   "question 1: not valid JSON: syntax error while parsing object separator", 3, 18},
        // The parser reads one byte past a number to see where it ends: the fault is still the "2".
        TriviaCase{"NumberAfterNumber", R"([{"x":[1 2]}])", {}, "question 1: not valid JSON", 1, 10},
        TriviaCase{"BrokenNumberAfterTheResults", "{\"results\":[],\n\"n\":-x}", {},
                   "the value of \"n\": not valid JSON", 2, 6},
        TriviaCase{"TrailingComma", "[" + question("multiple", "Q") + ",\n]", {oneOnLine1},
                   "expected question 2, an object in braces here", 2, 1},
        TriviaCase{"TextAfterTheEnd", "[]\n]", {}, "text after the end of the JSON", 2, 1},
        TriviaCase{"CutInsideAQuestion",
                   "[" + question("multiple", "Q") + ",\n{\"type\":\"multiple\",\n\"question\":\"Q",
                   {oneOnLine1},
                   "the file ends inside question 2; it may have been cut short", 3, 0},
        TriviaCase{"CutBetweenQuestions", "{\"results\":[\n" + question("multiple", "Q") + ",\n",
                   {"#1 line 2 [General Knowledge/easy]: Q" + answers},
                   "the file ends inside the list of questions; it may have been cut short", 2, 0},
        TriviaCase{"CutAfterTheResults", R"({"results":[],"n":5)", {}, "the file ends inside the top-level object", 1,
                   0},
        TriviaCase{"NestedTooDeep", "[{\"x\":" + deep + "}]", {}, "question 1: lists and objects nested more than 32",
                   1, 0},
        TriviaCase{"TextTooLong", "[{\"x\":\"" + std::string(64 * 1024 + 1, 'x') + "\"}]", {},
                   "question 1: a text longer than 64 KiB", 1, 0},
        // Refused at the byte past the question's first MiB; the question starts in column 2.
        TriviaCase{"QuestionTooLong", "[{" + [] {
                       std::string members;
                       for (int i = 0; i < 17; ++i)
                           members += "\"x" + std::to_string(i) + "\":\"" + std::string(64 * 1024 - 100, 'x') + "\",";
                       return members;
                   }() + "\"y\":0}]", {}, "question 1 is longer than 1 MiB", 1, 1048577}),
    [](const auto& info) { return std::string(info.param.name); });

// A results list made as it is read, so that the whole document never exists: it tells how far
// the reader has read.
class GeneratedBank : public std::streambuf {
public:
    explicit GeneratedBank(int questions) : m_left(questions) { m_chunk = R"({"response_code":0,"results":[)"; }
    std::size_t bytesGiven() const { return m_given; }

protected:
    int_type underflow() override
    {
        if (m_chunk.empty()) {
            if (m_left < 0)
                return traits_type::eof();
            const std::string comma = m_first ? "" : ",\n";
            m_chunk = m_left-- == 0 ? "]}" : comma + question("multiple", "Q" + std::to_string(m_left));
            m_first = false;
        }
        m_current.swap(m_chunk);
        m_chunk.clear();
        m_given += m_current.size();
        setg(m_current.data(), m_current.data(), m_current.data() + m_current.size());
        return traits_type::to_int_type(m_current[0]);
    }

private:
    int m_left;
    bool m_first = true;
    std::string m_chunk;
    std::string m_current;
    std::size_t m_given = 0;
};

// Guards streaming: each question comes out having read little further than itself, through the
// UTF-8 layer as the tool reads it, to the end of a bank far bigger than that.
TEST(OpenTriviaReaderStreaming, ReadsAQuestionAtATime)
{
    constexpr int questions = 20000;
    GeneratedBank bank(questions);
    Utf8Input in(bank, Encoding::Utf8);
    OpenTriviaReader reader(in);
    const std::size_t questionSize = question("multiple", "Q00000").size() + 2;
    int read = 0;
    while (const auto q = reader.next()) {
        ++read;
        ASSERT_LE(bank.bytesGiven(), read * questionSize + 2 * Utf8Input::chunkSize) << "question " << read;
        ASSERT_EQ(q->number, static_cast<std::size_t>(read));
    }
    EXPECT_EQ(read, questions);
}

} // namespace
} // namespace quiz::questions::import
