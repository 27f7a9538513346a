#include "GameWindow.h"

#include "MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quiz::test {

QPoint answerButton(char letter) { return {68, 220 + 80 * (letter - 'A')}; }

bool showsGameScreen(const QImage& window)
{
    return window.size() == QSize(792, 573) && window.pixelColor(insideAnswerBoxA) == QColor(255, 128, 0);
}

void expectMessageAndDismiss(qint64 pid, WId box, QMessageBox::Icon icon, const QString& text)
{
    // The same box drawn by this process, away from the program's own in the screen's corner.
    auto reference = makeMessageBox(icon, text, nullptr);
    reference->move(0, 0);
    reference->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reference.get()));
    const QImage expected = reference->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QAbstractButton* button = reference->buttons().first();
    EXPECT_TRUE(button->icon().isNull()) << "this desktop's style puts no picture on OK";
    const QRect ok(button->mapTo(reference.get(), QPoint(0, 0)), button->size());
    reference->hide();

    // Pixel for pixel, button included; the box may still be painting when it is first seen, and
    // a pointer left over its button would light it up.
    Desktop::movePointerAway();
    QImage actual;
    int differing = -1;
    waitUntil([&] {
        actual = Desktop::grab(box);
        if (actual.size() != expected.size())
            return false;
        differing = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                differing += actual.pixel(x, y) != expected.pixel(x, y);
        return differing == 0;
    }, 3s);
    EXPECT_EQ(actual.size(), expected.size()) << "the box for \"" << text.toStdString() << "\"";
    EXPECT_EQ(differing, 0) << "the box differs from one showing \"" << text.toStdString() << "\"";
    Desktop::click(box, ok.center());
    EXPECT_TRUE(waitUntil([&] { return !Desktop::findWindow(pid, messageName); }, 10s)) << "the box closes";
}

void answerMessage(qint64 pid, const QString& text, QMessageBox::Icon icon, std::chrono::milliseconds timeout)
{
    const auto box = Desktop::waitForWindow(pid, messageName, timeout);
    ASSERT_TRUE(box) << "no message \"" << text.toStdString() << "\" appeared";
    expectMessageAndDismiss(pid, *box, icon, text);
}

} // namespace quiz::test
