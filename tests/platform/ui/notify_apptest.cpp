/*
 * Tests that exceptions thrown in event handlers and queued calls are reported and do not end the
 * event loop. NotifyTest installs a handler that collects the messages, and the tests then cause
 * failures through mouse clicks and queued calls, also within a nested loop. The file has its own
 * main, which builds the Application object that all of this runs under.
 */
#include <QEventLoop>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include "support/testenv.h"
#include "platform/core/errors.h"
#include "platform/ui/application.h"

using namespace qb;

namespace {

// A control whose click handler fails, as a handler of the program may.
class Failing : public QWidget {
public:
    int clicks = 0;
    // Chooses the exception of the next click: EAbort, which ends an action silently, or a range
    // error, which is reported.
    bool abort = false;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        ++clicks;
        if (abort)
            throw EAbort();
        throw ERangeError();
    }
};

class NotifyTest : public ::testing::Test {
protected:
    std::vector<std::string> reports;
    void SetUp() override
    {
        setExceptionHandler([this](const std::exception &e) { reports.push_back(e.what()); });
    }
    void TearDown() override { setExceptionHandler(nullptr); }
};

using Reports = std::vector<std::string>;

} // namespace

TEST_F(NotifyTest, AnErrorInAnEventHandlerIsReportedAndTheLoopGoesOn)
{
    Failing w;
    w.resize(50, 50);
    w.show();
    QTest::mouseClick(&w, Qt::LeftButton);
    // The second click shows that the first exception left the event delivery working.
    QTest::mouseClick(&w, Qt::LeftButton);
    EXPECT_EQ(w.clicks, 2);
    EXPECT_EQ(reports, (Reports{"Range check error", "Range check error"}));

    w.abort = true;
    QTest::mouseClick(&w, Qt::LeftButton);
    EXPECT_EQ(w.clicks, 3);
    EXPECT_EQ(reports.size(), 2u); // the silent abort is never reported
}

TEST_F(NotifyTest, ErrorsInQueuedCallsAreReportedAlsoInANestedLoop)
{
    QObject context;
    std::vector<std::string> ran;
    QMetaObject::invokeMethod(
        &context,
        [&] {
            ran.push_back("outer");
            QEventLoop nested; // a modal box waiting for its answer
            QMetaObject::invokeMethod(
                &context,
                [&] {
                    ran.push_back("inside the box");
                    throw EDivByZero();
                },
                Qt::QueuedConnection);
            QMetaObject::invokeMethod(&nested, [&] { nested.quit(); }, Qt::QueuedConnection);
            // Runs the waiting calls until quit. The exception thrown inside must be caught within
            // this loop; if it passed through exec(), "box answered" would be missing.
            nested.exec();
            ran.push_back("box answered");
            // Thrown after the nested loop has ended, so it is the second report.
            throw EIntOverflow();
        },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(&context, [&] { ran.push_back("next event"); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The box's loop runs what waited before it, then its own events.
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "next event", "inside the box", "box answered"}));
    EXPECT_EQ(reports, (Reports{"Division by zero", "Integer overflow"}));
}

TEST(ApplicationObject, ClassicLookAndCNumbers)
{
    // Qt takes over the user's locale at startup on Unix, where a decimal comma would change how C
    // functions read and write numbers.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(QApplication::style()->name().toLower(), QString("windows"));
}

int main(int argc, char **argv)
{
    quorbisFixTestEnvironment();
    // Has to exist before the tests run and outlive them, since they create widgets.
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
