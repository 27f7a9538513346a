#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions {

// How a call of the tool ends: its exit status.
enum class Status { Ok = 0, Faults = 1, Failed = 2 };

// A call the tool cannot make sense of; answered with its message and the usage.
struct UsageError {
    std::string message;
};

// One call as the command line gives it: the command, its operands, and the options given, by
// their long name (a flag without a value). Options may stand before or after the command.
struct Call {
    std::string command;
    std::vector<std::string> operands;
    std::map<std::string, std::optional<std::string>, std::less<>> options;

    bool has(std::string_view option) const { return options.contains(option); }
    // The value given to the option, the last one when it was given twice; nullopt when none was.
    std::optional<std::string> value(std::string_view option) const;
};

// An option the tool takes: `--table NAME` or `--table=NAME`, or a flag such as `--allow-faults`.
// One that belongs to no command answers the call alone (--help, --version); one may belong to
// several.
struct Option {
    std::string_view name;
    std::string_view shortName;   // "-h" for --help; empty for none
    std::string_view value;       // what it takes, as the usage writes it ("NAME"); empty for a flag
    std::string_view command;     // the commands it belongs to, "build check"; empty for none
    std::string_view help;        // its line in the help

    bool belongsTo(std::string_view commandName) const;
};

// A command of the tool: what its usage shows, its paragraph in the help, and what runs it once
// the call has as many operands as `operands` names, or none with its option `instead`.
struct Command {
    std::string_view name;
    std::string_view operands;   // "SOURCE data.dat"
    std::string_view help;
    Status (*run)(const Call& call, std::ostream& out, std::ostream& err);
    std::string_view optionsOf;  // a command whose options this one takes as well; empty for none
    std::string_view instead;    // its option that stands alone, in place of its files; empty for none

    std::size_t operandCount() const;
    bool takes(const Option& option) const;
};

// Reads the arguments (without the program name) against the commands and options the tool
// takes. Throws UsageError for an unknown option, a value missing or given to a flag, no command,
// or an option the command does not take; with an option that answers alone, the command is not
// looked at.
Call parseCall(const std::vector<std::string>& args, std::span<const Command> commands,
               std::span<const Option> options);

} // namespace quiz::questions
