/*
 * Writes and flushes the line before the box opens, since exec blocks until the player dismisses
 * it.
 */
#include "ErrorReport.h"

#include "MessageBoxPresenter.h"

#include <QCoreApplication>

#include <cstdio>

namespace quiz {

void ErrorReport::report(const QString& what)
{
    std::fprintf(stderr, "%s\n", what.toLocal8Bit().constData());
    std::fflush(stderr);
    makeMessageBox(QMessageBox::Critical, what, nullptr)->exec();
    QCoreApplication::exit(1);
}

} // namespace quiz
