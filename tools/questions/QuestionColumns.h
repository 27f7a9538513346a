#pragma once

#include "QuestionFile.h"
#include "jet/reader/Reader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions {

// Where the game finds a row's data: the five texts by column name, the letter at position 5.
struct QuestionColumns {
    std::array<std::optional<std::size_t>, textColumnNames.size()> texts;   // positions in a row, nullopt when missing
    bool hasLetter = false;
};

QuestionColumns locateQuestionColumns(const std::vector<jet::Column>& columns);

// The table's name as the file spells it; nullopt when the file has no such table.
std::optional<std::string> findTable(const jet::Database& db, std::string_view name);

// "Questions, Answers": the file's tables, for messages that say what is there instead.
std::string tableList(const jet::Database& db);

} // namespace quiz::questions
