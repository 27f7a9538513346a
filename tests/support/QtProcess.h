#pragma once

#include "RunProgram.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Programs run on a QProcess, for the tests that watch or stop one while it runs.
namespace quiz::test {

// Starts `program` on `process` with stdin empty; throws std::runtime_error when it cannot start.
void startProgram(QProcess& process, const QString& program, const QStringList& arguments);

// runProgram on `process`, as the caller set it up (working folder, environment).
ProcessOutput runProgram(QProcess& process, const std::vector<std::string>& argv,
                         std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// This process's environment less the variables whose names start with `prefix`.
QProcessEnvironment environmentWithout(const QString& prefix);

// The exit status of a program `process` ran, as in ProcessOutput.
int exitStatusOf(const QProcess& process);
// The exit status once the program has ended, waiting up to `timeout`; nullopt while it runs.
std::optional<int> waitForExit(QProcess& process, std::chrono::milliseconds timeout);

} // namespace quiz::test
