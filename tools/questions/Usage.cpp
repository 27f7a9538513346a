/*
 * Builds the usage forms, the command list and the option list as text from the tables of commands
 * and options. The two lists share wrapped(), which sets a label at the left and breaks the help
 * into an indented column beside it. Nothing is printed here; each function returns finished
 * lines, with the newline included.
 */
#include "Usage.h"

#include <algorithm>
#include <vector>

namespace quiz::questions {
namespace {

// The help's lines fit a terminal 80 characters wide.
constexpr std::size_t lineWidth = 79;
// Leaves room for two spaces of indent, a name of up to six letters and two spaces of gap.
constexpr std::size_t commandColumn = 10;   // where a command's paragraph starts

// "--table NAME"
std::string spelled(const Option& option)
{
    return std::string(option.name) + (option.value.empty() ? "" : " " + std::string(option.value));
}

// `text` after `lead`, from `column` on (or two spaces after a longer lead), broken between words so
// that every line fits, each further line starting at `column`.
std::string wrapped(std::string lead, std::string_view text, std::size_t column)
{
    std::string out;
    // With column 10, a lead of 7 characters gets 3 spaces and the text starts at 10; a lead of 9
    // gets the minimum of 2, so its first line starts at 11 and only the further lines at 10.
    std::string line = lead + std::string(std::max(column, lead.size() + 2) - lead.size(), ' ');
    bool lineHasWord = false;
    for (std::size_t start = 0; start < text.size();) {
        // For the last word find() gives npos, which min() cuts to the text's length; start then
        // passes the end and the loop stops.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        // Runs of spaces give empty words, which are dropped, so they shrink to one space.
        if (word.empty())
            continue;
        // The 1 is the space before the word. A word too long for any line is still placed, alone,
        // because a line without a word is never broken.
        if (lineHasWord && line.size() + 1 + word.size() > lineWidth) {
            out += line + '\n';
            line = std::string(column, ' ');
            lineHasWord = false;
        }
        line += (lineHasWord ? " " : "") + std::string(word);
        lineHasWord = true;
    }
    return out + line + '\n';
}

} // namespace

std::string usageText(std::string_view program, std::span<const Command> commands, std::span<const Option> options)
{
    std::vector<std::string> forms;
    for (const Command& command : commands) {
        std::string form = std::string(command.name) + ' ' + std::string(command.operands);
        // The option named by command.instead is left out of the brackets, since it replaces the
        // operands and gets a form of its own below.
        for (const Option& option : options)
            if (command.takes(option) && option.name != command.instead)
                form += " [" + spelled(option) + "]";
        forms.push_back(std::move(form));
        if (!command.instead.empty())
            forms.push_back(std::string(command.name) + ' ' + std::string(command.instead));
    }
    // Options that belong to no command share one last form, short name before long, all parted by
    // " | ".
    std::string alone;
    for (const Option& option : options)
        if (option.command.empty())
            alone += (alone.empty() ? "" : " | ") +
                     (option.shortName.empty() ? "" : std::string(option.shortName) + " | ") + std::string(option.name);
    forms.push_back(std::move(alone));

    std::string out;
    // Both leads are seven characters wide, so the program names line up.
    for (const std::string& form : forms)
        out += (out.empty() ? "Usage: " : "  or:  ") + std::string(program) + ' ' + form + '\n';
    return out;
}

std::string commandList(std::span<const Command> commands)
{
    std::string out;
    for (const Command& command : commands)
        out += wrapped("  " + std::string(command.name), command.help, commandColumn);
    return out;
}

std::string optionList(std::span<const Command> commands, std::span<const Option> options)
{
    std::vector<std::string> labels;
    // Six spaces match the width of a two-character short name with its indent, comma and space,
    // so the long names line up.
    for (const Option& option : options)
        labels.push_back((option.shortName.empty() ? "      " : "  " + std::string(option.shortName) + ", ") +
                         spelled(option));
    // The longest label plus a gap of two sets the column for all options. std::ranges::max needs
    // at least one label, so options must not be empty.
    const std::size_t column = std::ranges::max(labels, {}, &std::string::size).size() + 2;
    std::string out;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Option& option = options[i];
        std::string takers;
        // An option without a command gets no list of takers, and its help then stands without a
        // prefix.
        for (const Command& command : commands)
            if (!option.command.empty() && command.takes(option))
                takers += (takers.empty() ? "" : ", ") + std::string(command.name);
        const std::string help = (takers.empty() ? "" : takers + ": ") + std::string(option.help);
        out += wrapped(labels[i], help, column);
    }
    return out;
}

} // namespace quiz::questions
