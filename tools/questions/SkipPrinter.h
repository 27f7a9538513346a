#pragma once

#include "QuestionSkip.h"

#include <cstddef>
#include <ostream>
#include <string>

namespace quiz::questions {

// Prints each question an import skips as one line, "bank.xml:12: skipped: ...", as it is met.
// A build that reads its bank again (to write Jet 4 after all) meets the same skips again, in the
// same order: readAgain() says so, and none is printed twice.
class SkipPrinter {
public:
    SkipPrinter(std::ostream& out, std::string path) : m_out(out), m_path(std::move(path)) {}

    void print(const import::QuestionSkip& skip);
    void readAgain() { m_met = 0; }

private:
    std::ostream& m_out;
    std::string m_path;
    std::size_t m_met = 0;       // in this reading
    std::size_t m_printed = 0;   // in any
};

} // namespace quiz::questions
