/*
 * Supplies a sound question table for tests to damage and a folder of their own to write it in.
 */
#include "QuestionFixture.h"

#include <random>
#include <stdexcept>

namespace quiz::questions::testing {

jet::TableContent questionTable(int rows)
{
    jet::TableContent table{"Questions", {{"Question"}, {"A"}, {"B"}, {"C"}, {"D"}, {"Answer"}}, {}};
    // Texts count from 1 and letters repeat every four rows: i = 4 gives "Question 5?", "A5" to
    // "D5" and the letter A.
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i + 1);
        table.rows.push_back({"Question " + n + "?", "A" + n, "B" + n, "C" + n, "D" + n,
                              std::string(1, static_cast<char>('A' + i % 4))});
    }
    return table;
}

TempDir::TempDir()
{
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("quiz-questions-" + std::to_string(seed()));
        // False means the name is already taken, so another number is drawn; other failures throw.
        if (std::filesystem::create_directory(candidate)) {
            m_path = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

TempDir::~TempDir()
{
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace quiz::questions::testing
