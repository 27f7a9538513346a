#include "FontStandIns.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // ctest sets the platform per test; listing the tests at build time runs without it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quiz::installFontStandIns();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
