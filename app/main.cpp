#include "ErrorReport.h"

#include "DeferredSoundPlayer.h"
#include "FirstPaint.h"
#include "FontConfigWarmUp.h"
#include "FontStandIns.h"
#include "Form2.h"
#include "MessageBoxPresenter.h"
#include "ProcessExit.h"

#include <QApplication>

#include <memory>

namespace {

int play(int argc, char* argv[])
{
    const quiz::FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    quiz::installFontStandIns();

    quiz::MessageBoxPresenter messages;
    quiz::ErrorReport errors;
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdU16String();
    auto player = std::make_unique<quiz::DeferredSoundPlayer>(quiz::soundModuleBesideProgram());
    quiz::DeferredSoundPlayer& sound = *player;
    quiz::Form2 form(programFolder, std::make_unique<quiz::QuestionStore>(), std::move(player), messages, errors);
    if (!form.open())
        return 1;
    // The title screen needs no sound; a Start before this loads it itself.
    quiz::afterFirstPaint(form, [&sound] { sound.load(); });
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    quiz::exitAfterSound(play(argc, argv));
}
