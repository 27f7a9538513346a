#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions {

struct CsvRecord {
    int line;                          // the line the record starts on, from 1
    std::vector<std::string> fields;   // a blank line is one empty field
};

// Splits CSV text as spreadsheets export it: UTF-8 with or without a byte-order mark, RFC 4180
// quoting, CR LF or LF line ends (kept as written inside quoted fields). Blank lines at the end
// of the text are dropped. Throws quiz::DataError "line N: ..." for malformed text.
std::vector<CsvRecord> readCsv(std::string_view text);

} // namespace quiz::questions
