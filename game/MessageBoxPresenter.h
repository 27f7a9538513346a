#pragma once

#include "MessagePresenter.h"

namespace quiz {

// The game's messages as modal boxes: plain text, no icon, one OK button, the game's title.
class MessageBoxPresenter : public MessagePresenter {
public:
    void show(QWidget* parent, const QString& text) override;
};

} // namespace quiz
