#include "ErrorReport.h"

#include "FontConfigWarmUp.h"
#include "FontStandIns.h"
#include "Form2.h"
#include "MessageBoxPresenter.h"
#include "ProcessExit.h"
#include "SimpleMM.h"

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
    quiz::Form2 form(programFolder, std::make_unique<quiz::QuestionStore>(), std::make_unique<quiz::SimpleMM>(),
                     messages, errors);
    if (!form.open())
        return 1;
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    quiz::exitAfterSound(play(argc, argv));
}
