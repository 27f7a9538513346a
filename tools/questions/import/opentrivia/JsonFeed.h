#pragma once

#include <cstddef>
#include <iterator>
#include <streambuf>
#include <string>

namespace quiz::questions::import {

// The bytes of a JSON text, taken one at a time by the reader between values and by the JSON
// parser inside them, with the line and column of the last byte taken so that refusals can name
// them. Each value handed to the parser gets a byte budget, so that no single value fills memory.
class JsonFeed {
public:
    static constexpr int end = -1;

    struct Position {
        int line = 1;
        int column = 0;   // in characters; 0 before the line's first
        bool lineEnded = false;
    };

    explicit JsonFeed(std::streambuf& in) : m_in(in) {}

    int peek()
    {
        if (m_givenBack != end)
            return m_givenBack;
        const auto c = m_in.sgetc();
        return c == std::streambuf::traits_type::eof() ? end : c;
    }
    int take();
    // Gives back the last byte taken, which the parser read only to see where a number ends.
    void giveBack();
    // Takes JSON white space; returns the byte after it, not taken.
    int skipBlanks();

    // Between these the parser may take `bytes`; one more throws SourceError(`overflow`).
    void startValue(std::size_t bytes, std::string overflow);
    void endValue() { m_budget = unlimited; }
    std::size_t takenInValue() const { return m_takenInValue; }
    bool parserMetEnd() const { return m_parserMetEnd; }

    const Position& last() const { return m_last; }
    const Position& beforeLast() const { return m_beforeLast; }
    int nextLine() const { return m_last.lineEnded ? m_last.line + 1 : m_last.line; }

    // What the JSON parser reads through: an input iterator over the rest of the feed.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = char;

        explicit Iterator(JsonFeed* feed = nullptr) : m_feed(feed) {}
        char operator*() const { return static_cast<char>(m_feed->peek()); }
        Iterator& operator++()
        {
            m_feed->take();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return atEnd() == other.atEnd(); }

    private:
        bool atEnd() const { return m_feed == nullptr || m_feed->parserAtEnd(); }
        JsonFeed* m_feed;
    };

private:
    bool parserAtEnd();

    std::streambuf& m_in;
    int m_givenBack = end;
    int m_lastByte = end;
    Position m_last;
    Position m_beforeLast;
    static constexpr std::size_t unlimited = static_cast<std::size_t>(-1);
    std::size_t m_budget = unlimited;
    std::size_t m_takenInValue = 0;
    bool m_parserMetEnd = false;
    std::string m_overflow;
};

} // namespace quiz::questions::import
