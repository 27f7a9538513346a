#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // These tests drive a real X display; without one there is nothing to run.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return 77;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
