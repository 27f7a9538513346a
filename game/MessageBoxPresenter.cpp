#include "MessageBoxPresenter.h"

#include "GameTexts.h"

#include <QPushButton>

namespace quiz {

std::unique_ptr<QMessageBox> makeMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(icon, QString::fromUtf8(messageTitle), text, QMessageBox::NoButton, parent);
    // The walk-away message quotes whatever the player typed into the winnings box.
    box->setTextFormat(Qt::PlainText);
    // Not the standard OK, which some desktops decorate with a tick even on "that selection is
    // incorrect".
    box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    return box;
}

void MessageBoxPresenter::show(QWidget* parent, const QString& text)
{
    makeMessageBox(QMessageBox::NoIcon, text, parent)->exec();
}

} // namespace quiz
