#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quiz {

namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> work) : QObject(&widget), m_work(std::move(work))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued behind the paint, so the frame is flushed to the screen before the work runs.
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> work)
{
    new FirstPaintWatch(widget, std::move(work));
}

} // namespace quiz
