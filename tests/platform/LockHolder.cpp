// A launch of its own for the lock tests: takes the lock on FILE, says so by making MARK, and
// holds it until RELEASE appears (or for ever, until it is killed).
#include "FileNameLock.h"
#include "System.h"
#include "Utf8Path.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char** argv)
{
    using namespace quiz::platform;
    const std::vector<std::string> args = utf8Arguments(argc, argv);
    if (args.size() != 3) {
        std::fputs("usage: lock_holder FILE MARK RELEASE\n", stderr);
        return 2;
    }
    const std::filesystem::path file = pathFromUtf8(args[0]);
    const auto open = [&] {
        std::error_code error;
        return openFile(file, {.access = Access::ReadWrite}, error);
    };
    const auto taken = FileNameLock::take(file, std::chrono::seconds(10), open);
    if (taken.outcome != LockOutcome::Held)
        return 1;
    std::ofstream(pathFromUtf8(args[1])) << "held\n";
    while (!std::filesystem::exists(pathFromUtf8(args[2])))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return 0;
}
