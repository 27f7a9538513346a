#pragma once

#include <QString>
#include <QStringList>

namespace quiz::test {

// Collects the warnings of one logging category while it lives (and passes every message on).
class WarningLog {
public:
    explicit WarningLog(const char* category);
    ~WarningLog();
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    QStringList warnings() const;
};

} // namespace quiz::test
