// libFuzzer target: any bytes read as a question CSV must end in rows or a CsvError that names a
// line of the text. Anything else (a crash, a sanitizer report, another exception, a hang, memory
// past the limits) is a fault.
#include "QuestionCsv.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        quiz::questions::readQuestionCsv(text);
    } catch (const quiz::questions::CsvError& e) {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        if (e.line() < 1 || e.line() > lines || e.column() < 0 || e.message().empty())
            std::abort();
    }
    return 0;
}
