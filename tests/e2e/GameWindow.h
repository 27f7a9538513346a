#pragma once

#include "Desktop.h"
#include "GameProcess.h"

#include <QMessageBox>

namespace quiz::test {

inline const QString gameWindowName = "^Want To Be A Quiztycoon\\?$";
inline const QString messageName = "^Want To Be A Quiztycoon$";

// Places on the game window, in its own pixels.
inline const QPoint startButton(672, 456);
inline const QPoint walkAwayButton(68, 516);
QPoint answerButton(char letter);
inline const QPoint insideAnswerBoxA(139, 220);

bool showsGameScreen(const QImage& window);

// Checks that `box` of the program `pid` looks, pixel for pixel, like a box of ours showing `text`
// drawn here, then clicks its OK button.
void expectMessageAndDismiss(qint64 pid, WId box, QMessageBox::Icon icon, const QString& text);
inline void expectMessageAndDismiss(GameProcess& game, WId box, QMessageBox::Icon icon, const QString& text)
{
    expectMessageAndDismiss(game.pid(), box, icon, text);
}

// Waits for the program's next message, checks its text and dismisses it.
void answerMessage(qint64 pid, const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon,
                   std::chrono::milliseconds timeout = 10s);
inline void answerMessage(GameProcess& game, const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon,
                          std::chrono::milliseconds timeout = 10s)
{
    answerMessage(game.pid(), text, icon, timeout);
}

} // namespace quiz::test
