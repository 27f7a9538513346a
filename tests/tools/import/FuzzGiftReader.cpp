// libFuzzer target: any bytes read as GIFT must end in questions or a SourceError that names a
// line of the text. Anything else (a crash, a sanitizer report, another exception, a hang, memory
// past the limits) is a fault.
#include "GiftReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    std::stringbuf in(text);
    quiz::questions::import::GiftReader reader(in);
    std::size_t count = 0;
    try {
        while (const auto question = reader.next()) {
            if (question->number != ++count || question->line < 1 || question->line > lines)
                std::abort();
        }
    } catch (const quiz::questions::import::SourceError& e) {
        if (e.line() < 1 || e.line() > lines || e.column() < 0 || e.message().empty())
            std::abort();
    }
    return 0;
}
