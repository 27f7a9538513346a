#pragma once

#include <QMargins>

class QWidget;

namespace quiz {

// The frame the window manager will draw around `window`, asked for before the window first
// shows, in the window's own pixels. None (all zero) where no window manager answers, or on an X11-less
// Linux platform; on Windows, the frame the system draws. Creates the window's native window.
QMargins expectedFrameMargins(QWidget& window);

} // namespace quiz
