/*
 * Opens a message through MessageBoxPresenter and inspects it from inside the modal event loop,
 * since show holds the test until the box closes. A callback queued beforehand finds the active
 * modal box, copies what it sees into a SeenBox and clicks the button. Control then returns from
 * show, and the expectations run on the copied values.
 */
#include "MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace quiz {
namespace {

// Each default that has an expectation of its own differs from the expected value, so a property
// that was never read fails the test.
struct SeenBox {
    bool found = false;
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Information;
    // Only the count is used after show returns, because the buttons belong to the box and may be
    // gone by then.
    QList<QAbstractButton*> buttons;
    QString buttonText;
    bool buttonHasIcon = true;
    QMessageBox::ButtonRole role = QMessageBox::InvalidRole;
    bool labelShowsMarkup = true;
};

// Guards against game messages that read the player's text as markup, carry an icon or more than
// one button, are titled otherwise, or return before the player dismisses them.
TEST(MessageBoxPresenter, ShowsOneModalPlainTextBoxWithOnlyOk)
{
    const QString text = "Congratulations! You walked away with <b>$5</b> & more";
    SeenBox seen;
    bool returned = false;
    // Must be queued before show, whose event loop runs it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->buttons();
        QAbstractButton* ok = box->buttons().value(0);
        if (ok) {
            seen.buttonText = ok->text();
            seen.buttonHasIcon = !ok->icon().isNull();
            seen.role = box->buttonRole(ok);
        }
        // Checks the label that draws the text as well as the box's own property; if no label
        // holds exactly this text, the flag stays true and the test fails.
        for (auto* label : box->findChildren<QLabel*>())
            if (label->text() == text)
                seen.labelShowsMarkup = label->textFormat() != Qt::PlainText;
        EXPECT_FALSE(returned) << "the message is still open";
        if (ok)
            ok->click();
    });
    QWidget parent;
    MessageBoxPresenter().show(&parent, text);
    returned = true;

    ASSERT_TRUE(seen.found) << "a modal box was open";
    EXPECT_EQ(seen.title, "Want To Be A Quiztycoon");
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_FALSE(seen.labelShowsMarkup);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons.size(), 1);
    EXPECT_EQ(seen.buttonText, "OK");
    EXPECT_FALSE(seen.buttonHasIcon);
    EXPECT_EQ(seen.role, QMessageBox::AcceptRole);
}

} // namespace
} // namespace quiz
