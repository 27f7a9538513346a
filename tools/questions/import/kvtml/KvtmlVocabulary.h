#pragma once

#include "ImportedQuestion.h"

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

namespace quiz::questions::import {

// One entry of a vocabulary file: a word and its translation (columns 0 and 1), trimmed.
struct KvtmlEntry {
    int line = 0;               // where the entry starts
    std::string word;           // column 0
    std::string translation;    // column 1; "" when the entry has none
    std::size_t lesson = 0;     // index into KvtmlVocabulary::lessons
};

// What a KDE vocabulary file (KVTML 1 or 2) holds that questions are made of.
struct KvtmlVocabulary {
    std::string translationColumn;      // the name of column 1, "" when the file names none
    std::vector<std::string> lessons;   // names; lessons[0] holds the entries in no lesson, and is ""
    std::vector<KvtmlEntry> entries;    // in file order
};

// Reads the whole file. A lesson nested in another is named by its path, "Unit 1/Animals"; an
// entry that several lessons list belongs to the first. Throws SourceError naming the line for a
// file that is no KVTML, is not well formed, or gives two entries one id.
KvtmlVocabulary readKvtmlVocabulary(std::streambuf& bytes, Encoding encoding);

} // namespace quiz::questions::import
