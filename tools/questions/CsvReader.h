#pragma once

#include "DataError.h"

#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions {

// A fault in CSV text at a line (from 1) and, where it can be pinned down, a column counted in
// characters (from 1; 0 when the whole line is meant).
class CsvError : public DataError {
public:
    CsvError(int line, int column, std::string message);
    int line() const { return m_line; }
    int column() const { return m_column; }
    const std::string& message() const { return m_message; }

private:
    int m_line;
    int m_column;
    std::string m_message;
};

// What a file separated by tabs is told, wherever the tabs give it away.
constexpr std::string_view notTabsHint = "separate the fields with commas or semicolons, not tabs";

struct CsvRecord {
    int line;                          // the line the record starts on, from 1
    std::vector<std::string> fields;
};

// Splits CSV text as spreadsheets export it, one record at a time: UTF-8 with or without a
// byte-order mark; fields separated by commas or by semicolons, whichever the first line uses
// outside quotes; RFC 4180 quoting; CR LF or LF line ends (kept as written inside quoted fields).
// Blank lines are skipped. Throws CsvError for malformed text, a NUL byte among it.
class CsvReader {
public:
    explicit CsvReader(std::streambuf& in);

    std::optional<CsvRecord> next();
    char separator() const { return m_separator; }

private:
    int peek();
    int take();
    bool refill();
    void detectSeparator();
    std::string plainField();
    std::string quotedField();
    void checkUtf8(const std::string& field, int firstLine) const;
    [[noreturn]] void refuseLoneCarriageReturn() const;
    [[noreturn]] void refuseNul(const std::string& before) const;

    std::streambuf& m_in;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;    // the next byte in m_buffer
    std::size_t m_end = 0;    // the end of what m_buffer holds
    char m_separator = ',';
    int m_line = 1;
    int m_column = 1;
};

} // namespace quiz::questions
