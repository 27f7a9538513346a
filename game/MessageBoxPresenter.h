#pragma once

#include "MessagePresenter.h"

#include <QMessageBox>

#include <memory>

namespace quiz {

// The look of every box the program shows: the game's title, plain text, one OK button.
std::unique_ptr<QMessageBox> makeMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent);

// The game's messages as modal boxes with no icon.
class MessageBoxPresenter : public MessagePresenter {
public:
    void show(QWidget* parent, const QString& text) override;
};

} // namespace quiz
