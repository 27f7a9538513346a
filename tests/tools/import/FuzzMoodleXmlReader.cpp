// libFuzzer target: any bytes read as Moodle XML, as UTF-8 and as Latin-1, must end in questions
// numbered in file order at lines of the text, or in a SourceError naming a line. Anything else
// (a crash, a sanitizer report, another exception, a hang, memory past the limits) is a fault.
#include "FuzzInput.h"
#include "MoodleXmlReader.h"

#include <cstdint>
#include <sstream>
#include <string>

using namespace quiz::questions::import;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Latin1}) {
        std::stringbuf buffer(bytes);
        MoodleXmlReader reader(buffer, encoding);
        std::size_t count = 0;
        int lastLine = 1;
        try {
            while (const std::optional<SourceQuestion> question = reader.next()) {
                checkPlace(*question, ++count, lastLine, bytes);
                lastLine = question->line;
            }
        } catch (const SourceError& e) {
            checkRefusal(e, bytes);
        }
    }
    return 0;
}
