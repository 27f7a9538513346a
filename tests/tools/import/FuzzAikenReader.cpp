// libFuzzer target: any bytes, read as UTF-8 and as Latin-1 through Utf8Input as the tool reads
// them, must end in Aiken questions or a SourceError that names a line of the text; a crash, a
// sanitizer report, another exception, a hang or memory past the limits is a fault.
#include "AikenReader.h"
#include "FuzzChecks.h"
#include "Utf8Input.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quiz::questions::import;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Latin1}) {
        fuzz::ReaderChecks checks(text);
        std::stringbuf raw(text);
        const auto in = std::make_unique<Utf8Input>(raw, encoding);
        try {
            AikenReader reader(*in);
            while (const auto question = reader.next())
                checks.question(*question);
        } catch (const SourceError& e) {
            checks.refusal(e);
        }
    }
    return 0;
}
