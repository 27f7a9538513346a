#pragma once

#include "Call.h"

#include <ostream>

namespace quiz::questions {

// use SOURCE: builds the file as build does and puts it where this player's game plays it,
// as PlayerFiles says; nothing changes when build refuses. use --shipped: the shipped questions
// play again. Both say where the questions are and which set the next game plays.
Status runUse(const Call& call, std::ostream& out, std::ostream& err);

} // namespace quiz::questions
