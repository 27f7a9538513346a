/*
 * Compares the whole argument list with the two options it knows and writes only to the streams
 * passed in, so main alone ties it to cout, cerr and the process exit status.
 */
#include "CommandLine.h"

#include <string_view>

namespace quiz {
namespace {

constexpr std::string_view usage = "Usage: quiztycoon [--help | --version]\n";

constexpr std::string_view help =
    "\n"
    "Want To Be A Quiztycoon?: nine multiple-choice questions, answers A to D, 45 seconds\n"
    "each, from $100 to $1 BILLION. Walk Away ends the game with the winnings shown.\n"
    "\n"
    "The program reads data.dat (the questions) and zedovuzu.au (the thinking music)\n"
    "from its own folder. data2.dat there picks the next set of nine questions at every\n"
    "launch; in an installed copy, or when the player cannot write that folder, each\n"
    "player's own copy in their data folder (~/.local/share/Quiztycoon/quiztycoon)\n"
    "counts instead, and a data.dat there, put by quiztycoon-questions use, is played\n"
    "in place of the program's.\n"
    "\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n";

} // namespace

std::optional<int> answerCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Has to come first, since the tests further down read args[0], which an empty vector does not
    // have.
    if (args.empty())
        return std::nullopt;
    if (args.size() == 1 && args[0] == "--help") {
        out << usage << help;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "quiztycoon " << QUIZ_VERSION << '\n';
        return 0;
    }
    // An option gets this far only with something after it, so the second argument is the one to
    // name: both "--help x" and "x --help" complain about x.
    const bool answerable = args[0] == "--help" || args[0] == "--version";
    err << "quiztycoon: unexpected argument \"" << args[answerable ? 1 : 0] << "\"\n" << usage;
    // Differs from the 1 of a failed run.
    return 2;
}

} // namespace quiz
