#pragma once

class QString;
class QWidget;

namespace quiz {

// Shows one of the game's messages and returns once the player has dismissed it. The window waits
// behind it: a test's presenter can look at the window while its message is "open".
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual void show(QWidget* parent, const QString& text) = 0;
};

} // namespace quiz
