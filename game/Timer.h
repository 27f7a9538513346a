#pragma once

#include <chrono>
#include <functional>

class QObject;
class QTimer;

namespace quiz {

// A repeating timer whose period is fixed when it is made; only its enabled state changes.
// Enabling starts a fresh period, so the first tick comes one full period later.
class Timer {
public:
    Timer(QObject* owner, std::chrono::milliseconds interval, std::function<void()> onTick);

    void setEnabled(bool enabled);
    bool isEnabled() const;

private:
    QTimer* m_timer;   // owned by `owner`
};

} // namespace quiz
