/*
 * Records each fatal report twice: in the shared call log, which keeps its order among other
 * calls, and as text in a list.
 */
#pragma once

#include "CallLog.h"

#include "FatalErrorReporter.h"

#include <QString>

#include <vector>

namespace quiz::test {

class RecordingReporter : public FatalErrorReporter {
public:
    explicit RecordingReporter(CallLog& log) : m_log(log) {}

    void report(const QString& what) override
    {
        m_log.push_back("fatal " + what.toStdString());
        reports.push_back(what);
    }

    std::vector<QString> reports;

private:
    CallLog& m_log;
};

} // namespace quiz::test
