#pragma once

#include "Call.h"

#include <span>
#include <string>
#include <string_view>

namespace quiz::questions {

// The tool's usage, help and (through the help, by help2man) its manual page are printed from the
// one table of commands and options that the parser reads, so none of them can drift.

// "Usage: PROGRAM build SOURCE data.dat [--format jet3|jet4] ...", one form a command
// (and one more for a command's option that stands in place of its files), each further one
// after "  or:  ", the last the options that answer alone.
std::string usageText(std::string_view program, std::span<const Command> commands, std::span<const Option> options);

// Each command's name and its paragraph, broken into lines the width of a terminal.
std::string commandList(std::span<const Command> commands);

// Each option as it is written, and its help, after the names of the commands that take it.
std::string optionList(std::span<const Command> commands, std::span<const Option> options);

} // namespace quiz::questions
