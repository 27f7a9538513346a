#include "GameHarness.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>

namespace quiz::test {
namespace {

const QColor blue(0, 0, 255), black(0, 0, 0), white(255, 255, 255), orange(255, 128, 0);
const QColor magenta(255, 0, 255), cyan(0, 255, 255), green(0, 255, 0);

// Logical-pixel rectangles of the window, as a player measures them on the screen.
const QRect answerBoxes[] = {{136, 192, 625, 57}, {136, 272, 625, 57}, {136, 352, 625, 57}, {136, 432, 625, 57}};
const QRect cover(120, 168, 649, 321);
const QRect questionFrame(32, 88, 729, 73);
const QRect questionLabel(40, 112, 705, 25);
const QRect heading(32, 16, 729, 49);
const QRect startButton(592, 432, 161, 49);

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
    EXPECT_EQ(name(screen.at({5, 300})), name(blue)) << "the window's blue";
    EXPECT_EQ(name(screen.at({34, 40})), name(blue)) << "the heading's background is the window";
    for (const QRect& box : answerBoxes)
        EXPECT_EQ(name(screen.at(box.topLeft() + QPoint(3, 28))), name(black)) << "cover over the box at " << box.top();
    EXPECT_EQ(screen.count(cover, orange), 0) << "no part of an answer box shows";
    EXPECT_EQ(screen.count(questionLabel, white), 0) << "no question text shows";
    EXPECT_EQ(name(screen.at(questionFrame.topLeft())), name(white)) << "the question frame's outline";
    EXPECT_EQ(name(screen.at(questionFrame.topLeft() + QPoint(3, 3))), name(black));
    const QColor face = screen.at(startButton.topLeft() + QPoint(6, 6));
    EXPECT_GT(face.lightness(), 150) << "the start button lies over the cover: " << name(face);
    EXPECT_GT(screen.count(cover, magenta), 0) << "$1 Billion To Be Won!";
    EXPECT_GT(screen.count(cover, cyan), 0) << "the title";
    EXPECT_GT(screen.count(cover, green), 0) << "Welcome To";
}

// Guards against a heading label that paints its own background over the window's blue.
TEST_F(Rendering, BlueShowsBetweenTheHeadingsLetters)
{
    const Screen screen(game.form());
    int firstInk = -1, lastInk = -1;
    for (int x = heading.left(); x <= heading.right(); ++x)
        if (screen.count(QRect(x, heading.top(), 1, heading.height()), white) > 0) {
            firstInk = firstInk < 0 ? x : firstInk;
            lastInk = x;
        }
    ASSERT_GT(lastInk - firstInk, 300) << "the heading is drawn in white";
    const QRect letters(firstInk, heading.top(), lastInk - firstInk + 1, heading.height());
    EXPECT_GT(screen.count(letters, blue), letters.width() * letters.height() / 2);
}

// Guards against answer boxes that lose their orange or their white outline, and a start button
// or title label left on the game screen.
TEST_F(Rendering, GameScreenShowsTheOrangeAnswerBoxes)
{
    const Screen screen = startAndGrab();
    for (const QRect& box : answerBoxes) {
        SCOPED_TRACE("answer box at " + std::to_string(box.top()));
        EXPECT_EQ(name(screen.at(box.topLeft() + QPoint(3, 28))), name(orange));
        for (QPoint edge : {QPoint(300, box.top()), QPoint(300, box.bottom()), QPoint(box.left(), box.top() + 28),
                            QPoint(box.right(), box.top() + 28)})
            EXPECT_EQ(name(screen.at(edge)), name(white)) << edge.x() << "," << edge.y();
    }
    const QRect whereStartStood = startButton.intersected(answerBoxes[3].adjusted(1, 1, -1, -1));
    EXPECT_EQ(screen.count(whereStartStood, orange), whereStartStood.width() * whereStartStood.height() * screen.scale() * screen.scale());
    for (QColor title : {magenta, cyan, green})
        EXPECT_EQ(screen.count(cover, title), 0) << name(title);
    EXPECT_GT(screen.count(questionLabel, white), 0) << "the question shows";
    EXPECT_GT(screen.count(answerBoxes[0], black), 0) << "answer A in black";
}

// Guards against an outline drawn with a pen, which is one device pixel at a high scale factor.
TEST_F(Rendering, OutlineIsOneLogicalPixelWide)
{
    const Screen screen = startAndGrab();
    const QRect box = answerBoxes[1];
    const int s = screen.scale();
    const QPoint topEdge(300 * s, box.top() * s);
    for (int d = 0; d < s; ++d)
        EXPECT_EQ(name(screen.atDevice(topEdge + QPoint(0, d))), name(white)) << "device row " << d;
    EXPECT_EQ(name(screen.atDevice(topEdge + QPoint(0, s))), name(orange));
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
    EXPECT_GT(Screen(game.form()).count(questionLabel, white), 20);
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
    EXPECT_EQ(game.control("lblQuestion")->geometry(), questionLabel);
    const QRect belowLabel(questionFrame.left() + 2, questionLabel.bottom() + 1, questionFrame.width() - 4,
                           questionFrame.bottom() - questionLabel.bottom() - 2);
    EXPECT_EQ(screen.count(belowLabel, white), 0);
    EXPECT_GT(screen.count(questionLabel, white), 0);
}

} // namespace
} // namespace quiz::test
