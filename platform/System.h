#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// The process and its user, with one POSIX and one Windows side (posix/, windows/).
namespace quiz::platform {

std::uint64_t processId();

// The file of the running program itself, past any link that started it.
std::filesystem::path runningProgram(std::error_code& error);

// Seconds the local clock is ahead of UTC at `moment`.
std::int64_t localOffsetFromUtc(std::time_t moment);

// Where a user's programs keep their data: $XDG_DATA_HOME when absolute, otherwise
// ~/.local/share, ~ being $HOME or the account's home folder; on Windows, the roaming
// application data folder. Empty when there is none.
std::filesystem::path userDataHome();

// The program's arguments after its name, as UTF-8 whatever the system's code page.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// Standard input, output and error pass bytes as they are: no line-end translation.
void useBinaryStandardStreams();

} // namespace quiz::platform
