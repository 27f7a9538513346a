#include "WindowFrame.h"

#include <QWidget>
#include <QWindow>

namespace quiz {

// Windows draws the frame itself, so the platform knows its size as soon as the native window exists.
QMargins expectedFrameMargins(QWidget& window)
{
    window.winId();
    const QWindow* native = window.windowHandle();
    return native ? native->frameMargins() : QMargins();
}

} // namespace quiz
