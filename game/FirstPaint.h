#pragma once

#include <functional>

class QWidget;

namespace quiz {

// Runs work once the widget has painted for the first time and its frame has gone out, so that
// what the first frame does not need is not paid for before it shows.
void afterFirstPaint(QWidget& widget, std::function<void()> work);

} // namespace quiz
