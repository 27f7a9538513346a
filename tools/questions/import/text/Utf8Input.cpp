/*
 * Serves a stream buffer one checked or converted chunk at a time. Each underflow reads raw bytes
 * behind any carried ones, looks for a byte-order mark on the first read only, then exposes either
 * the raw buffer itself or the Latin-1 conversion. Line and column advance with each accepted
 * character, so a refusal names the spot where scanning stopped.
 */
#include "Utf8Input.h"

#include "jet/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace quiz::questions::import {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// How many bytes the sequence a lead byte starts takes; 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead)
{
    // C0, C1 and F5 to FF start no UTF-8 sequence and give 0, as do continuation bytes, so none of
    // them is ever carried over.
    return lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
}

std::string byteName(unsigned char c)
{
    char name[8];
    std::snprintf(name, sizeof name, "0x%02X", c);
    return name;
}

} // namespace

Utf8Input::Utf8Input(std::streambuf& source, Encoding encoding) : m_source(source), m_encoding(encoding) {}

Utf8Input::int_type Utf8Input::underflow()
{
    // A chunk can yield no text, when it holds just a byte-order mark or the first bytes of a cut
    // character. Returning then would signal the end too early, so reading goes on.
    while (!m_ended) {
        const std::size_t size = readChunk();
        const std::size_t from = m_started ? 0 : startOfText(size);
        m_started = true;
        char* const begin = m_encoding == Encoding::Latin1 ? m_converted.data() : m_raw.data() + from;
        char* const end = m_encoding == Encoding::Latin1 ? convertLatin1(from, size) : checkUtf8(from, size, m_ended);
        if (begin != end) {
            setg(begin, begin, end);
            return traits_type::to_int_type(*begin);
        }
    }
    return traits_type::eof();
}

std::size_t Utf8Input::readChunk()
{
    // The carried bytes, three at most, move to the front before the read lands behind them; the
    // room beyond chunkSize in m_raw is for these.
    std::memmove(m_raw.data(), m_raw.data() + m_carryFrom, m_carrySize);
    const std::streamsize got = m_source.sgetn(m_raw.data() + m_carrySize, chunkSize);
    const std::size_t size = m_carrySize + static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
    m_carrySize = 0;
    // Only a read that gives nothing marks the end, not a short one. The bytes carried into that
    // last pass are then checked with nothing left to complete them.
    m_ended = got <= 0;
    return size;
}

std::size_t Utf8Input::startOfText(std::size_t size)
{
    const std::string_view start(m_raw.data(), size);
    if (start.starts_with(byteOrderMark)) {
        if (m_encoding == Encoding::Latin1)
            refuse("the file starts with a UTF-8 byte-order mark, so it is UTF-8 text; leave out --encoding latin1");
        return byteOrderMark.size();
    }
    // The UTF-8 check would refuse these bytes anyway; testing here gives a message that names the
    // real encoding.
    if (m_encoding == Encoding::Utf8 && (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")))
        refuse("the file is UTF-16 text; save it as UTF-8");
    return 0;
}

char* Utf8Input::checkUtf8(std::size_t from, std::size_t size, bool last)
{
    const std::string_view bytes(m_raw.data(), size);
    std::size_t pos = from;
    while (pos < size) {
        const auto c = static_cast<unsigned char>(bytes[pos]);
        if (c < 0x80) {
            advance(c);
            ++pos;
            continue;
        }
        std::size_t next = pos;
        if (jet::nextUtf8CodePoint(bytes, next)) {
            ++m_column;
            pos = next;
            continue;
        }
        // With E2 82 at the end of a chunk, 2 is less than 3, so both bytes wait and an AC in the
        // next read completes the euro sign. The column has not moved yet, so a later refusal
        // still points at the lead byte.
        if (!last && size - pos < sequenceLength(c)) {   // the rest of it comes with the next read
            m_carryFrom = pos;
            m_carrySize = size - pos;
            break;
        }
        refuse("the file is not UTF-8: byte " + byteName(c) +
               " here is not part of a UTF-8 character; if the file is Latin-1, give --encoding latin1");
    }
    return m_raw.data() + pos;
}

char* Utf8Input::convertLatin1(std::size_t from, std::size_t size)
{
    // Nothing is carried in this mode, so size never exceeds chunkSize and two bytes for each
    // input byte always fit.
    char* out = m_converted.data();
    for (std::size_t pos = from; pos < size; ++pos) {
        const auto c = static_cast<unsigned char>(m_raw[pos]);
        if (c < 0x80) {
            advance(c);
            *out++ = static_cast<char>(c);
        } else {
            // E9 becomes C3 A9: its top two bits go into the first byte, its low six into the
            // second.
            ++m_column;
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void Utf8Input::advance(unsigned char c)
{
    if (c == 0)
        refuse("a NUL byte; text holds none, so the file is damaged or not text");
    if (c == '\n') {
        ++m_line;
        m_column = 1;
    } else {
        ++m_column;
    }
}

void Utf8Input::refuse(std::string message) const
{
    throw SourceError(m_line, m_column, std::move(message));
}

} // namespace quiz::questions::import
