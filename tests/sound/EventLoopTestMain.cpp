// GoogleTest entry point for tests that need Qt's event loop; it ends the way the game does.
#include "ProcessExit.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

int runTests(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv)
{
    quiz::exitAfterSound(runTests(argc, argv));
}
