/*
 * Catches the warnings of one category by installing a process-wide Qt message handler, and puts
 * the earlier handler back at the end. The handler and the logs share file-wide state under one
 * mutex, so only one log may live at a time.
 */
#include "WarningLog.h"

#include <QMutex>
#include <QtGlobal>

#include <cstring>

namespace quiz::test {

namespace {

QMutex mutex;
const char* watched = nullptr;
QStringList caught;
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker lock(&mutex);
        if (type == QtWarningMsg && watched && context.category && std::strcmp(context.category, watched) == 0)
            caught.append(message);
    }
    // The lock is released by now, so the earlier handler runs without holding it.
    if (previous)
        previous(type, context, message);
}

} // namespace

WarningLog::WarningLog(const char* category)
{
    QMutexLocker lock(&mutex);
    watched = category;
    caught.clear();
    previous = qInstallMessageHandler(handler);
}

WarningLog::~WarningLog()
{
    qInstallMessageHandler(previous);
    QMutexLocker lock(&mutex);
    watched = nullptr;
}

QStringList WarningLog::warnings() const
{
    QMutexLocker lock(&mutex);
    return caught;
}

} // namespace quiz::test
