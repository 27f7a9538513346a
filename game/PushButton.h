#pragma once

#include <QPushButton>

namespace quiz {

// A push button that Return and keypad Enter press while it has the focus, as Space does, without
// being a default button: the keys act on the focused button only. A held key presses it once.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quiz
