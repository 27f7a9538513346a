#include "MessageBoxPresenter.h"

#include "GameTexts.h"

#include <QAbstractButton>
#include <QIcon>

namespace quiz {

std::unique_ptr<QMessageBox> makeMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(icon, QString::fromUtf8(kMessageTitle), text, QMessageBox::Ok, parent);
    // The walk-away message quotes whatever the player typed into the winnings box.
    box->setTextFormat(Qt::PlainText);
    // Some styles put a tick on OK; a box that says the answer was wrong should carry no picture.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    return box;
}

void MessageBoxPresenter::show(QWidget* parent, const QString& text)
{
    makeMessageBox(QMessageBox::NoIcon, text, parent)->exec();
}

} // namespace quiz
