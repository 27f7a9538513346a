#include "CommandLine.h"
#include "ErrorReport.h"

#include "DeferredSoundPlayer.h"
#include "FontConfigWarmUp.h"
#include "FontStandIns.h"
#include "Form2.h"
#include "MessageBoxPresenter.h"
#include "PlayerFiles.h"
#include "ProcessExit.h"

#include <QApplication>

#include <iostream>
#include <memory>

namespace {

// The names the desktop knows the game by, those its player's data folder is named after.
void nameApplication()
{
    const auto text = [](std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); };
    QCoreApplication::setApplicationName(text(quiz::playerApplication));
    QCoreApplication::setApplicationVersion(QUIZ_VERSION);
    QCoreApplication::setOrganizationName(text(quiz::playerOrganisation));
    QCoreApplication::setOrganizationDomain("quiztycoon.org");
    QGuiApplication::setDesktopFileName(QUIZ_APP_ID);
}

int play(int argc, char* argv[])
{
    const quiz::FontConfigWarmUp fontConfig;
    nameApplication();
    QApplication app(argc, argv);
    quiz::installFontStandIns();

    quiz::MessageBoxPresenter messages;
    quiz::ErrorReport errors;
    // Qt reads the executable's real path, so a link to the game on the PATH finds the real folder.
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdU16String();
    // The title screen needs no sound: the window loads it when the player nears Start.
    quiz::Form2 form(programFolder, std::make_unique<quiz::QuestionStore>(),
                     std::make_unique<quiz::DeferredSoundPlayer>(quiz::soundModuleBesideProgram()), messages, errors);
    if (!form.open())
        return 1;
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    if (const auto status = quiz::answerCommandLine({argv + 1, argv + argc}, std::cout, std::cerr))
        return *status;
    quiz::exitAfterSound(play(argc, argv));
}
