#pragma once

#include "ImportedQuestion.h"
#include "jet/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace quiz::questions::import::fuzz {

// What every reader owes any input, checked by the fuzz targets: questions numbered from 1 in
// order, each on a line of the text, with UTF-8 texts; a refusal at a line of the text, with a
// message in UTF-8. Anything else aborts, so that libFuzzer reports it.
class ReaderChecks {
public:
    explicit ReaderChecks(std::string_view text) : m_lines(std::count(text.begin(), text.end(), '\n') + 1) {}

    void question(const SourceQuestion& q)
    {
        if (q.number != ++m_number || q.line < 1 || q.line > m_lines || !utf8(q.stem.text) || !utf8(q.category))
            std::abort();
        for (const SourceAnswer& a : q.answers)
            if (!utf8(a.text.text))
                std::abort();
    }

    void refusal(const SourceError& e) const
    {
        if (e.line() < 1 || e.line() > m_lines || e.column() < 0 || e.message().empty() || !utf8(e.message()))
            std::abort();
    }

private:
    static bool utf8(std::string_view s) { return !jet::firstInvalidUtf8(s); }

    long m_lines;
    std::size_t m_number = 0;
};

} // namespace quiz::questions::import::fuzz
