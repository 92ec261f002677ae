#include <QApplication>
#include <gtest/gtest.h>
#include "support/testenv.h"

namespace {

// A test that ends with a mouse button held (QTest's double click does so)
// would hand it to every later test of the binary, in the shift state of
// each key; so it fails itself instead.
class NoButtonHeld : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton)
            << "the test leaves a mouse button held (use test::doubleClick of support/mouse.h)";
    }
};

} // namespace

int main(int argc, char **argv)
{
    quorbisFixTestEnvironment();
    QApplication app(argc, argv);
    // QApplication takes the desktop locale; the settings file needs C numbers.
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoButtonHeld);
    return RUN_ALL_TESTS();
}
