// Where each of the 46 ticks of one question lands, measured from the click on Start, in the real
// window with the real store and sound. Run by hand (scripts/with-services.sh bench_ticks); it
// takes 46 seconds and prints every tick's offset from Start + k x 1000 ms.
#include "FontStandIns.h"
#include "Form2.h"
#include "FatalErrorReporter.h"
#include "MessagePresenter.h"
#include "SimpleMM.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class Quiet : public quiz::MessagePresenter, public quiz::FatalErrorReporter {
public:
    void show(QWidget*, const QString& text) override { std::printf("message: %s\n", qPrintable(text)); }
    void report(const QString& what) override { std::printf("failure: %s\n", qPrintable(what)); }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    quiz::installFontStandIns();
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    const std::filesystem::path bin = QUIZ_BIN_DIR;
    for (const char* file : {"data.dat", "zedovuzu.au"})
        std::filesystem::copy_file(bin / file, folder / file);
    std::ofstream(folder / "data2.dat", std::ios::binary) << "0\r\n";

    Quiet quiet;
    quiz::Form2 form(folder, std::make_unique<quiz::QuestionStore>(), std::make_unique<quiz::SimpleMM>(), quiet, quiet);
    if (!form.open())
        return 1;

    std::vector<double> offsets;
    Clock::time_point start;
    QObject::connect(form.findChild<QTimer*>(), &QTimer::timeout, [&] {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        offsets.push_back(ms - 1000.0 * double(offsets.size() + 1));
        if (offsets.size() == 46)
            QTimer::singleShot(0, &app, &QApplication::quit);
    });
    QTimer::singleShot(500, [&] {
        start = Clock::now();
        form.findChild<QPushButton*>("cmdStart")->click();
    });
    app.exec();

    double worst = 0;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        std::printf("tick %2zu  %+7.2f ms\n", k + 1, offsets[k]);
        worst = std::max(worst, std::abs(offsets[k]));
    }
    std::printf("%zu ticks, worst offset from Start + k x 1000 ms: %.2f ms\n", offsets.size(), worst);
}
