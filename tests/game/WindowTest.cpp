#include "GameHarness.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Guards against a window that can be resized, opens off-centre, lacks its caption or icon (an
// icon resource not linked in shows none; the icon comes once the window has painted).
TEST(Window, FixedSizeCentredWithCaptionAndIcon)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    ASSERT_TRUE(game.form().open());
    const QWidget& window = game.form();
    EXPECT_EQ(window.windowTitle(), "Want To Be A Quiztycoon?");
    EXPECT_EQ(window.size(), QSize(792, 573));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); }, 2000));
    const QRect screen = window.screen()->availableGeometry();
    // Placed before the first show, when the frame the platform adds is not yet known.
    const QPoint offCentre = window.frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offCentre.x()), 4);
    EXPECT_LE(std::abs(offCentre.y()), 4);
}

struct FontCase {
    const char* control;
    std::vector<QString> families;   // the family the window names first, then acceptable stand-ins
    double points;
    bool bold;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.control; }

class Fonts : public testing::TestWithParam<FontCase> {};

// Guards against a missing named font falling back to whatever the machine picks (or a size or
// weight lost on the way) instead of its chosen stand-in.
TEST_P(Fonts, EachControlGetsItsFamilyOrItsStandIn)
{
    const FontCase& c = GetParam();
    GameHarness game(numberedQuestions(9, cyclingLetter));
    const QFontInfo info(game.control(c.control)->font());
    // A family installed from two foundries is named with its foundry: "C059 [UKWN]".
    const QString family = info.family().section(" [", 0, 0);
    EXPECT_NE(std::find(c.families.begin(), c.families.end(), family), c.families.end()) << family.toStdString();
    EXPECT_DOUBLE_EQ(info.pointSizeF(), c.points);
    EXPECT_EQ(info.bold(), c.bold);
}

const std::vector<QString> dialogFaces{"MS Sans Serif", "Liberation Sans", "Nimbus Sans"};

INSTANTIATE_TEST_SUITE_P(
    Controls, Fonts,
    testing::Values(FontCase{"Label1", {"Courier New", "Liberation Mono", "Nimbus Mono PS"}, 29.25, true},
                    FontCase{"lblOne", {"Nimrod", "C059", "Nimbus Roman", "Liberation Serif"}, 29.25, true},
                    FontCase{"lblTwo", {"News Gothic", "Liberation Sans Narrow", "Nimbus Sans Narrow"}, 29.25, true},
                    FontCase{"lblFour", {"Revue BT", "URW Bookman"}, 29.25, true},
                    FontCase{"cmdA", dialogFaces, 18, true}, FontCase{"cmdB", dialogFaces, 13.5, true},
                    FontCase{"txtMoney", dialogFaces, 13.5, false}, FontCase{"Label5", dialogFaces, 24, false},
                    FontCase{"Label2", dialogFaces, 9.75, true}, FontCase{"cmdStart", dialogFaces, 8.25, false},
                    FontCase{"lblThree", dialogFaces, 8.25, false}),
    [](const auto& info) { return std::string(info.param.control); });

} // namespace
} // namespace quiz::test
