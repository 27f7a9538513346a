#include "Timer.h"

#include <QTimer>

namespace quiz {

Timer::Timer(QObject* owner, std::chrono::milliseconds interval, std::function<void()> onTick)
    : m_timer(new QTimer(owner))
{
    // The coarse default may fire up to 5 % early and drifts over a 46-second question.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(interval);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(onTick));
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_timer->isActive())
        return;
    if (enabled)
        m_timer->start();
    else
        m_timer->stop();
}

bool Timer::isEnabled() const { return m_timer->isActive(); }

} // namespace quiz
