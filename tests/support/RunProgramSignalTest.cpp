#include "RunProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

namespace quiz::test {
namespace {

using namespace std::chrono_literals;

// Guards against a child ended by a signal passing for one that exited with a status.
TEST(RunProgram, GivesTheSignalThatEndedTheChild)
{
    EXPECT_EQ(runProgram({QUIZ_TEST_CHILD, "signal"}, 10s).exitStatus, 128 + SIGTERM);
}

} // namespace
} // namespace quiz::test
