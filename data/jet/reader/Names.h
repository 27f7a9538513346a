#pragma once

#include <string_view>

namespace quiz::jet {

// Table and column names compare as Jet compares them: equal when letters' case is ignored
// (ASCII, Latin-1, Greek and Cyrillic letters).
bool sameName(std::string_view a, std::string_view b);

} // namespace quiz::jet
