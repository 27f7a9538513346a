#include "ErrorReport.h"

#include "GameTexts.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

namespace quiz {

void ErrorReport::report(const QString& what)
{
    std::fprintf(stderr, "%s\n", what.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kMessageTitle), what, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    QCoreApplication::exit(1);
}

} // namespace quiz
