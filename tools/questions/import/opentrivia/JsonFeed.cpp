/*
 * Hands out bytes one by one, counting each against the value's budget and moving line and column
 * along. One earlier byte and position are kept, so giveBack() can undo just the latest take().
 */
#include "JsonFeed.h"

#include "ImportedQuestion.h"

namespace quiz::questions::import {

int JsonFeed::take()
{
    int c = m_givenBack;
    if (c != end) {
        m_givenBack = end;
    } else {
        const auto got = m_in.sbumpc();
        if (got == std::streambuf::traits_type::eof())
            return end;
        c = got;
    }
    if (m_takenInValue == m_budget)
        throw SourceError(m_last.line, m_last.column, m_overflow);
    ++m_takenInValue;
    m_beforeLast = m_last;
    if (m_last.lineEnded) {
        ++m_last.line;
        m_last.column = 0;
        m_last.lineEnded = false;
    }
    if ((c & 0xC0) != 0x80)   // a character's first byte
        ++m_last.column;
    m_last.lineEnded = c == '\n';
    m_lastByte = c;
    return c;
}

void JsonFeed::giveBack()
{
    m_givenBack = m_lastByte;
    m_last = m_beforeLast;
    --m_takenInValue;
}

int JsonFeed::skipBlanks()
{
    for (int c = peek();; c = peek()) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return c;
        take();
    }
}

void JsonFeed::startValue(std::size_t bytes, std::string overflow)
{
    m_budget = bytes;
    m_takenInValue = 0;
    m_parserMetEnd = false;
    m_overflow = std::move(overflow);
}

bool JsonFeed::parserAtEnd()
{
    if (peek() != end)
        return false;
    m_parserMetEnd = true;
    return true;
}

} // namespace quiz::questions::import
