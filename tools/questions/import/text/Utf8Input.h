#pragma once

#include "ImportedQuestion.h"

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>

namespace quiz::questions::import {

// A source file's bytes as UTF-8 text, read a buffer at a time in front of a text-format reader.
// A leading UTF-8 byte-order mark is dropped. With Encoding::Utf8 the bytes pass unchanged once
// checked; with Encoding::Latin1 each byte becomes its character. Throws SourceError, with the
// line and column, at the first byte that is not UTF-8 and at a NUL byte.
class Utf8Input : public std::streambuf {
public:
    Utf8Input(std::streambuf& source, Encoding encoding);

    static constexpr std::size_t chunkSize = 64 * 1024;

protected:
    int_type underflow() override;

private:
    std::size_t readChunk();
    std::size_t startOfText(std::size_t size);
    char* checkUtf8(std::size_t from, std::size_t size, bool last);
    char* convertLatin1(std::size_t from, std::size_t size);
    void advance(unsigned char c);
    [[noreturn]] void refuse(std::string message) const;

    std::streambuf& m_source;
    Encoding m_encoding;
    bool m_started = false;
    bool m_ended = false;
    // Raw bytes; a character cut by the end of one read waits at the front for the rest.
    std::array<char, chunkSize + 4> m_raw{};
    std::size_t m_carryFrom = 0;
    std::size_t m_carrySize = 0;
    std::array<char, 2 * chunkSize> m_converted{};   // Latin-1 doubles at most
    int m_line = 1;
    int m_column = 1;   // of the next character, counted in characters
};

} // namespace quiz::questions::import
