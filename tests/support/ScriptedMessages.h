#pragma once

#include "CallLog.h"

#include "MessagePresenter.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace quiz::test {

// Answers every message at once, after running `whileOpen` as if the player had not yet clicked
// OK. A message opened from inside `whileOpen` is logged but runs no script of its own.
class ScriptedMessages : public MessagePresenter {
public:
    explicit ScriptedMessages(CallLog& log) : m_log(log) {}

    void show(QWidget* parent, const QString& text) override
    {
        m_log.push_back("message " + text.toStdString());
        shown.push_back(text);
        parentVisible.push_back(parent && parent->isVisible());
        if (whileOpen && m_depth == 0) {
            ++m_depth;
            whileOpen(text);
            --m_depth;
        }
    }

    std::function<void(const QString&)> whileOpen;
    std::vector<QString> shown;
    std::vector<bool> parentVisible;

private:
    CallLog& m_log;
    int m_depth = 0;
};

} // namespace quiz::test
