#include "GameHarness.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>

namespace quiz::test {
namespace {

const QColor kBlue(0, 0, 255), kBlack(0, 0, 0), kWhite(255, 255, 255), kOrange(255, 128, 0);
const QColor kMagenta(255, 0, 255), kCyan(0, 255, 255), kGreen(0, 255, 0);

// Logical-pixel rectangles of the window, as a player measures them on the screen.
const QRect kAnswerBoxes[] = {{136, 192, 625, 57}, {136, 272, 625, 57}, {136, 352, 625, 57}, {136, 432, 625, 57}};
const QRect kCover(120, 168, 649, 321);
const QRect kQuestionFrame(32, 88, 729, 73);
const QRect kQuestionLabel(40, 112, 705, 25);
const QRect kHeading(32, 16, 729, 49);
const QRect kStartButton(592, 432, 161, 49);

// A grab of the window, read in logical pixels whatever the scale factor.
class Screen {
public:
    explicit Screen(QWidget& window) : m_image(window.grab().toImage()), m_scale(m_image.devicePixelRatio()) {}

    QColor at(QPoint logical) const { return m_image.pixelColor(logical * m_scale); }
    QColor atDevice(QPoint device) const { return m_image.pixelColor(device); }
    int scale() const { return int(m_scale); }

    int count(const QRect& logical, const std::function<bool(QColor)>& match) const
    {
        const QRect device(logical.topLeft() * m_scale, logical.size() * m_scale);
        int n = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                n += match(m_image.pixelColor(x, y)) ? 1 : 0;
        return n;
    }
    int count(const QRect& logical, QColor colour) const
    {
        return count(logical, [&](QColor c) { return c == colour; });
    }

    // Rows of the rectangle that hold at least one pixel darker than mid-grey.
    int inkRows(const QRect& logical) const
    {
        int rows = 0;
        for (int y = logical.top(); y <= logical.bottom(); ++y)
            rows += count(QRect(logical.left(), y, logical.width(), 1), [](QColor c) { return c.lightness() < 100; }) > 0;
        return rows;
    }

private:
    QImage m_image;
    qreal m_scale;
};

std::string name(QColor c) { return c.name().toStdString(); }

class Rendering : public testing::Test {
protected:
    Rendering() : game(numberedQuestions(9, cyclingLetter))
    {
        EXPECT_TRUE(game.form().open());
    }

    Screen startAndGrab()
    {
        game.click("cmdStart");
        return Screen(game.form());
    }

    GameHarness game;
};

// Guards against colours in the wrong byte order, a cover that lets the answers show through, a
// filled heading and a start button stacked under the cover.
TEST_F(Rendering, TitleScreenCoversTheAnswers)
{
    const Screen screen(game.form());
    EXPECT_EQ(name(screen.at({5, 300})), name(kBlue)) << "the window's blue";
    EXPECT_EQ(name(screen.at({34, 40})), name(kBlue)) << "the heading's background is the window";
    for (const QRect& box : kAnswerBoxes)
        EXPECT_EQ(name(screen.at(box.topLeft() + QPoint(3, 28))), name(kBlack)) << "cover over the box at " << box.top();
    EXPECT_EQ(screen.count(kCover, kOrange), 0) << "no part of an answer box shows";
    EXPECT_EQ(screen.count(kQuestionLabel, kWhite), 0) << "no question text shows";
    EXPECT_EQ(name(screen.at(kQuestionFrame.topLeft())), name(kWhite)) << "the question frame's outline";
    EXPECT_EQ(name(screen.at(kQuestionFrame.topLeft() + QPoint(3, 3))), name(kBlack));
    const QColor face = screen.at(kStartButton.topLeft() + QPoint(6, 6));
    EXPECT_GT(face.lightness(), 150) << "the start button lies over the cover: " << name(face);
    EXPECT_GT(screen.count(kCover, kMagenta), 0) << "$1 Billion To Be Won!";
    EXPECT_GT(screen.count(kCover, kCyan), 0) << "the title";
    EXPECT_GT(screen.count(kCover, kGreen), 0) << "Welcome To";
}

// Guards against a heading label that paints its own background over the window's blue.
TEST_F(Rendering, BlueShowsBetweenTheHeadingsLetters)
{
    const Screen screen(game.form());
    int firstInk = -1, lastInk = -1;
    for (int x = kHeading.left(); x <= kHeading.right(); ++x)
        if (screen.count(QRect(x, kHeading.top(), 1, kHeading.height()), kWhite) > 0) {
            firstInk = firstInk < 0 ? x : firstInk;
            lastInk = x;
        }
    ASSERT_GT(lastInk - firstInk, 300) << "the heading is drawn in white";
    const QRect letters(firstInk, kHeading.top(), lastInk - firstInk + 1, kHeading.height());
    EXPECT_GT(screen.count(letters, kBlue), letters.width() * letters.height() / 2);
}

// Guards against answer boxes that lose their orange or their white outline, and a start button
// or title label left on the game screen.
TEST_F(Rendering, GameScreenShowsTheOrangeAnswerBoxes)
{
    const Screen screen = startAndGrab();
    for (const QRect& box : kAnswerBoxes) {
        SCOPED_TRACE("answer box at " + std::to_string(box.top()));
        EXPECT_EQ(name(screen.at(box.topLeft() + QPoint(3, 28))), name(kOrange));
        for (QPoint edge : {QPoint(300, box.top()), QPoint(300, box.bottom()), QPoint(box.left(), box.top() + 28),
                            QPoint(box.right(), box.top() + 28)})
            EXPECT_EQ(name(screen.at(edge)), name(kWhite)) << edge.x() << "," << edge.y();
    }
    const QRect whereStartStood = kStartButton.intersected(kAnswerBoxes[3].adjusted(1, 1, -1, -1));
    EXPECT_EQ(screen.count(whereStartStood, kOrange), whereStartStood.width() * whereStartStood.height() * screen.scale() * screen.scale());
    for (QColor title : {kMagenta, kCyan, kGreen})
        EXPECT_EQ(screen.count(kCover, title), 0) << name(title);
    EXPECT_GT(screen.count(kQuestionLabel, kWhite), 0) << "the question shows";
    EXPECT_GT(screen.count(kAnswerBoxes[0], kBlack), 0) << "answer A in black";
}

// Guards against an outline drawn with a pen, which is one device pixel at a high scale factor.
TEST_F(Rendering, OutlineIsOneLogicalPixelWide)
{
    const Screen screen = startAndGrab();
    const QRect box = kAnswerBoxes[1];
    const int s = screen.scale();
    const QPoint topEdge(300 * s, box.top() * s);
    for (int d = 0; d < s; ++d)
        EXPECT_EQ(name(screen.atDevice(topEdge + QPoint(0, d))), name(kWhite)) << "device row " << d;
    EXPECT_EQ(name(screen.atDevice(topEdge + QPoint(0, s))), name(kOrange));
}

// Guards against the four lettered buttons sharing one font: A is set larger.
TEST_F(Rendering, LetterAIsLargerThanTheOthers)
{
    const Screen screen = startAndGrab();
    const auto letterRows = [&](int top) { return screen.inkRows(QRect(40, top + 6, 57, 45)); };
    const int a = letterRows(192);
    for (int top : {272, 352, 432})
        EXPECT_GT(a, letterRows(top) + 2) << "button at " << top;
}

// Guards against a label that reads a question as markup: "<i></i>" would then show nothing.
TEST(RenderingOfText, MarkupInAQuestionShowsAsText)
{
    auto rows = numberedQuestions(9, cyclingLetter);
    rows[0].question = "<i></i><b></b>";
    GameHarness game(rows);
    game.start();
    EXPECT_GT(Screen(game.form()).count(kQuestionLabel, kWhite), 20);
}

// Guards against a label that grows with a long text or draws past its bottom edge.
TEST(RenderingOfText, LongQuestionIsCutOffAtTheLabelsBottom)
{
    auto rows = numberedQuestions(9, cyclingLetter);
    rows[0].question.clear();
    for (int i = 0; i < 10; ++i)
        rows[0].question += "lengthy words wrapping ";
    GameHarness game(rows);
    game.start();
    const Screen screen(game.form());
    EXPECT_EQ(game.control("lblQuestion")->geometry(), kQuestionLabel);
    const QRect belowLabel(kQuestionFrame.left() + 2, kQuestionLabel.bottom() + 1, kQuestionFrame.width() - 4,
                           kQuestionFrame.bottom() - kQuestionLabel.bottom() - 2);
    EXPECT_EQ(screen.count(belowLabel, kWhite), 0);
    EXPECT_GT(screen.count(kQuestionLabel, kWhite), 0);
}

} // namespace
} // namespace quiz::test
