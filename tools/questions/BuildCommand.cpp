/*
 * Builds a question database from a source file and reports the result. Rows are pulled from the
 * source through a checking layer straight into the writer, so a text that Jet 3 cannot store
 * comes to light only midway. The build then starts over once as Jet 4, with source and rows
 * opened afresh. Skips, faults and the row report go to `err`, the counts to `out`, and the
 * returned status tells whether the file was written.
 */
#include "BuildCommand.h"

#include "CheckedQuestionRows.h"
#include "DataError.h"
#include "OutputPath.h"
#include "QuestionFileWriter.h"
#include "QuestionSourceFile.h"
#include "RowReport.h"
#include "SkipPrinter.h"
#include "SourceOptions.h"
#include "Utf8Path.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quiz::questions {
namespace {

// nullopt when --format is not given: then Jet 3, or Jet 4 when a text needs it.
std::optional<jet::Version> formatOf(const Call& call)
{
    const std::optional<std::string> format = call.value("--format");
    if (!format)
        return std::nullopt;
    if (*format == "jet3")
        return jet::Version::Jet3;
    if (*format == "jet4")
        return jet::Version::Jet4;
    // The match is exact: "Jet4" or an empty value ends here too.
    throw UsageError{"--format takes jet3 or jet4, not " + *format};
}

// The source read from its start, and its rows on their way to the writer; opened again when the
// build starts over.
class SourceReading {
public:
    SourceReading(const std::string& path, const SourceOptions& options, SkipPrinter& skips)
        : m_path(path), m_options(options), m_skips(skips)
    {
        open();
    }

    void readAgain()
    {
        // The rows are built on the source's rows, so they go before it. References got earlier
        // from source() or rows() are dead after this.
        m_rows.reset();
        m_source.reset();
        m_skips.readAgain();
        open();
    }

    const QuestionSourceFile& source() const { return *m_source; }
    CheckedQuestionRows& rows() { return *m_rows; }

private:
    void open()
    {
        // The handler captures `this`, so the object must stay where it was built while the source
        // lives.
        m_source.emplace(m_path, m_options, [this](const import::QuestionSkip& skip) { m_skips.print(skip); });
        m_rows.emplace(m_source->rows());
    }

    const std::string& m_path;
    const SourceOptions& m_options;
    SkipPrinter& m_skips;
    std::optional<QuestionSourceFile> m_source;
    std::optional<CheckedQuestionRows> m_rows;
};

} // namespace

Status runBuild(const Call& call, std::ostream& out, std::ostream& err)
{
    return buildQuestionFile(call, call.operands[0], platform::pathFromUtf8(call.operands[1]), out, err);
}

Status buildQuestionFile(const Call& call, const std::string& sourcePath, const std::filesystem::path& output,
                         std::ostream& out, std::ostream& err)
{
    const std::optional<jet::Version> givenFormat = formatOf(call);
    const SourceOptions options = sourceOptionsOf(call);
    const bool allowFaults = call.has("--allow-faults");
    const std::string dbPath = platform::utf8Of(output);
    // The comparison and the writing both use this resolved target; messages keep the path as the
    // user gave it.
    const std::filesystem::path target = replaceableTarget(output);
    SkipPrinter skips(err, sourcePath);
    SourceReading reading(sourcePath, options, skips);
    std::error_code ignored;   // a target that does not exist yet is no input
    // Runs before the writer touches the target, which would otherwise replace its own input. On
    // an error equivalent() returns false, and the build goes on.
    if (std::filesystem::equivalent(platform::pathFromUtf8(sourcePath), target, ignored))
        throw DataError(dbPath + ": not written: it is the " + std::string(reading.source().format().title) +
                        " file being read");

    jet::Version format = givenFormat.value_or(jet::Version::Jet3);
    std::optional<std::string> firstNeedingJet4;
    bool written = false;
    try {
        written = writeQuestionFile(target, reading.rows(), format, allowFaults);
    } catch (const UnstorableText& refusal) {
        // The writer streams, so the file is begun again as Jet 4, the source read again from its start.
        if (givenFormat || !reading.source().rereadable())
            throw;
        firstNeedingJet4 = refusal.place();
        format = jet::Version::Jet4;
        reading.readAgain();
        // A refusal thrown here leaves the function, since a handler does not catch what its own
        // body throws: there is no third attempt.
        written = writeQuestionFile(target, reading.rows(), format, allowFaults);
    }
    // Fetched only now because readAgain() replaces the object.
    CheckedQuestionRows& rows = reading.rows();
    printRowReport(rows, reading.source(), allowFaults, err);
    if (const DrawnRows* drawn = reading.source().drawn())
        out << sourcePath << ": " << rows.rowCount() << " of " << drawn->takeableCount() << " questions"
            << (options.draw->category.empty() ? "" : " in categories containing \"" + options.draw->category + "\"")
            << " drawn with --seed " << options.import.seed << '\n';
    if (!written) {
        const std::size_t faults = rows.faultCount();
        err << sourcePath << ": " << faults << (faults == 1 ? " fault" : " faults") << " a player would meet; "
            << dbPath << " not written (--allow-faults writes it anyway)\n";
        return Status::Faults;
    }
    // The reason appears only after a switch: --format jet4 gives "(Jet 4)", a switched build
    // "(Jet 4: chosen for text ...)" with the place of the first refusal.
    out << dbPath << ": " << rows.rowCount() << (rows.rowCount() == 1 ? " question" : " questions") << " written ("
        << (format == jet::Version::Jet3 ? "Jet 3" : "Jet 4")
        << (firstNeedingJet4 ? ": chosen for text Jet 3 cannot store, first at " + *firstNeedingJet4 : "") << ")\n";
    return Status::Ok;
}

} // namespace quiz::questions
