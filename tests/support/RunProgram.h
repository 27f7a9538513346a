#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test {

struct ProcessOutput {
    int exitStatus;   // the program's exit code; 128 + signal number when a signal ended it
    std::string out;
    std::string err;
};

// Starts `program` on `process` with stdin empty; throws std::runtime_error when it cannot start.
void startProgram(QProcess& process, const QString& program, const QStringList& arguments);

// Runs argv (argv[0] a path, or a name looked up on PATH) on `process`, as the caller set it up
// (working folder, environment), with stdin empty, to its end. No shell comes between, so every
// argument reaches the program as it is. Throws std::runtime_error when it cannot be started, or
// when it still runs after `timeout` (it is killed then).
ProcessOutput runProgram(QProcess& process, const std::vector<std::string>& argv,
                         std::optional<std::chrono::milliseconds> timeout = std::nullopt);
ProcessOutput runProgram(const std::vector<std::string>& argv,
                         std::optional<std::chrono::milliseconds> timeout = std::nullopt);
ProcessOutput runProgramIn(const std::filesystem::path& workingFolder, const std::vector<std::string>& argv,
                           std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// This process's environment less the variables whose names start with `prefix`.
QProcessEnvironment environmentWithout(const QString& prefix);

// The exit status of a program `process` ran, as in ProcessOutput.
int exitStatusOf(const QProcess& process);
// The exit status once the program has ended, waiting up to `timeout`; nullopt while it runs.
std::optional<int> waitForExit(QProcess& process, std::chrono::milliseconds timeout);

} // namespace quiz::test
