/*
 * Parses a command line against tables of commands and options. One pass over the arguments sorts
 * them into command, operands and options; whether the options suit the command is checked
 * afterwards, because an option may come before the command's name. Wrong usage is thrown as
 * UsageError, but an unknown command is returned for the caller to answer.
 */
#include "Call.h"

#include <algorithm>
#include <utility>

namespace quiz::questions {

// Gives nullopt both for an option not given and for one given that takes no value.
std::optional<std::string> Call::value(std::string_view option) const
{
    const auto given = options.find(option);
    return given == options.end() ? std::nullopt : given->second;
}

// The option's command field is a list split by spaces, and whole words are compared. In "build
// check" the first word ends at 5 and the next starts at 6, so "buil" matches nothing.
bool Option::belongsTo(std::string_view commandName) const
{
    for (std::size_t from = 0; from < command.size();) {
        // find gives npos for the last word; min turns that into the end of the list, and the loop
        // then stops.
        const std::size_t end = std::min(command.find(' ', from), command.size());
        if (command.substr(from, end - from) == commandName)
            return true;
        from = end + 1;
    }
    return false;
}

// One more than the number of spaces: "SOURCE data.dat" gives 2. An empty string would give 1.
std::size_t Command::operandCount() const
{
    return static_cast<std::size_t>(std::ranges::count(operands, ' ')) + 1;
}

// A command may also take the options of the command named in optionsOf.
bool Command::takes(const Option& option) const
{
    return option.belongsTo(name) || (!optionsOf.empty() && option.belongsTo(optionsOf));
}

Call parseCall(const std::vector<std::string>& args, std::span<const Command> commands,
               std::span<const Option> options)
{
    Call call;
    bool answered = false;
    std::vector<std::pair<const Option*, std::string>> given;   // checked once the command is known
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as an ordinary word. The first such word is the command, and later
        // ones are operands.
        if (!arg.starts_with("-") || arg == "-") {
            (call.command.empty() ? call.command : call.operands.emplace_back()) = arg;
            continue;
        }
        // "--format=jet4" splits into "--format" and "jet4". Without an equals sign substr takes
        // the whole argument.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto option = std::ranges::find_if(
            options, [&](const Option& o) { return o.name == name || (!o.shortName.empty() && o.shortName == name); });
        if (option == options.end())
            throw UsageError{"unknown option " + arg};
        const bool takesValue = !option->value.empty();
        std::optional<std::string> value;
        if (equals != std::string::npos && !takesValue)
            throw UsageError{name + " takes no value"};
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (takesValue && i + 1 == args.size())
            throw UsageError{name + " needs a value"};
        else if (takesValue)
            value = args[++i];
        // An option given twice keeps its last value.
        call.options.insert_or_assign(std::string(option->name), std::move(value));
        // An option that belongs to no command answers the call by itself, so neither a command
        // nor fitting options are then required.
        answered = answered || option->command.empty();
        // Keeps the name as typed, so that a later error repeats the short form if that was used.
        given.emplace_back(&*option, name);
    }
    if (answered)
        return call;
    if (call.command.empty())
        throw UsageError{"no command given"};
    // An unknown command is answered as such by the caller, whatever options come with it.
    const auto command = std::ranges::find(commands, call.command, &Command::name);
    if (command == commands.end())
        return call;
    for (const auto& [option, name] : given)
        if (!command->takes(*option))
            throw UsageError{"unknown option " + name + " for " + call.command};
    return call;
}

} // namespace quiz::questions
