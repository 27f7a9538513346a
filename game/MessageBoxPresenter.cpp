#include "MessageBoxPresenter.h"

#include "GameTexts.h"

#include <QMessageBox>

namespace quiz {

void MessageBoxPresenter::show(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kMessageTitle), text, QMessageBox::Ok, parent);
    // The walk-away message quotes whatever the player typed into the winnings box.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace quiz
