#pragma once

// The names of the window, its controls (cmdStart, cmdA ... cmdD, Command1, lblQuestion, lblA ...
// lblD, lblOne ... lblFour, shpOne, txtMoney, Label5, Timer1, Data1, SimpleMM1), its state
// (StartRow, QuestionNumber) and its event handlers (cmdStart_Click ...) are the game's own
// vocabulary and are kept as they are; they are not renamed to fit the rest of the code.

#include "BackgroundRotation.h"
#include "Timer.h"

#include "PlayerFiles.h"
#include "QuestionStore.h"
#include "SoundPlayer.h"

#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quiz {

class FatalErrorReporter;
class MessagePresenter;
class ShapeControl;

// The game window: one game from the title screen to its one ending. Made, it begins the rotation
// of the question set; open() runs the load, lets the store open and shows the title screen; every
// ending closes the window once. Any failure in a handler goes to the reporter, after which the
// window does nothing more.
class Form2 : public QWidget {
public:
    Form2(std::filesystem::path programFolder, std::unique_ptr<QuestionStore> store,
          std::unique_ptr<SoundPlayer> player, MessagePresenter& messages, FatalErrorReporter& fatal);
    ~Form2() override;

    // False when the load failed; the failure has then been reported and the window never shows.
    bool open();

    // The event handlers, as the window's events call them (public so tests can tick the timer).
    void Form_Load();
    void cmdStart_Click();
    void cmdA_Click();
    void cmdB_Click();
    void cmdC_Click();
    void cmdD_Click();
    void Command1_Click();
    void Timer1_Timer();
    void Form_Unload();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Playing until an ending begins; Ending while its message is open; Over once the window has
    // closed or a failure has been reported.
    enum class Phase { Playing, Ending, Over };

    template <typename Handler> void guarded(Handler handler);
    void fail(const QString& what);
    void openStore();
    QString withShippedHint(const QString& message) const;
    void judge(std::string_view letter, std::string_view rightMessage);
    void endWith(const QString& message);
    void showCurrentRow();
    void nameAnswerButtons();
    void setTimeLeft(const QString& seconds);
    void centreOnScreen();

    const std::filesystem::path m_programFolder;
    const PlayerFiles m_playerFiles;
    BackgroundRotation m_rotation;   // begun with the window
    std::filesystem::path m_ownQuestionFile;   // the player's own data.dat when the load chose it
    MessagePresenter& m_messages;
    FatalErrorReporter& m_fatal;
    Phase m_phase = Phase::Playing;
    std::vector<QWidget*> m_tabOrder;
    std::vector<QWidget*> m_underCover;

    std::int16_t StartRow = 0;
    int QuestionNumber = 0;

    std::unique_ptr<QuestionStore> Data1;
    std::unique_ptr<SoundPlayer> SimpleMM1;
    Timer Timer1;

    QPushButton* cmdStart;
    QPushButton* cmdA;
    QPushButton* cmdB;
    QPushButton* cmdC;
    QPushButton* cmdD;
    QPushButton* Command1;
    QLineEdit* txtMoney;
    QLabel* lblOne;
    QLabel* lblTwo;
    QLabel* lblThree;
    QLabel* lblFour;
    QLabel* lblQuestion;
    QLabel* lblA;
    QLabel* lblB;
    QLabel* lblC;
    QLabel* lblD;
    QLabel* Label5;
    QWidget* shpOne;
};

} // namespace quiz
