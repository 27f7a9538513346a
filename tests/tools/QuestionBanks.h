#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

// Made-up banks in each format the question tool imports, for the tests that run it: question n
// asks "Question n?", its right answer "right n" written first, so that where the shuffle put it
// can be checked in the built file.
namespace quiz::questions::banks {

struct MadeQuestion {
    std::string stem;
    std::string right;
    std::array<std::string, 3> wrong;
    std::string category = "General";   // written by the formats that tell one
    std::string difficulty = "easy";
};

// Questions 1 to `count`; `edit(n, question)` may change one before it is written.
std::vector<MadeQuestion> madeQuestions(int count, const std::function<void(int, MadeQuestion&)>& edit = {});

std::string moodleXml(const std::vector<MadeQuestion>& questions);
// One question a line, a blank line after each: question n starts on line 2n - 1.
std::string gift(const std::vector<MadeQuestion>& questions);
std::string aiken(const std::vector<MadeQuestion>& questions);
std::string openTrivia(const std::vector<MadeQuestion>& questions);
// An entry for each question, its stem the word and its right answer the translation; the wrong
// answers are the reader's to choose, from the other entries.
std::string kvtml(const std::vector<MadeQuestion>& questions);

} // namespace quiz::questions::banks
