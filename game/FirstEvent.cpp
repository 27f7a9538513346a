/*
 * Runs a callback once, behind a widget's first event of the chosen types: a filter owned by the
 * widget spots the event, lets it pass, queues the work on a zero timer and then deletes itself.
 */
#include "FirstEvent.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace quiz {

namespace {

class FirstEventWatch final : public QObject {
public:
    FirstEventWatch(QWidget& widget, std::initializer_list<QEvent::Type> types, std::function<void()> work)
        : QObject(&widget), m_types(types), m_work(std::move(work))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (std::find(m_types.begin(), m_types.end(), event->type()) != m_types.end()) {
            // Taken off before the work is queued, so a second matching event cannot queue it
            // again.
            watched->removeEventFilter(this);
            // With the watch as context, a widget destroyed first cancels the work.
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    const std::vector<QEvent::Type> m_types;
    std::function<void()> m_work;
};

} // namespace

void afterFirstEvent(QWidget& widget, std::initializer_list<QEvent::Type> types, std::function<void()> work)
{
    new FirstEventWatch(widget, types, std::move(work));
}

void afterFirstPaint(QWidget& widget, std::function<void()> work)
{
    afterFirstEvent(widget, {QEvent::Paint}, std::move(work));
}

} // namespace quiz
