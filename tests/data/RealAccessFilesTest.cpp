#include "QuestionStore.h"

#include "AccessSamples.h"
#include "DataError.h"
#include "Printers.h"
#include "TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace quiz {
namespace {

namespace fs = std::filesystem;
using test::TemporaryFolder;
using testing::HasSubstr;

// A copy of one of the files Access itself wrote, so that nothing here can touch the originals.
class AccessFile {
public:
    explicit AccessFile(const std::string& name) : m_path(m_folder / name)
    {
        fs::copy_file(test::accessSampleFolder() / name, m_path);
        fs::permissions(m_path, fs::perms::owner_read | fs::perms::owner_write);
    }
    const fs::path& path() const { return m_path; }

private:
    TemporaryFolder m_folder;
    fs::path m_path;
};

class RealAccessFiles : public test::AccessSampleTest<> {};

void openStore(QuestionStore& store, const AccessFile& file, const std::string& table)
{
    store.setDatabaseName(file.path());
    store.setRecordSource(table);
    store.open();
}

// Guards against a cursor that works only on files we wrote ourselves: Table1 of a Jet 3 file
// walked forward past its end, with its columns A to D bound by name.
TEST_F(RealAccessFiles, WalksTable1AndItsDoubleIsNoLetter)
{
    const AccessFile file("testV1997.mdb");
    QuestionStore store;
    openStore(store, file, "Table1");

    EXPECT_EQ(store.boundTexts(), (BoundTexts{"", "a", "b", "0", "0"}));
    EXPECT_EQ(store.storedLetter().kind, jet::Value::Kind::Number);
    store.MoveNext();
    EXPECT_EQ(store.boundTexts(), (BoundTexts{"", "abcdefg", "hijklmnop", "2", "222"}));
    const jet::Value letter = store.storedLetter();
    EXPECT_EQ(letter.kind, jet::Value::Kind::Number);
    EXPECT_DOUBLE_EQ(letter.number, 444.555);
    EXPECT_EQ(letter.text, "444.555");   // what the wrong-answer message quotes
    for (const char* button : {"A", "B", "C", "D"})
        EXPECT_NE(letter, jet::Value::ofText(button));
    store.MoveNext();
    EXPECT_FALSE(store.hasCurrentRow());
}

// Guards against deleted rows coming back in a Jet 4 file, and against the names "a" and "b"
// not binding to the labels A and B, as Jet compares names without case.
TEST_F(RealAccessFiles, WalksLiveRowsOfAJet4TableBackAndForth)
{
    const AccessFile file("delTestV2000.mdb");
    QuestionStore store;
    openStore(store, file, "Table");

    EXPECT_EQ(store.boundTexts(), (BoundTexts{"", "z", "y", "", ""}));
    store.Move(1);
    EXPECT_EQ(store.boundTexts(), (BoundTexts{"", "v", "u", "", ""}));
    EXPECT_THROW(store.storedLetter(), DataError);   // two columns: no position 5
    store.Move(-1);
    EXPECT_EQ(store.boundTexts().a, "z");
    store.Move(2);
    EXPECT_FALSE(store.hasCurrentRow());
}

// Guards against a database without the question table opening as if it had one.
TEST_F(RealAccessFiles, DatabaseWithoutQuestionsNamesTheTable)
{
    const AccessFile file("nwind.mdb");
    QuestionStore store;
    try {
        openStore(store, file, "Questions");
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("'Questions'"));
    }
    EXPECT_FALSE(store.hasCurrentRow());
}

} // namespace
} // namespace quiz
