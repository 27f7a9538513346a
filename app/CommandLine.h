#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quiz {

// The game takes no command line, save --help and --version. Answers those (arguments without
// the program name) and returns their exit status, or nullopt when there are none and the game
// is to be played. Touches no file either way.
std::optional<int> answerCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace quiz
