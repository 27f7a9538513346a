/*
 * Walks the top-level brackets, commas and colons itself and hands each name, skipped value and
 * question object to a JsonValueHandler on the same feed. openDocument() reads up to the "[" of
 * the list, next() takes one question per call, and closeDocument() reads what follows the list.
 * For a top-level object both ends go through readMembers(), which picks up where it stopped by
 * means of m_members and m_resultsSeen.
 */
#include "OpenTriviaReader.h"

#include "JsonValueHandler.h"
#include "OpenTriviaQuestion.h"

namespace quiz::questions::import {
namespace {

// A name in the top-level object.
class MemberName final : public JsonValueHandler {
public:
    explicit MemberName(JsonFeed& feed) : JsonValueHandler(feed, 1, "a name in the top-level object") {}
    std::string read()
    {
        parse();
        return std::move(m_name);
    }

private:
    void value(int, Kind, std::string& text) override { m_name = std::move(text); }
    std::string m_name;
};

// A member of the top-level object other than the results: checked, then forgotten.
class SkippedValue final : public JsonValueHandler {
public:
    SkippedValue(JsonFeed& feed, const std::string& name) : JsonValueHandler(feed, 1, "the value of \"" + name + "\"")
    {
    }
    void read() { parse(); }

private:
    void value(int, Kind, std::string&) override {}
};

// Looks at the first byte alone: "nul" passes here and is refused by the parser.
bool startsValue(int c)
{
    return c == '{' || c == '[' || c == '"' || c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n';
}

} // namespace

OpenTriviaReader::OpenTriviaReader(std::streambuf& in) : m_feed(in) {}

std::optional<SourceQuestion> OpenTriviaReader::next()
{
    if (m_state == State::Start)
        openDocument();
    if (m_state != State::InList)
        return std::nullopt;
    int c = m_feed.skipBlanks();
    if (c == ']') {
        m_feed.take();
        // What follows the list is read only now, so a fault there is thrown after the questions
        // have been handed out.
        closeDocument();
        return std::nullopt;
    }
    // The first question has no comma before it. After a comma only "{" will do, so a trailing
    // comma, as in [{...},], is refused.
    if (m_number > 0) {
        if (c != ',')
            refuseNext("\",\" or \"]\" after question " + std::to_string(m_number), "the list of questions");
        m_feed.take();
        c = m_feed.skipBlanks();
    }
    if (c != '{')
        refuseNext("question " + std::to_string(m_number + 1) + ", an object in braces", "the list of questions");
    ++m_number;
    // In {"results": [{...}]} the object and its list hold the question, so its outer depth is 2;
    // in a bare list it is 1. The "{" is not taken yet, hence nextLine().
    return OpenTriviaQuestion(m_feed, m_bareList ? 1 : 2, m_number, m_feed.nextLine()).read();
}

void OpenTriviaReader::openDocument()
{
    const int c = m_feed.skipBlanks();
    if (c == JsonFeed::end)
        throw SourceError(m_feed.nextLine(), 0, "the file is empty or blank; it holds no JSON");
    if (c != '[' && c != '{')
        refuseNext("a list of questions in brackets, or an object with their \"results\" list", "its first value");
    m_feed.take();
    m_bareList = c == '[';
    if (!m_bareList)
        readMembers();
    m_state = State::InList;
}

// Reads the top-level object's members up to the "[" of its results list, or after the list up
// to the closing "}".
void OpenTriviaReader::readMembers()
{
    const std::string inside = "the top-level object";
    for (;;) {
        int c = m_feed.skipBlanks();
        // Without "results" a "}" falls through to a refusal below, so such an object is not
        // mistaken for an empty bank.
        if (c == '}' && m_resultsSeen) {
            m_feed.take();
            return;
        }
        // "results" is counted as well, so the call after the list expects a comma before a
        // further name.
        if (m_members > 0) {
            if (c != ',')
                refuseNext(m_resultsSeen ? "\",\" or \"}\"" : "\",\" and the \"results\" list", inside);
            m_feed.take();
            c = m_feed.skipBlanks();
        }
        if (c != '"')
            refuseNext(m_members == 0 && !m_resultsSeen ? "\"results\" and its list of questions" : "a name in quotes",
                       inside);
        // The quote just seen means a string, so MemberName gets the whole name in one value()
        // call, with its escapes decoded.
        const std::string name = MemberName(m_feed).read();
        ++m_members;
        if (m_feed.skipBlanks() != ':')
            refuseNext("\":\" after \"" + name + "\"", inside);
        m_feed.take();
        c = m_feed.skipBlanks();
        if (name == "results") {
            if (m_resultsSeen)
                throw SourceError(m_feed.last().line, 0, "\"results\" is given twice");
            if (c != '[')
                refuseNext("the list of questions of \"results\", in brackets", inside);
            m_feed.take();
            m_resultsSeen = true;
            return;
        }
        if (!startsValue(c))
            refuseNext("the value of \"" + name + "\"", inside);
        SkippedValue(m_feed, name).read();
    }
}

void OpenTriviaReader::closeDocument()
{
    if (!m_bareList)
        readMembers();
    if (m_feed.skipBlanks() != JsonFeed::end) {
        m_feed.take();
        throw SourceError(m_feed.last().line, m_feed.last().column, "text after the end of the JSON");
    }
    m_state = State::Done;
}

void OpenTriviaReader::refuseNext(const std::string& expected, const std::string& inside)
{
    const bool ended = m_feed.peek() == JsonFeed::end;
    // Taking the unexpected byte makes last() its own position; at the end of the file there is
    // none to take, and the last byte's line is named.
    if (!ended)
        m_feed.take();
    const JsonFeed::Position& at = m_feed.last();
    if (!ended)
        throw SourceError(at.line, at.column, "expected " + expected + " here");
    throw SourceError(at.line, 0, "the file ends inside " + inside + "; it may have been cut short");
}

} // namespace quiz::questions::import
