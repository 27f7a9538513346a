// libFuzzer target: any bytes read as Moodle XML, as UTF-8 and as Latin-1, must end in questions
// numbered in file order at lines of the text, or in a SourceError naming a line. Anything else
// (a crash, a sanitizer report, another exception, a hang, memory past the limits) is a fault.
#include "FuzzInput.h"
#include "MoodleXmlReader.h"

#include <cstdint>

using namespace quiz::questions::import;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readEveryWay<MoodleXmlReader>(std::string(reinterpret_cast<const char*>(data), size), [](const SourceQuestion&) {});
    return 0;
}
