/*
 * Acts out one behaviour of a child process, picked by the first argument, so that a test can
 * compare what the runner reports with what the child did. What it returns is meant as the
 * process's exit status: 0 after a known mode, unless the mode asks for another, and 2 for an
 * unknown call.
 */
#include "SupportTestChild.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace quiz::test {
namespace {

void print(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

int supportTestChild(const std::vector<std::string>& args)
{
    const std::string mode = args.empty() ? "" : args.front();
    if (mode == "args") {
        // The mode matched, so args has at least one element and begin() + 1 is valid.
        for (auto it = args.begin() + 1; it != args.end(); ++it)
            print(stdout, *it + "|");
    } else if (mode == "exit" && args.size() == 4) {
        print(stdout, args[2]);
        print(stderr, args[3]);
        return std::stoi(args[1]);
    } else if (mode == "env" && args.size() == 2) {
        const char* value = std::getenv(args[1].c_str());
        if (value == nullptr)
            return 1;
        print(stdout, value);
    } else if (mode == "folder") {
        print(stdout, std::filesystem::current_path().string());
    } else if (mode == "stdin") {
        // An int, because a char could not tell EOF from a byte of the input.
        for (int c; (c = std::getchar()) != EOF;)
            std::putchar(c);
    } else if (mode == "sleep" && args.size() == 2) {
        std::this_thread::sleep_for(std::chrono::seconds(std::stoi(args[1])));
    } else if (mode == "signal") {
        std::raise(SIGTERM);
    } else {
        print(stderr, "support_test_child: unknown call\n");
        return 2;
    }
    return 0;
}

} // namespace quiz::test
