#include "Form2.h"

#include "FatalErrorReporter.h"
#include "FirstEvent.h"
#include "FormControls.h"
#include "FormLayout.h"
#include "GameTexts.h"
#include "MessagePresenter.h"
#include "MoneyLadder.h"
#include "QtColour.h"
#include "QtText.h"
#include "WindowFrame.h"

#include "DataError.h"
#include "QuestionFile.h"
#include "QuestionSetCounter.h"
#include "jet/FileMessages.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace quiz {

namespace {

// The rotation step's disk work runs while the window builds its controls; Form_Load takes its
// result, or its failure, before the window shows.
BackgroundRotation::Step rotationStep(const PlayerFiles& files)
{
    return [files](const fileio::FolderSync& syncLater) {
        return rotateQuestionSet(files.counter(), {.syncFolder = syncLater});
    };
}

// The countdown as a screen reader says it: the number alone does not tell what it counts.
QString timeLeftName(const QString& seconds)
{
    if (seconds == QLatin1String("1"))
        return QStringLiteral("Timer: 1 second left");
    return QStringLiteral("Timer: %1 seconds left").arg(seconds);
}

} // namespace

template <typename Handler> void Form2::guarded(Handler handler)
{
    if (m_phase == Phase::Over)
        return;
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()));
    } catch (...) {
        fail(QStringLiteral("An unknown error occurred."));
    }
}

Form2::Form2(std::filesystem::path programFolder, std::unique_ptr<QuestionStore> store,
             std::unique_ptr<SoundPlayer> player, MessagePresenter& messages, FatalErrorReporter& fatal)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_programFolder(std::move(programFolder)),
      // Made here: the environment that names the player's data folder is the main thread's.
      m_playerFiles(PlayerFiles::ofThisPlayer(m_programFolder)),
      m_rotation(rotationStep(m_playerFiles)),
      m_messages(messages),
      m_fatal(fatal),
      Data1(std::move(store)),
      SimpleMM1(std::move(player)),
      Timer1(this, std::chrono::milliseconds(layoutRow("Timer1").intervalMs), [this] { guarded(&Form2::Timer1_Timer); })
{
    setWindowTitle(toQString(windowCaption));
    // Reading the image loads an image plugin, a few milliseconds the first frame, which shows no
    // icon, need not wait for. Naming the format spares probing the file against every plugin.
    afterFirstPaint(*this, [this] { setWindowIcon(QIcon(QPixmap(QStringLiteral(":/icons/quiztycoon.png"), "PNG"))); });
    setFixedSize(twipsToPixels(clientArea.width), twipsToPixels(clientArea.height));
    setFont(toQFont(windowFont));
    Timer1.setEnabled(layoutRow("Timer1").enabled);

    m_tabOrder = buildControls(*this);
    // layoutRow() fails the build for a name the layout does not have.
    const auto control = [this]<typename T>(T*& member, std::string_view name) {
        member = findChild<T*>(toQString(name), Qt::FindDirectChildrenOnly);
    };
    control(cmdStart, layoutRow("cmdStart").name);
    control(cmdA, layoutRow("cmdA").name);
    control(cmdB, layoutRow("cmdB").name);
    control(cmdC, layoutRow("cmdC").name);
    control(cmdD, layoutRow("cmdD").name);
    control(Command1, layoutRow("Command1").name);
    control(txtMoney, layoutRow("txtMoney").name);
    control(lblOne, layoutRow("lblOne").name);
    control(lblTwo, layoutRow("lblTwo").name);
    control(lblThree, layoutRow("lblThree").name);
    control(lblFour, layoutRow("lblFour").name);
    control(lblQuestion, layoutRow("lblQuestion").name);
    control(lblA, layoutRow("lblA").name);
    control(lblB, layoutRow("lblB").name);
    control(lblC, layoutRow("lblC").name);
    control(lblD, layoutRow("lblD").name);
    control(Label5, layoutRow("Label5").name);
    control(shpOne, layoutRow("shpOne").name);

    const auto onClick = [this](QPushButton* button, void (Form2::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { guarded(handler); });
    };
    onClick(cmdStart, &Form2::cmdStart_Click);
    onClick(cmdA, &Form2::cmdA_Click);
    onClick(cmdB, &Form2::cmdB_Click);
    onClick(cmdC, &Form2::cmdC_Click);
    onClick(cmdD, &Form2::cmdD_Click);
    onClick(Command1, &Form2::Command1_Click);
    // A player about to start points at Start or tabs to it: time enough to load the sound, which
    // the title screen itself never needs.
    afterFirstEvent(*cmdStart, {QEvent::Enter, QEvent::FocusIn}, [this] { SimpleMM1->prepare(); });

    // Hidden as well as covered, so that a screen reader does not read out what no player can see.
    for (const ControlRow& row : formLayout)
        if (liesUnder(row, layoutRow("shpOne")))
            m_underCover.push_back(findChild<QWidget*>(toQString(row.name), Qt::FindDirectChildrenOnly));
    for (QWidget* covered : m_underCover)
        covered->hide();
    setTimeLeft(Label5->text());
    nameAnswerButtons();

    Data1->setRowChanged([this] { showCurrentRow(); });
}

Form2::~Form2() = default;

bool Form2::open()
{
    guarded(&Form2::Form_Load);
    guarded(&Form2::openStore);
    if (m_phase == Phase::Over)
        return false;
    centreOnScreen();
    show();
    const auto first = std::find_if(m_tabOrder.begin(), m_tabOrder.end(),
                                    [](QWidget* w) { return w->isEnabled() && !w->isHidden(); });
    if (first != m_tabOrder.end())
        (*first)->setFocus();
    return true;
}

void Form2::Form_Load()
{
    StartRow = m_rotation.startRow();
    const std::filesystem::path questions = m_playerFiles.questionFile();
    if (m_playerFiles.playsOwnQuestionFile())
        m_ownQuestionFile = questions;
    Data1->setDatabaseName(questions);
    Data1->setRecordSource(std::string(questionTableName));
    QuestionNumber = 1;
    SimpleMM1->setFile(m_programFolder / "zedovuzu.au");
}

void Form2::openStore()
{
    // The one failure the game lives with: the title screen shows, and Start then fails.
    try {
        Data1->open();
    } catch (const DataError& error) {
        m_messages.show(this, withShippedHint(QString::fromUtf8(error.what())));
    }
}

// A player whose own questions fail is told how to have the shipped ones back.
QString Form2::withShippedHint(const QString& message) const
{
    if (m_ownQuestionFile.empty() || !message.contains(QString::fromStdString(quoted(m_ownQuestionFile))))
        return message;
    return message + ' ' + toQString(shippedQuestionsHint);
}

void Form2::cmdStart_Click()
{
    Data1->Move(StartRow);
    lblOne->hide();
    lblTwo->hide();
    lblThree->hide();
    lblFour->hide();
    lblQuestion->show();
    for (QWidget* covered : m_underCover)
        covered->show();
    shpOne->hide();
    cmdStart->hide();
    cmdA->setEnabled(true);
    cmdB->setEnabled(true);
    cmdC->setEnabled(true);
    cmdD->setEnabled(true);
    Command1->setEnabled(true);
    nameAnswerButtons();
    SimpleMM1->play();
    Timer1.setEnabled(true);
}

void Form2::cmdA_Click() { judge(answerLetters[0], correctMessage); }
void Form2::cmdB_Click() { judge(answerLetters[1], correctMessageB); }
void Form2::cmdC_Click() { judge(answerLetters[2], correctMessage); }
void Form2::cmdD_Click() { judge(answerLetters[3], correctMessage); }

void Form2::judge(std::string_view letter, std::string_view rightMessage)
{
    const jet::Value stored = Data1->storedLetter();
    if (!stored.isText() || stored.text != letter) {
        endWith(toQString(wrongMessageStart) + QString::fromStdString(stored.text)
                + toQString(wrongMessageEnd));
        return;
    }
    setTimeLeft(toQString(layoutRow("Label5").text));   // the countdown starts again from its caption
    Timer1.setEnabled(false);
    txtMoney->setText(toQString(moneyLadder.at(std::size_t(QuestionNumber - 1))));
    if (QuestionNumber == lastQuestion) {
        endWith(toQString(winMessage));
        return;
    }
    m_messages.show(this, toQString(rightMessage));
    ++QuestionNumber;
    Data1->MoveNext();
    Timer1.setEnabled(true);
    SimpleMM1->play();
}

void Form2::Command1_Click() { endWith(toQString(walkAwayMessageStart) + txtMoney->text()); }

void Form2::Timer1_Timer()
{
    if (m_phase == Phase::Over)
        return;
    const double secondsLeft = Label5->text().toDouble();
    if (secondsLeft > 0) {
        setTimeLeft(QString::number(secondsLeft - 1));
        return;
    }
    // Behind an ending's message the count may reach 0, but the game ends only once.
    if (m_phase == Phase::Ending)
        return;
    endWith(toQString(timeOutMessage));
}

void Form2::Form_Unload()
{
    m_phase = Phase::Over;
    SimpleMM1->stop();
}

void Form2::endWith(const QString& message)
{
    m_phase = Phase::Ending;
    m_messages.show(this, message);
    close();
}

void Form2::showCurrentRow()
{
    const BoundTexts row = Data1->boundTexts();
    lblQuestion->setText(QString::fromStdString(row.question));
    lblA->setText(QString::fromStdString(row.a));
    lblB->setText(QString::fromStdString(row.b));
    lblC->setText(QString::fromStdString(row.c));
    lblD->setText(QString::fromStdString(row.d));
    nameAnswerButtons();
}

void Form2::nameAnswerButtons()
{
    // Each button is read out with the answer beside it and the question it answers, once they show.
    const bool answersShow = !lblQuestion->isHidden();
    for (const auto& [button, answer] : {std::pair{cmdA, lblA}, {cmdB, lblB}, {cmdC, lblC}, {cmdD, lblD}}) {
        button->setAccessibleName(answersShow ? button->text() + QStringLiteral(": ") + answer->text() : button->text());
        button->setAccessibleDescription(answersShow ? lblQuestion->text() : QString());
    }
}

void Form2::setTimeLeft(const QString& seconds)
{
    Label5->setText(seconds);
    Label5->setAccessibleName(timeLeftName(seconds));
}

void Form2::fail(const QString& what)
{
    m_phase = Phase::Over;
    Timer1.setEnabled(false);
    SimpleMM1->stop();
    m_fatal.report(withShippedHint(what));
}

void Form2::paintEvent(QPaintEvent* event)
{
    // Painted here rather than set as the palette's window colour, which would tint the buttons.
    QPainter(this).fillRect(event->rect(), toQColor(colours::blue, palette()));
}

void Form2::closeEvent(QCloseEvent* event)
{
    guarded(&Form2::Form_Unload);
    event->accept();
}

void Form2::centreOnScreen()
{
    const QRect screenArea = screen()->availableGeometry();
    const QMargins frame = expectedFrameMargins(*this);
    const QSize frameSize = size().grownBy(frame);
    QPoint frameTopLeft(screenArea.left() + (screenArea.width() - frameSize.width()) / 2,
                        screenArea.top() + (screenArea.height() - frameSize.height()) / 2);
    // A screen smaller than the window keeps the title bar reachable.
    frameTopLeft.setX(std::max(frameTopLeft.x(), screenArea.left()));
    frameTopLeft.setY(std::max(frameTopLeft.y(), screenArea.top()));
    // Placing the client area, not the frame, asks the window manager to leave it exactly there.
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
}

} // namespace quiz
