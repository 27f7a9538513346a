/*
 * Works out the child's whole environment from a ProgramSetup and passes it with argv to
 * os::runChild, the platform's side. The shorter overloads only fill in a ProgramSetup and end in
 * the first runProgram, so its check of argv holds for them too.
 */
#include "RunProgram.h"

#include "ChildProcess.h"

#include <algorithm>
#include <stdexcept>

namespace quiz::test {
namespace {

std::vector<std::string> environmentFor(const ProgramSetup& setup)
{
    std::vector<std::string> environment;
    for (std::string& variable : os::currentEnvironment()) {
        const std::string name = variable.substr(0, variable.find('='));
        const bool removed = std::any_of(setup.removedPrefixes.begin(), setup.removedPrefixes.end(),
                                         [&](const std::string& prefix) { return name.starts_with(prefix); });
        // An inherited variable that is also set in the setup is dropped here, so its name occurs
        // once: with A=1 inherited and A set to 2, only A=2 is left.
        if (!removed && !setup.variables.contains(name))
            environment.push_back(std::move(variable));
    }
    // Comes after the filter, so a variable set here stays even when its name starts with a
    // removed prefix.
    for (const auto& [name, value] : setup.variables)
        environment.push_back(name + "=" + value);
    return environment;
}

} // namespace

ProcessOutput runProgram(const ProgramSetup& setup, const std::vector<std::string>& argv,
                         std::optional<std::chrono::milliseconds> timeout)
{
    if (argv.empty() || argv.front().empty())
        throw std::runtime_error("no program given");
    return os::runChild(argv, setup.workingFolder, environmentFor(setup), timeout);
}

ProcessOutput runProgram(const std::vector<std::string>& argv, std::optional<std::chrono::milliseconds> timeout)
{
    return runProgram(ProgramSetup{}, argv, timeout);
}

ProcessOutput runProgramIn(const std::filesystem::path& workingFolder, const std::vector<std::string>& argv,
                           std::optional<std::chrono::milliseconds> timeout)
{
    return runProgram(ProgramSetup{.workingFolder = workingFolder}, argv, timeout);
}

} // namespace quiz::test
