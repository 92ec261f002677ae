/*
 * Fixes the environment and C locale, then runs the tests.
 */
#include <gtest/gtest.h>
#include "support/testenv.h"

int main(int argc, char **argv)
{
    quorbisFixTestEnvironment();
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
