#include "PushButton.h"

#include <QKeyEvent>

namespace quiz {

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A repeat would answer the next question through the message the first press opened.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

} // namespace quiz
