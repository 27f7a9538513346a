#pragma once

#include "ImportedQuestion.h"
#include "KvtmlVocabulary.h"

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <unordered_map>
#include <vector>

namespace quiz::questions::import {

// Makes a question of each entry of a KDE vocabulary file (KVTML 1 or 2): "Capital of: Alabama"
// when the file names its columns, else the word alone; the translation is the right answer, and
// three other entries' translations from the same lesson, all different ignoring case, chosen
// reproducibly from the entry, are the wrong ones. The first next() reads the whole file, since
// every entry may lend its translation to the others.
class KvtmlReader final : public QuestionSource {
public:
    KvtmlReader(std::streambuf& bytes, Encoding encoding);

    std::optional<SourceQuestion> next() override;

private:
    // A lesson's translations, each spelling once (its first), for the wrong answers.
    struct AnswerPool {
        std::vector<std::string> answers;
        std::unordered_map<std::string, std::size_t> byKey;
    };

    void load();
    SourceQuestion questionOf(const KvtmlEntry& entry, std::optional<std::size_t> own) const;

    std::streambuf& m_bytes;
    Encoding m_encoding;
    std::optional<KvtmlVocabulary> m_words;
    std::vector<AnswerPool> m_pools;                     // one for each lesson
    std::vector<std::optional<std::size_t>> m_ownAnswer; // each entry's translation in its pool
    std::size_t m_next = 0;
};

} // namespace quiz::questions::import
