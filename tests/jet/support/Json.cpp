/*
 * A recursive-descent parser that turns a text into a tree of JsonValue in one pass. All methods
 * share the cursor m_pos: peek() skips white space and shows the next character, the parse methods
 * move past what they accept, and fail() reports the cursor's place. parseValue() picks a branch
 * by the first character and calls itself for members and items, with a depth count to bound the
 * recursion. document() then insists that nothing but white space is left.
 */
#include "Json.h"

#include "jet/Utf8.h"

#include <stdexcept>

namespace quiz::jet::testing {
namespace {

// Holds only a view of the text, so the text must outlive the parser. The values it returns own
// their strings and don't depend on it.
class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    JsonValue document()
    {
        JsonValue value = parseValue(0);
        skipSpace();
        if (m_pos != m_text.size())
            fail("trailing characters");
        return value;
    }

private:
    // The outermost value has depth 0, so 65 values inside one another pass and the next level
    // fails, before deep input can exhaust the stack.
    static constexpr int maxDepth = 64;

    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(m_pos));
    }

    void skipSpace()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\n' ||
                                         m_text[m_pos] == '\r' || m_text[m_pos] == '\t'))
            ++m_pos;
    }

    // Moves the cursor past white space but not past the character it returns; the caller advances
    // once it has accepted it. Never returns at the end of the text, so callers may read
    // m_text[m_pos] afterwards.
    char peek()
    {
        skipSpace();
        if (m_pos >= m_text.size())
            fail("unexpected end");
        return m_text[m_pos];
    }

    void expect(char c)
    {
        if (peek() != c)
            fail(std::string("expected '") + c + "'");
        ++m_pos;
    }

    // Leaves the cursor alone on a mismatch, so parseValue() can try one word after another. It
    // doesn't look at what follows the word: in "nullx" the x is left for the caller to reject.
    bool consumeWord(std::string_view word)
    {
        if (m_text.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    JsonValue parseValue(int depth)
    {
        if (depth > maxDepth)
            fail("nesting too deep");
        JsonValue value;
        const char c = peek();
        if (c == '{') {
            value.kind = JsonValue::Kind::Object;
            ++m_pos;
            // The empty object is handled before the loop, since the loop demands a key each time
            // round. That also rejects a trailing comma: after it, parseString() meets the brace
            // instead of a quote.
            if (peek() == '}') {
                ++m_pos;
                return value;
            }
            do {
                // parseString() wants the quote right at the cursor and doesn't skip white space
                // itself.
                skipSpace();
                std::string key = parseString();
                expect(':');
                // When a key occurs twice, the later value replaces the earlier one.
                value.members[std::move(key)] = parseValue(depth + 1);
            } while (consumeComma());
            expect('}');
        } else if (c == '[') {
            value.kind = JsonValue::Kind::Array;
            ++m_pos;
            if (peek() == ']') {
                ++m_pos;
                return value;
            }
            do {
                value.items.push_back(parseValue(depth + 1));
            } while (consumeComma());
            expect(']');
        } else if (c == '"') {
            value.kind = JsonValue::Kind::String;
            value.text = parseString();
        } else if (consumeWord("null")) {
            value.kind = JsonValue::Kind::Null;
        } else if (consumeWord("true")) {
            value.kind = JsonValue::Kind::Bool;
            value.boolean = true;
        } else if (consumeWord("false")) {
            value.kind = JsonValue::Kind::Bool;
        } else {
            // Whatever matched no other branch is tried as a number, so a stray letter ends in
            // parseNumber()'s "unexpected character".
            value.kind = JsonValue::Kind::Number;
            value.text = parseNumber();
        }
        return value;
    }

    bool consumeComma()
    {
        if (peek() != ',')
            return false;
        ++m_pos;
        return true;
    }

    // Takes the longest run of characters that can occur in a number and returns it unconverted,
    // so "1.50" stays "1.50".
    std::string parseNumber()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && std::string_view("+-0123456789.eE").find(m_text[m_pos]) !=
                                            std::string_view::npos)
            ++m_pos;
        if (m_pos == start)
            fail("unexpected character");
        return std::string(m_text.substr(start, m_pos - start));
    }

    unsigned hex4()
    {
        if (m_pos + 4 > m_text.size())
            fail("short \\u escape");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_pos++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                fail("bad \\u escape");
        }
        return v;
    }

    std::string parseString()
    {
        if (m_pos >= m_text.size() || m_text[m_pos] != '"')
            fail("expected a string");
        ++m_pos;
        std::string out;
        while (true) {
            if (m_pos >= m_text.size())
                fail("unterminated string");
            const char c = m_text[m_pos++];
            if (c == '"')
                return out;
            if (c != '\\') {
                // Bytes outside escapes are copied as they stand, so UTF-8 in the text passes
                // through unchanged.
                out.push_back(c);
                continue;
            }
            if (m_pos >= m_text.size())
                fail("unterminated escape");
            const char e = m_text[m_pos++];
            switch (e) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': appendUtf8(out, codePoint()); break;
            default: fail("bad escape");
            }
        }
    }

    // A \u escape, joining a surrogate pair; a lone surrogate becomes U+FFFD, as JSON.stringify
    // would never write one for valid text.
    char32_t codePoint()
    {
        const unsigned first = hex4();
        if (first < 0xD800 || first > 0xDFFF)
            return first;
        if (first <= 0xDBFF && m_text.substr(m_pos, 2) == "\\u") {
            const std::size_t save = m_pos;
            m_pos += 2;
            const unsigned second = hex4();
            if (second >= 0xDC00 && second <= 0xDFFF)
                return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
            m_pos = save;
        }
        return 0xFFFD;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

const JsonValue& JsonValue::at(const std::string& key) const
{
    const auto it = members.find(key);
    if (kind != Kind::Object || it == members.end())
        throw std::runtime_error("JSON: no member \"" + key + "\"");
    // The reference points into this value's map and must not be used after the value is gone.
    return it->second;
}

JsonValue parseJson(std::string_view text)
{
    return Parser(text).document();
}

} // namespace quiz::jet::testing
