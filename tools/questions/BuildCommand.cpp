#include "BuildCommand.h"

#include "CheckedQuestionRows.h"
#include "DataError.h"
#include "InputFile.h"
#include "OutputPath.h"
#include "QuestionFileWriter.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quiz::questions {
namespace {

jet::Version formatOf(const Call& call)
{
    const std::optional<std::string> format = call.value("--format");
    if (!format || *format == "jet3")
        return jet::Version::Jet3;
    if (*format == "jet4")
        return jet::Version::Jet4;
    throw UsageError{"--format takes jet3 or jet4, not " + *format};
}

} // namespace

Status runBuild(const Call& call, std::ostream& out, std::ostream& err)
{
    return buildQuestionFile(call, call.operands[0], call.operands[1], out, err);
}

Status buildQuestionFile(const Call& call, const std::string& csvPath, const std::filesystem::path& output,
                         std::ostream& out, std::ostream& err)
{
    const jet::Version format = formatOf(call);
    const bool allowFaults = call.has("--allow-faults");
    const std::string dbPath = output.string();
    const std::filesystem::path target = replaceableTarget(dbPath);
    InputFile file(csvPath);
    std::error_code ignored;   // a target that does not exist yet is no input
    if (std::filesystem::equivalent(csvPath, target, ignored))
        throw DataError(dbPath + ": not written: it is the CSV file being read");

    std::optional<CheckedQuestionRows> rows;
    bool written = false;
    try {
        rows.emplace(file);
        written = writeQuestionFile(target, *rows, format, allowFaults);
    } catch (const CsvError& e) {
        throw DataError(csvPlace(csvPath, e.line(), e.column()) + ' ' + e.message());
    }
    for (const std::string& finding : rows->findings(csvPath, allowFaults))
        err << finding << '\n';
    if (!written) {
        const std::size_t faults = rows->faultCount();
        err << csvPath << ": " << faults << (faults == 1 ? " fault" : " faults") << " a player would meet; "
            << dbPath << " not written (--allow-faults writes it anyway)\n";
        return Status::Faults;
    }
    out << dbPath << ": " << rows->rowCount() << (rows->rowCount() == 1 ? " question" : " questions")
        << " written (" << (format == jet::Version::Jet3 ? "Jet 3" : "Jet 4") << ")\n";
    return Status::Ok;
}

} // namespace quiz::questions
