#pragma once

#include "CheckedQuestionRows.h"
#include "DataError.h"
#include "jet/Format.h"
#include "jet/writer/TableContent.h"

#include <filesystem>
#include <string>
#include <utility>

namespace quiz::questions {

// The table a question file holds: "Questions", with questionColumnNames as its text columns.
jet::TableShape questionTableShape();

// A text the format cannot store, in the author's terms: "q.csv:3: the text in column D (C) holds
// ..., which Jet 3 cannot store; ...", with the place of its row apart, "q.csv:3:".
class UnstorableText : public DataError {
public:
    UnstorableText(std::string place, const std::string& message)
        : DataError(place + ' ' + message), m_place(std::move(place))
    {
    }
    const std::string& place() const { return m_place; }

private:
    std::string m_place;
};

// Writes the rows as the question file `target` in `format`, replacing it only when all went well.
// False, and nothing written, when a player would meet faults and `despiteFaults` is not set.
// Throws what the rows throw, UnstorableText, and jet::Error when the file cannot be written.
bool writeQuestionFile(const std::filesystem::path& target, CheckedQuestionRows& rows, jet::Version format,
                       bool despiteFaults);

} // namespace quiz::questions
