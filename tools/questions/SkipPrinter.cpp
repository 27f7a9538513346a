#include "SkipPrinter.h"

namespace quiz::questions {

void SkipPrinter::print(const import::QuestionSkip& skip)
{
    if (++m_met <= m_printed)
        return;
    m_out << import::skipLine(m_path, skip) + '\n';   // one write on an unbuffered stream
    m_printed = m_met;
}

} // namespace quiz::questions
