// libFuzzer target: any bytes read as Open Trivia JSON must end in questions or a SourceError that
// names a line of the text; a crash, a sanitizer report, another exception, a hang or memory past
// the limits is a fault.
#include "FuzzChecks.h"
#include "OpenTriviaReader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quiz::questions::import;
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::ReaderChecks checks(text);
    std::stringbuf in(text);
    try {
        OpenTriviaReader reader(in);
        while (const auto question = reader.next())
            checks.question(*question);
    } catch (const SourceError& e) {
        checks.refusal(e);
    }
    return 0;
}
