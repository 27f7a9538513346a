#include "QuestionFileWriter.h"

#include "SourceDateEpoch.h"

#include "QuestionFile.h"
#include "jet/Error.h"
#include "jet/Utf8.h"
#include "jet/writer/Writer.h"

#include <string>

namespace quiz::questions {
namespace {

// Thrown by the row source at the end of rows a player would meet faults in: the file is abandoned.
struct FaultsFound {};

// The writer's refusal in the author's terms: where the row came from, the column as the source
// names it.
UnstorableText unstorable(const jet::UnstorableCharacter& refusal, const CheckedQuestionRows& rows)
{
    std::string character;
    jet::appendUtf8(character, refusal.character());
    return UnstorableText(rows.placeOf(refusal.row()),
                          "the text in " + rows.columnName(refusal.column()) + " holds \"" + character + "\" (" +
                              jet::codePointName(refusal.character()) +
                              "), which Jet 3 cannot store; build with --format jet4");
}

} // namespace

jet::TableShape questionTableShape()
{
    jet::TableShape shape{std::string(questionTableName), {}};
    for (const auto name : questionColumnNames)
        shape.columns.push_back({std::string(name), static_cast<int>(maxTextLength)});
    return shape;
}

bool writeQuestionFile(const std::filesystem::path& target, CheckedQuestionRows& rows, jet::Version format,
                       bool despiteFaults)
{
    try {
        jet::writeDatabase(
            target, questionTableShape(),
            [&] {
                const jet::TextRow* row = rows.next();
                if (!row && rows.faultCount() > 0 && !despiteFaults)
                    throw FaultsFound{};
                return row;
            },
            format, sourceDateEpoch());
    } catch (const FaultsFound&) {
        return false;
    } catch (const jet::UnstorableCharacter& refusal) {
        throw unstorable(refusal, rows);
    }
    return true;
}

} // namespace quiz::questions
