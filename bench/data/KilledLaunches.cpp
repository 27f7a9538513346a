// Kills launches in the middle of their rotation step and counts the temporary files they leave
// beside the counter. Run by hand: bench_killed_launches [launches, default 1000].
#include "QuestionSetCounter.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::set<std::string> temporariesBeside(const fs::path& counter)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(counter.parent_path()))
        if (entry.path().filename() != counter.filename())
            names.insert(entry.path().filename().string());
    return names;
}

// One launch: its rotation step, then it waits to be killed like a game that is being played.
pid_t launch(const fs::path& counter)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            quiz::rotateQuestionSet(counter);
        } catch (...) {
            _exit(1);
        }
        ::pause();
        _exit(0);
    }
    return pid;
}

std::chrono::microseconds rotationTime(const fs::path& counter)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i)
        quiz::rotateQuestionSet(counter);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 50;
}

} // namespace

int main(int argc, char* argv[])
{
    const int launches = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::string pattern = (fs::temp_directory_path() / "quiz-killed-launches-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return 1;
    const fs::path counter = fs::path(pattern) / "data2.dat";
    std::ofstream(counter, std::ios::binary) << "0\r\n";

    // The kill lands anywhere from the fork to twice the step's usual length.
    const auto step = rotationTime(counter);
    std::mt19937 random(20261218);
    std::uniform_int_distribution<long> delay(0, 2 * step.count());
    int leavingOne = 0;
    std::size_t most = 0;
    std::set<std::string> present;
    for (int i = 0; i < launches; ++i) {
        const pid_t pid = launch(counter);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::set<std::string> after = temporariesBeside(counter);
        leavingOne += std::any_of(after.begin(), after.end(), [&](const std::string& name) { return !present.contains(name); });
        most = std::max(most, after.size());
        present = after;
    }
    std::printf("rotation step %lld us; %d killed launches: %d left a temporary file; "
                "at most %zu at once; %zu left at the end\n",
                static_cast<long long>(step.count()), launches, leavingOne, most, present.size());
    fs::remove_all(pattern);
}
