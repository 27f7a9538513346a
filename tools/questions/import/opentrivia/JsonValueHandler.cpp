#include "JsonValueHandler.h"

#include "ImportedQuestion.h"
#include "jet/Utf8.h"

namespace quiz::questions::import {
namespace {

// nlohmann's message without its exception name and its own position, which counts from the
// start of the value rather than of the file.
std::string reasonOf(const nlohmann::detail::exception& e)
{
    std::string reason = e.what();
    if (const auto name = reason.find("] "); name != std::string::npos)
        reason.erase(0, name + 2);
    if (reason.starts_with("parse error"))
        if (const auto colon = reason.find(": "); colon != std::string::npos)
            reason.erase(0, colon + 2);
    if (const auto bad = jet::firstInvalidUtf8(reason)) {   // part of a character; the message stays UTF-8
        const auto shown = reason.find("; last read");
        reason.resize(shown != std::string::npos && shown < *bad ? shown : *bad);
    }
    return reason;
}

} // namespace

JsonValueHandler::JsonValueHandler(JsonFeed& feed, int outerDepth, std::string what)
    : m_feed(feed), m_outerDepth(outerDepth), m_what(std::move(what))
{
}

void JsonValueHandler::parse()
{
    m_feed.startValue(valueLimit, m_what + " is longer than 1 MiB");
    nlohmann::json::sax_parse(JsonFeed::Iterator(&m_feed), JsonFeed::Iterator(), this,
                              nlohmann::json::input_format_t::json, false);
    // The parser reads one byte past a number to see where it ends; a number alone leaves it read.
    if (m_numberAlone && !m_feed.parserMetEnd())
        m_feed.giveBack();
    m_feed.endValue();
}

bool JsonValueHandler::string(string_t& text)
{
    checkLength(text);
    value(m_depth, Kind::Text, text);
    return true;
}

bool JsonValueHandler::key(string_t& name)
{
    checkLength(name);
    this->name(m_depth, name);
    return true;
}

bool JsonValueHandler::scalar(Kind kind)
{
    std::string none;
    value(m_depth, kind, none);
    m_numberAlone = kind == Kind::Number && m_depth == 0;
    return true;
}

bool JsonValueHandler::open(Kind kind)
{
    std::string none;
    value(m_depth, kind, none);
    if (m_outerDepth + ++m_depth > depthLimit)
        refuse(m_what + ": lists and objects nested more than " + std::to_string(depthLimit) + " deep");
    return true;
}

bool JsonValueHandler::close()
{
    --m_depth;
    return true;
}

bool JsonValueHandler::parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e)
{
    const JsonFeed::Position& last = m_feed.last();
    if (m_feed.parserMetEnd())
        throw SourceError(last.line, 0, "the file ends inside " + m_what + "; it may have been cut short");
    // `position` counts the bytes up to the fault; the parser may have read one more.
    const bool faultBeforeLast = position + 1 == m_feed.takenInValue();
    const JsonFeed::Position& at = faultBeforeLast ? m_feed.beforeLast() : last;
    throw SourceError(at.line, at.column, m_what + ": not valid JSON: " + reasonOf(e));
}

void JsonValueHandler::refuse(const std::string& message) const
{
    throw SourceError(m_feed.last().line, 0, message);
}

void JsonValueHandler::checkLength(const std::string& text) const
{
    if (text.size() > textLimit)
        refuse(m_what + ": a text longer than 64 KiB");
}

} // namespace quiz::questions::import
