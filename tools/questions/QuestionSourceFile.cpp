/*
 * Opens a file of questions, settles its format and lays a row reader over it, with a draw on top
 * when the options ask for one. formatOf picks the format from --from or else from the file's head
 * and extension, and rowsOf turns it into a CSV or a bank reader on the same InputFile. The
 * constructor's initialisers run in the order the header declares the members, so file, format and
 * rows must keep that order there.
 */
#include "QuestionSourceFile.h"

#include "BankRows.h"
#include "CsvRows.h"
#include "DataError.h"
#include "Utf8Path.h"

#include <filesystem>
#include <utility>

namespace quiz::questions {
namespace {

static_assert(InputFile::headSize >= import::sniffLength, "the format is told from the file's first bytes");

const SourceFormat& formatOf(InputFile& file, const SourceOptions& options)
{
    // --from settles the format before the head is looked at, so the Access test below is passed
    // over too.
    if (options.from)
        return sourceFormatOf(*options.from);
    const std::string_view head = file.head();
    // Tested before sniffing, because sniffFormat falls back on the extension and could take an
    // Access file named q.csv for CSV.
    if (startsLikeAccess(head))
        throw DataError(file.path() + ": an Access file, not questions to build from; dump writes its questions "
                                      "as CSV that build reads");
    const auto format = import::sniffFormat(head, platform::utf8Of(platform::pathFromUtf8(file.path()).extension()));
    if (!format)
        throw DataError(file.path() + ": cannot tell which format the questions are in; give --from and one of " +
                        formatNames());
    return sourceFormatOf(*format);
}

std::unique_ptr<QuestionRowSource> rowsOf(InputFile& file, const SourceFormat& format, const SourceOptions& options,
                                          import::ImportedRows::SkipHandler onSkip)
{
    if (format.format == import::Format::Csv)
        return std::make_unique<CsvRows>(file, file.path(), options.encoding);
    return std::make_unique<BankRows>(file, file.path(), format.format, options.encoding, options.import,
                                      std::move(onSkip));
}

} // namespace

QuestionSourceFile::QuestionSourceFile(std::string path, const SourceOptions& options,
                                       import::ImportedRows::SkipHandler onSkip)
    : m_file(std::move(path)), m_format(&formatOf(m_file, options)),
      m_rows(rowsOf(m_file, *m_format, options, std::move(onSkip)))
{
    if (!options.draw)
        return;
    // An empty category means every row, so --pick alone still draws from a CSV file.
    if (m_format->format == import::Format::Csv && !options.draw->category.empty())
        throw DataError(m_file.path() + ": a CSV file has no categories to draw by; --category draws from a bank's "
                                         "categories");
    m_drawn = std::make_unique<DrawnRows>(*m_rows, options.draw->category, options.import.seed);
}

} // namespace quiz::questions
