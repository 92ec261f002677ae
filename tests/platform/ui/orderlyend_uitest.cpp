// A signal asking the program to end reaches the event loop as one call of
// the end routine, and from then on no box or window waits for a user.
#include <QCoreApplication>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/orderlyend.h"

using namespace qb;

namespace {

class OrderlyEndSignals : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { removeOrderlyEnd(); }
};

TEST_P(OrderlyEndSignals, RunTheEndOnceInTheLoopAndNoBoxWaits)
{
    int ends = 0;
    int answer = -1;
    int windowResult = -1;
    installOrderlyEnd([&] {
        ++ends;
        // A second request while the end runs is dropped.
        std::raise(GetParam());
        QCoreApplication::processEvents();
        answer = MessageDlg(QStringLiteral("Soll der Zähler gestoppt werden?"), mtConfirmation, mbYes | mbNo);
        TForm3D window;
        windowResult = window.ShowModal();
    });
    std::raise(GetParam());
    EXPECT_EQ(ends, 0) << "nothing runs inside the signal handler";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends > 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(answer, mrYes) << "the box's default button";
    EXPECT_EQ(windowResult, mrCancel) << "closed as its close box closes it";

    // The boxes are back once the end is over.
    removeOrderlyEnd();
    DialogRecorder dialogs;
    dialogs.answer(mrNo);
    EXPECT_EQ(MessageDlg(QStringLiteral("?"), mtConfirmation, mbYes | mbNo), mrNo);
    EXPECT_EQ(dialogs.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, OrderlyEndSignals, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int> &i) {
                             return std::string(i.param == SIGTERM ? "SIGTERM" : i.param == SIGHUP ? "SIGHUP" : "SIGINT");
                         });

} // namespace
