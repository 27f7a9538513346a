/*
 * Runs programs on a QProcess that the caller owns and may have set up beforehand. runProgram
 * starts one through startProgram, waits for its end and collects both outputs; a caller that
 * wants to act while the program runs uses startProgram itself and then waitForExit. Both ways
 * read the status through exitStatusOf, so it means the same in each.
 */
#include "QtProcess.h"

#include <QProcess>
#include <QStringList>

#include <stdexcept>

namespace quiz::test {

void startProgram(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString() + ": " + process.errorString().toStdString());
}

ProcessOutput runProgram(QProcess& process, const std::vector<std::string>& argv,
                         std::optional<std::chrono::milliseconds> timeout)
{
    if (argv.empty() || argv.front().empty())
        throw std::runtime_error("no program given");
    QStringList arguments;
    for (auto it = argv.begin() + 1; it != argv.end(); ++it)
        arguments << QString::fromStdString(*it);
    startProgram(process, QString::fromStdString(argv.front()), arguments);
    // Without a timeout the -1 makes Qt wait with no limit.
    if (!process.waitForFinished(timeout ? int(timeout->count()) : -1)) {
        process.kill();
        // Lets the kill take effect before the exception hands the process back to the caller.
        process.waitForFinished();
        throw std::runtime_error(argv.front() + " did not finish in time");
    }
    return {exitStatusOf(process), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

QProcessEnvironment environmentWithout(const QString& prefix)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing from the environment does not disturb the
    // loop.
    for (const QString& name : environment.keys())
        if (name.startsWith(prefix))
            environment.remove(name);
    return environment;
}

// An end by SIGTERM (15) gives 143; a plain exit with 3 gives 3.
int exitStatusOf(const QProcess& process)
{
    // After a crash Qt gives the number of the signal that ended the program as its exit code.
    return process.exitStatus() == QProcess::CrashExit ? 128 + process.exitCode() : process.exitCode();
}

std::optional<int> waitForExit(QProcess& process, std::chrono::milliseconds timeout)
{
    // waitForFinished is false for a program already seen to end.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(int(timeout.count())))
        return std::nullopt;
    return exitStatusOf(process);
}

} // namespace quiz::test
