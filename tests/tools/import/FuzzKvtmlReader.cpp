// libFuzzer target: any bytes read as KVTML, as UTF-8 and as Latin-1, must end in questions at
// lines of the text, each with three wrong answers that differ from the right one and each other
// ignoring case, or skipped for too few; or in a SourceError naming a line. Anything else is a
// fault.
#include "CaselessKey.h"
#include "FuzzInput.h"
#include "KvtmlReader.h"

#include <cstdint>
#include <set>

using namespace quiz::questions::import;

namespace {

void checkAnswers(const SourceQuestion& question)
{
    if (question.skip) {
        if (question.answers.size() != 1)
            std::abort();
        return;
    }
    std::set<std::string> keys;
    for (const SourceAnswer& answer : question.answers)
        keys.insert(caselessKey(answer.text.text));
    if (question.answers.size() != 4 || keys.size() != 4 || question.answers[0].fraction != 100)
        std::abort();
    for (std::size_t i = 1; i < 4; ++i)
        if (caselessKey(question.answers[i].text.text).empty() || question.answers[i].fraction != 0)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readEveryWay<KvtmlReader>(std::string(reinterpret_cast<const char*>(data), size), checkAnswers);
    return 0;
}
