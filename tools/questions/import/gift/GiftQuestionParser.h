#pragma once

#include "GiftBlock.h"
#include "ImportedQuestion.h"

namespace quiz::questions::import {

// Reads one question of a GIFT file (the grammar is in GiftReader.h) into its line, stem,
// answers and, for a kind the game cannot take, the reason it is skipped. Throws SourceError at
// the first character that does not fit the grammar.
SourceQuestion parseGiftQuestion(const GiftBlock& block);

} // namespace quiz::questions::import
