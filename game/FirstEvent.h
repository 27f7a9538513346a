#pragma once

#include <QEvent>

#include <functional>
#include <initializer_list>

class QWidget;

namespace quiz {

// Runs work once, queued behind the first of the events `types` to reach the widget, so that the
// event itself (a paint, a hover) has its effect on the screen before the work holds things up.
void afterFirstEvent(QWidget& widget, std::initializer_list<QEvent::Type> types, std::function<void()> work);

// After the widget's first paint, once its frame has gone out: for what the first frame does not
// need, so that it is not paid for before the window shows.
void afterFirstPaint(QWidget& widget, std::function<void()> work);

} // namespace quiz
