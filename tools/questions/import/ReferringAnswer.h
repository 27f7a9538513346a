#pragma once

#include <string_view>

namespace quiz::questions::import {

// Whether an answer speaks of the others ("all of the above", "ninguna de las anteriores",
// "toutes les réponses", "both A and B", "A et C" ...), so that it only makes sense where the
// author put it. English, Spanish and French; case and accents do not matter.
bool refersToOtherAnswers(std::string_view plainText);

} // namespace quiz::questions::import
