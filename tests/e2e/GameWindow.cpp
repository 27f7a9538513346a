#include "GameWindow.h"

#include "MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quiz::test {

QPoint answerButton(char letter) { return {68, 220 + 80 * (letter - 'A')}; }

bool showsGameScreen(const QImage& window)
{
    return window.size() == QSize(792, 573) && window.pixelColor(kInsideAnswerBoxA) == QColor(255, 128, 0);
}

void expectMessageAndDismiss(GameProcess& game, WId box, QMessageBox::Icon icon, const QString& text)
{
    // The same box drawn by this process, away from the program's own in the screen's corner.
    auto reference = makeMessageBox(icon, text, nullptr);
    reference->move(0, 0);
    reference->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reference.get()));
    const QImage expected = reference->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QAbstractButton* button = reference->button(QMessageBox::Ok);
    const QRect ok(button->mapTo(reference.get(), QPoint(0, 0)), button->size());
    reference->hide();

    const QImage actual = Desktop::grab(box);
    EXPECT_EQ(actual.size(), expected.size()) << "the box for \"" << text.toStdString() << "\"";
    if (actual.size() == expected.size()) {
        int differing = 0;
        const int textRows = ok.top() - 2;
        for (int y = 0; y < textRows; ++y)
            for (int x = 0; x < actual.width(); ++x)
                differing += actual.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << "the text differs from \"" << text.toStdString() << "\"";
    }
    Desktop::click(box, ok.center());
    EXPECT_TRUE(waitUntil([&] { return !Desktop::findWindow(game.pid(), kMessageName); }, 10s)) << "the box closes";
}

void answerMessage(GameProcess& game, const QString& text, QMessageBox::Icon icon, std::chrono::milliseconds timeout)
{
    const auto box = Desktop::waitForWindow(game.pid(), kMessageName, timeout);
    ASSERT_TRUE(box) << "no message \"" << text.toStdString() << "\" appeared";
    expectMessageAndDismiss(game, *box, icon, text);
}

} // namespace quiz::test
