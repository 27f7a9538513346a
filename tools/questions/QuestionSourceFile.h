#pragma once

#include "DrawnRows.h"
#include "ImportedRows.h"
#include "InputFile.h"
#include "QuestionRowSource.h"
#include "SourceFormats.h"
#include "SourceOptions.h"

#include <memory>
#include <string>

namespace quiz::questions {

// A CSV file or a question bank opened for build or check, its format given by --from or told by
// its first bytes and its name, its rows behind one interface. Throws quiz::DataError naming the
// file when it cannot be read, is an Access file, its format cannot be told, or it is a CSV file to
// draw by category.
class QuestionSourceFile {
public:
    QuestionSourceFile(std::string path, const SourceOptions& options, import::ImportedRows::SkipHandler onSkip);

    const std::string& path() const { return m_file.path(); }
    const SourceFormat& format() const { return *m_format; }
    // The rows to build from: all the file's, or the game drawn from them.
    QuestionRowSource& rows() { return m_drawn ? *m_drawn : *m_rows; }
    const QuestionRowSource& rows() const { return m_drawn ? *m_drawn : *m_rows; }
    // The draw, when the options ask for one.
    const DrawnRows* drawn() const { return m_drawn.get(); }
    // It can be opened and read again from the start.
    bool rereadable() const { return m_file.rereadable(); }

private:
    InputFile m_file;
    const SourceFormat* m_format;
    std::unique_ptr<QuestionRowSource> m_rows;
    std::unique_ptr<DrawnRows> m_drawn;
};

} // namespace quiz::questions
