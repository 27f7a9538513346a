/*
 * Here a host program is a child like any other: available, given paths as they are, and run by
 * runProgram without a timeout.
 */
#include "HostProgram.h"

namespace quiz::test {

std::optional<std::string> hostProgramsUnavailable()
{
    return std::nullopt;
}

std::string hostPath(const std::filesystem::path& path)
{
    return path.string();
}

ProcessOutput runHostProgram(const ProgramSetup& setup, const std::vector<std::string>& argv)
{
    return runProgram(setup, argv);
}

} // namespace quiz::test
