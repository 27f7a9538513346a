#include "ToolCase.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace quiz::questions::cli {

test::ProcessOutput run(const test::TemporaryFolder& dir, const std::vector<std::string>& args)
{
    std::vector<std::string> argv{QUESTIONS_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::runProgramIn(dir.path(), argv);
}

test::ProcessOutput runAt(const test::TemporaryFolder& dir, const std::string& epoch, const char* zone,
                          const std::vector<std::string>& args)
{
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOURCE_DATE_EPOCH", QString::fromStdString(epoch));
    environment.insert("TZ", zone);
    process.setProcessEnvironment(environment);
    std::vector<std::string> argv{QUESTIONS_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::runProgram(process, argv);
}

} // namespace quiz::questions::cli
