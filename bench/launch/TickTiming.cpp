// Where each of the 46 ticks of one question lands, in the real window with the real store and
// sound. Run by hand (scripts/with-services.sh bench_ticks); it takes 46 seconds and prints every
// tick's offset from Start + k x 1000 ms, Start being the countdown's Start, which comes right
// after the sound's Play, and also from the click on the start button.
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

// The real player, noting when the first Play returns: the countdown starts in the next statement.
class TimedPlayer : public quiz::SoundPlayer {
public:
    void setFile(const std::filesystem::path& path) override { m_real.setFile(path); }
    void play() override
    {
        m_real.play();
        if (playedAt == Clock::time_point{})
            playedAt = Clock::now();
    }
    void stop() override { m_real.stop(); }

    Clock::time_point playedAt;

private:
    quiz::SimpleMM m_real;
};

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
    auto player = std::make_unique<TimedPlayer>();
    const TimedPlayer& timed = *player;
    quiz::Form2 form(folder, std::make_unique<quiz::QuestionStore>(), std::move(player), quiet, quiet);
    if (!form.open())
        return 1;

    std::vector<Clock::time_point> ticks;
    Clock::time_point clicked;
    QObject::connect(form.findChild<QTimer*>(), &QTimer::timeout, [&] {
        ticks.push_back(Clock::now());
        if (ticks.size() == 46)
            QTimer::singleShot(0, &app, &QApplication::quit);
    });
    QTimer::singleShot(500, [&] {
        clicked = Clock::now();
        form.findChild<QPushButton*>("cmdStart")->click();
    });
    app.exec();

    const auto offset = [](Clock::time_point from, Clock::time_point tick, std::size_t k) {
        return std::chrono::duration<double, std::milli>(tick - from).count() - 1000.0 * double(k + 1);
    };
    double worstFromStart = 0, worstFromClick = 0;
    std::printf("tick  from Start  from the click\n");
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        const double fromStart = offset(timed.playedAt, ticks[k], k), fromClick = offset(clicked, ticks[k], k);
        std::printf("%4zu  %+8.2f ms  %+8.2f ms\n", k + 1, fromStart, fromClick);
        worstFromStart = std::max(worstFromStart, std::abs(fromStart));
        worstFromClick = std::max(worstFromClick, std::abs(fromClick));
    }
    std::printf("%zu ticks; worst offset from Start + k x 1000 ms: %.2f ms (from the click: %.2f ms)\n",
                ticks.size(), worstFromStart, worstFromClick);
}
