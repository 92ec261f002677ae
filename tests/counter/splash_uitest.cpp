// The intro window: its sequence of running labels on the layer's timer, the
// closing six seconds after the last line, the double click on the logo, the
// main window's logo that opens it, and the start-up that shows it for a new
// version only.
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <map>
#include "controls/bmscroll.h"
#include "controls/crlabel.h"
#include "counter/splash.h"
#include "counterfixture.h"
#include "platform/ui/image.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/modal.h"
#include "platform/ui/panel.h"

namespace qb::testing {
namespace {

class Splash : public CounterWindowTest {
protected:
    // The labels of the window in the order they are declared.
    static QList<TRunLabel *> labels(TFSplash &s) { return s.findChildren<TRunLabel *>(); }

    // Runs the window's time in steps of 10 ms (the steps of every label are
    // multiples of it) until it closes or `untilMs` have passed; notes each
    // label that starts to run as "name ms" (ms since the window came up).
    std::vector<std::string> run(TFSplash &s, std::int64_t untilMs)
    {
        std::vector<std::string> starts;
        std::map<TRunLabel *, bool> running;
        const std::int64_t t0 = scheduler.now();
        auto look = [&] {
            for (TRunLabel *l : labels(s)) {
                if (l->Running() && !running[l])
                    starts.push_back(l->objectName().toStdString() + " " +
                                     std::to_string(scheduler.now() - t0));
                running[l] = l->Running();
            }
        };
        look();
        while (!s.isHidden() && scheduler.now() - t0 < untilMs) {
            scheduler.advance(10);
            QCoreApplication::processEvents(); // the window's own closing goes through its loop
            look();
        }
        closedAfterMs = s.isHidden() ? scheduler.now() - t0 : -1;
        return starts;
    }

    // A double click as the user makes it: at a point of the window, reaching
    // whatever control lies there.
    static void doubleClickAt(TFSplash &s, QWidget *over)
    {
        const QPoint p = over->mapTo(&s, over->rect().center());
        QTest::mouseDClick(s.windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    }

    std::int64_t closedAfterMs = -1;
};

TEST_F(Splash, TheLinesRunInOneAfterAnotherAndTheWindowClosesSixSecondsAfterTheLast)
{
    std::vector<std::string> starts;
    bool logoHiddenAtFirst = false, logoScrollsThen = false, ja1HiddenAtFirst = false;
    std::vector<std::string> hiddenAtEnd, textsAtEnd;
    ModalRecorder modal([&](QDialog &d) {
        auto &s = static_cast<TFSplash &>(d);
        logoHiddenAtFirst = s.BMLumo->isHidden();
        ja1HiddenAtFirst = s.LJa1->isHidden() && s.LKeineMark->isHidden();
        scheduler.advance(1900); // LDargebracht1 at its middle
        logoScrollsThen = !s.BMLumo->isHidden() && s.BMLumo->Timer().Enabled();
        starts = run(s, 1000 * 60);
        for (TRunLabel *l : labels(s))
            if (l->isHidden())
                hiddenAtEnd.push_back(l->objectName().toStdString());
        for (TRunLabel *l : {s.LMitDem, s.LProgName})
            textsAtEnd.push_back(l->RText().toStdString());
        return int(mrNone);
    });
    SplashZeigen();

    ASSERT_EQ(modal.classNames(), std::vector<QString>{QStringLiteral("qb::TFSplash")});
    EXPECT_TRUE(logoHiddenAtFirst);
    EXPECT_TRUE(ja1HiddenAtFirst);
    EXPECT_TRUE(logoScrollsThen);
    // From the window's showing (the credit line had started at 0 ms).
    EXPECT_EQ(starts, (std::vector<std::string>{
                          "LFrage 0",      // 1900 ms
                          "LJa1 1500",     // 3400
                          "LJa2 2700",     // 4600
                          "LMitDem 3900",  // 5800
                          "LProgName 5700",
                          "LFrage 7950",   // again from its middle, out at the top
                          "LKeineMark 9450",
                          "LMitDem 10950", // now "Der"
                          "LText11 12750",
                          "LText12 14250",
                          "LText13 15750",
                          "LText14 17250",
                          "LText21 18250",
                          "LText22 18250",
                          "LText23 20750",
                          "LText31 22250",
                          "LText32 25250",
                      }));
    // LText32 reaches its middle at 30150 ms, the window closes 6 s later.
    EXPECT_EQ(closedAfterMs + 1900, 36150);
    EXPECT_EQ(hiddenAtEnd, (std::vector<std::string>{"LFrage", "LJa1", "LJa2"}));
    EXPECT_EQ(textsAtEnd, (std::vector<std::string>{"Der", "Quorbis 2.0"}));
    EXPECT_EQ(FSplash, nullptr); // freed when it closed
    // On top again as it came up and at each of the 19 steps that acted.
    EXPECT_EQ(onTop.raises(), std::vector<QString>(20, QStringLiteral("FSplash")));
}

TEST_F(Splash, TheCreditLineAndTheLogoEndTenPixelsFromTheRightEdge)
{
    ModalRecorder modal([&](QDialog &d) {
        auto &s = static_cast<TFSplash &>(d);
        EXPECT_EQ(s.ClientWidth(), 432);
        EXPECT_EQ(s.ClientHeight(), 384);
        EXPECT_EQ(s.BMLumo->x() + s.BMLumo->width(), s.Panel1->width() - 10);
        EXPECT_EQ(s.LDargebracht2->x() + s.LDargebracht2->width(), s.BMLumo->x() - 10);
        EXPECT_EQ(s.LDargebracht1->x() + s.LDargebracht1->width(), s.LDargebracht2->x());
        EXPECT_TRUE(isStayOnTop(&s));
        const QRect screen = s.screen()->geometry();
        EXPECT_EQ(s.Left(), (screen.width() - s.Width()) / 2);
        EXPECT_EQ(s.Top(), (screen.height() - s.Height()) / 2);
        return int(mrNone);
    });
    SplashZeigen();
    EXPECT_EQ(modal.count(), 1);
}

TEST_F(Splash, ADoubleClickOnTheLogoClosesTheWindowOnceTheLogoIsShown)
{
    bool openAfterEarlyClick = false, closedByClick = false, logoStopped = false;
    std::int64_t closedAt = -1;
    ModalRecorder modal([&](QDialog &d) {
        auto &s = static_cast<TFSplash &>(d);
        QApplication::setActiveWindow(&s);
        scheduler.advance(1000);
        doubleClickAt(s, s.BMLumo); // still hidden: the panel takes it
        openAfterEarlyClick = !s.isHidden();
        scheduler.advance(7000); // in the middle of the sequence
        doubleClickAt(s, s.BMLumo);
        QCoreApplication::processEvents();
        closedByClick = s.isHidden();
        closedAt = scheduler.now();
        logoStopped = !s.BMLumo->Timer().Enabled();
        return int(mrNone);
    });
    const std::int64_t t0 = scheduler.now();
    SplashZeigen();
    EXPECT_TRUE(openAfterEarlyClick);
    EXPECT_TRUE(closedByClick);
    EXPECT_EQ(closedAt - t0, 8000);
    EXPECT_TRUE(logoStopped);
}

TEST_F(Splash, TheMainWindowsLogoShowsTheWholeSequenceAgainEachTime)
{
    writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
    TFMain &w = open();
    w.MImVordergrund->setChecked(true);
    FensterImVordergrund(&w, true);
    onTop.clear();

    std::vector<QPointer<TFSplash>> shown;
    std::vector<std::string> firstTexts;
    ModalRecorder modal([&](QDialog &d) {
        auto &s = static_cast<TFSplash &>(d);
        EXPECT_EQ(s.parentWidget(), nullptr); // the application's, not the main window's
        firstTexts.push_back(s.LMitDem->RText().toStdString());
        shown.push_back(&s);
        run(s, 15000); // past the change of LMitDem's text
        return int(mrCancel);
    });
    for (int i = 0; i < 2; ++i) {
        const QPoint p = w.ILumo->mapTo(&w, w.ILumo->rect().center());
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    }

    ASSERT_EQ(modal.count(), 2);
    EXPECT_EQ(firstTexts, (std::vector<std::string>{"Weil es so einfach ist...", "Weil es so einfach ist..."}));
    EXPECT_TRUE(shown[0].isNull());
    EXPECT_TRUE(shown[1].isNull());
    // The intro leaves the main window's stay-on-top alone.
    for (const auto &c : onTop.changes())
        EXPECT_NE(c.objectName.toStdString(), w.objectName().toStdString());
    EXPECT_TRUE(isStayOnTop(&w));
}

struct IntroRow {
    const char *name;
    const char *file; // nullptr: no settings file
    int intros;
};

class IntroAtStart : public CounterWindowTest, public ::testing::WithParamInterface<IntroRow> {};

TEST_P(IntroAtStart, ShowsTheIntroWindowForANewVersionOnly)
{
    if (GetParam().file)
        writeIni(GetParam().file);
    ModalRecorder modal;
    VersionPruefen();
    EXPECT_EQ(modal.count(), GetParam().intros);
    for (const auto &showing : modal.showings())
        EXPECT_EQ(showing.className.toStdString(), "qb::TFSplash");
}

INSTANTIATE_TEST_SUITE_P(
    Versions, IntroAtStart,
    ::testing::Values(IntroRow{"first_start_without_settings", nullptr, 1},
                      IntroRow{"settings_of_version_1_2", "[Systemwerte]\nVersion= 1.20000000000000E+0000\n", 1},
                      IntroRow{"settings_of_this_version", "[Systemwerte]\nVersion= 2.00000000000000E+0000\n", 0}),
    [](const ::testing::TestParamInfo<IntroRow> &info) { return std::string(info.param.name); });

} // namespace
} // namespace qb::testing
