// The yardstick the game's launch is held to: the game's title screen built with plain Qt from the
// same layout table, fonts and font warm-up, without the game (no counter, no question store, no
// sound player), so that whatever the game adds before its first frame shows against it.
#include "FontConfigWarmUp.h"
#include "FontStandIns.h"
#include "FormControls.h"
#include "FormLayout.h"
#include "QtColour.h"
#include "QtText.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class TitleScreen : public QWidget {
public:
    TitleScreen()
    {
        setWindowTitle(quiz::toQString(quiz::windowCaption));
        setFixedSize(quiz::twipsToPixels(quiz::clientArea.width), quiz::twipsToPixels(quiz::clientArea.height));
        setFont(quiz::toQFont(quiz::windowFont));
        quiz::buildControls(*this);
        for (const quiz::ControlRow& row : quiz::formLayout)
            if (quiz::liesUnder(row, quiz::layoutRow("shpOne")))
                findChild<QWidget*>(quiz::toQString(row.name), Qt::FindDirectChildrenOnly)->hide();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(event->rect(), quiz::toQColor(quiz::colours::blue, palette()));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const quiz::FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    quiz::installFontStandIns();
    TitleScreen window;
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
