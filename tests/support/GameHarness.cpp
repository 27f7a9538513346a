/*
 * Builds a real Form2 on files in a temporary folder and drives it as a user would, finding its
 * widgets by object name. The fakes handed to the form write to the log the tests read, and an
 * event filter counts close events. A wrong widget name throws in text and click, so a typo cannot
 * pass for an empty text or an ignored click.
 */
#include "GameHarness.h"

#include "FileBytes.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace quiz::test {

class GameHarness::CloseCounter : public QObject {
public:
    explicit CloseCounter(int& count) : m_count(count) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++m_count;
        // False lets the event go on to the form, which still decides whether to close.
        return false;
    }

private:
    int& m_count;
};

GameHarness::GameHarness(const std::optional<std::vector<QuestionRow>>& rows, const std::optional<std::string>& counter,
                         const std::function<void(const std::filesystem::path& folder)>& prepare)
{
    if (rows)
        writeQuestionFile(folder() / "data.dat", *rows);
    if (counter)
        writeFile(folder() / "data2.dat", *counter);
    // Runs after both files are written, so it can replace them, and before the form exists.
    if (prepare)
        prepare(folder());

    auto player = std::make_unique<FakeSoundPlayer>(log);
    sound = player.get();
    m_form = std::make_unique<Form2>(folder(), std::make_unique<QuestionStore>(), std::move(player), messages, fatal);
    m_closeCounter = std::make_unique<CloseCounter>(m_closes);
    m_form->installEventFilter(m_closeCounter.get());
}

GameHarness::~GameHarness()
{
    // Members are destroyed in reverse order, which would end the close counter first. The reset
    // makes the form go while its filter still exists.
    m_form.reset();
}

QString GameHarness::text(const char* name) const
{
    if (auto* label = control<QLabel>(name))
        return label->text();
    if (auto* box = control<QLineEdit>(name))
        return box->text();
    throw std::invalid_argument(std::string("no label or text box ") + name);
}

QTimer* GameHarness::timer() const { return m_form->findChild<QTimer*>(); }

void GameHarness::click(const char* button)
{
    auto* target = control<QPushButton>(button);
    if (!target)
        throw std::invalid_argument(std::string("no button ") + button);
    QTest::mouseClick(target, Qt::LeftButton);
}

void GameHarness::start()
{
    if (!m_form->open())
        throw std::runtime_error("the window did not open");
    click("cmdStart");
}

} // namespace quiz::test
