#include <QApplication>
#include <gtest/gtest.h>
#include "support/testenv.h"

int main(int argc, char **argv)
{
    quorbisFixTestEnvironment();
    QApplication app(argc, argv);
    // QApplication takes the desktop locale; the settings file needs C numbers.
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
