// The scrolling bitmap on a form: its own timer, the passes and the
// completion event, click switching with the sound, stopping when a new
// picture comes or the form closes, and the frames it draws, also as the
// screen shows them after the moves of the ticks.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/bmscroll.h"
#include "platform/ui/colors.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

using namespace qb;

namespace {

constexpr int pictureRows = 35;

// Row r of the picture has red 7 * r, so a frame tells which rows it shows.
QPixmap rowPicture(int width, int rows)
{
    QImage img(width, rows, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r)
        for (int x = 0; x < width; ++x)
            img.setPixel(x, r, qRgb(7 * r, 100, 50));
    return QPixmap::fromImage(img);
}

int pictureRowAt(const QImage &frame, int x, int y)
{
    return qRed(frame.pixel(x, y)) / 7;
}

class BMScrollFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(200, 120);
        bm = new TBMScroll(&form);
        bm->setObjectName("BMLumo");
        bm->setGeometry(10, 10, 20, pictureRows);
        bm->setBorderStyle(TBorderStyle::bsNone);
        bm->setBitmap(rowPicture(20, pictureRows));
        bm->setScrollIt(true);
        bm->OnScrollComplete = [this](QObject *) { ++completions; };
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            timers.advance(bm->ScrollTime());
    }

    bool timerRunning() const { return timers.dueIn(&bm->Timer()) >= 0; }

    FakeTimerScheduler timers;
    SoundRecorder sound;
    TForm3D form;
    TBMScroll *bm = nullptr;
    int completions = 0;
};

} // namespace

TEST_F(BMScrollFixture, StartsWhenItsFormShowsAndMovesARowPerTick)
{
    EXPECT_FALSE(timerRunning()); // the form is still being put together
    form.show();
    ASSERT_TRUE(timerRunning());
    EXPECT_EQ(timers.dueIn(&bm->Timer()), 50);
    ticks(3);
    EXPECT_EQ(bm->Offset(), 3);
    ticks(pictureRows - 3);
    EXPECT_EQ(bm->Offset(), 0); // round once, endless by default
    EXPECT_TRUE(bm->ScrollIt());
    EXPECT_EQ(completions, 0);
}

TEST_F(BMScrollFixture, StopsAtTheLastPassAndReportsItOnce)
{
    bm->setScrollLoops(2);
    form.show();
    ticks(2 * pictureRows - 1);
    EXPECT_TRUE(bm->ScrollIt());
    EXPECT_EQ(completions, 0);
    ticks(1);
    EXPECT_FALSE(bm->ScrollIt());
    EXPECT_FALSE(timerRunning());
    EXPECT_EQ(bm->Offset(), 0);
    EXPECT_EQ(completions, 1);
    ticks(100);
    EXPECT_EQ(completions, 1);
}

TEST_F(BMScrollFixture, ScrollTimeLimits)
{
    form.show();
    struct Row {
        const char *name;
        int set, expected;
    } rows[] = {
        {"5_ignored", 5, 50},     {"6000_ignored", 6000, 50}, {"9_ignored", 9, 50},
        {"10_taken", 10, 10},     {"5000_taken", 5000, 5000}, {"100_taken", 100, 100},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        bm->setScrollTime(r.set);
        EXPECT_EQ(bm->ScrollTime(), r.expected);
        // While scrolling the timer runs at the new interval from now on.
        EXPECT_EQ(timers.dueIn(&bm->Timer()), r.expected);
        if (r.set != r.expected)
            bm->setScrollTime(50);
    }
    const int before = bm->Offset();
    timers.advance(100);
    EXPECT_EQ(bm->Offset(), before + 1);
}

TEST_F(BMScrollFixture, ClickSwitchesScrollingAndSound)
{
    bm->setClickScroll(true);
    bm->setSoundFile(QStringLiteral("logo.wav"));
    int clicks = 0;
    bm->OnClick = [&](QObject *) { ++clicks; };
    form.show();
    EXPECT_EQ(sound.calls(), (std::vector<SoundRecorder::Call>{
                                 {QStringLiteral("logo.wav"), SND_ASYNC | SND_NODEFAULT | SND_LOOP}}));
    sound.clear();

    QTest::mouseClick(bm, Qt::LeftButton);
    EXPECT_FALSE(bm->ScrollIt());
    EXPECT_FALSE(timerRunning());
    EXPECT_EQ(sound.calls(), (std::vector<SoundRecorder::Call>{{QString(), 0}}));
    const int stoppedAt = bm->Offset();
    ticks(5);
    EXPECT_EQ(bm->Offset(), stoppedAt);

    sound.clear();
    bm->setSoundLoop(false);
    QTest::mouseClick(bm, Qt::LeftButton);
    EXPECT_TRUE(bm->ScrollIt());
    EXPECT_TRUE(timerRunning());
    EXPECT_EQ(sound.calls(), (std::vector<SoundRecorder::Call>{
                                 {QStringLiteral("logo.wav"), SND_ASYNC | SND_NODEFAULT}}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(BMScrollFixture, ClickWithoutClickScrollOnlyFiresOnClick)
{
    int clicks = 0;
    bm->OnClick = [&](QObject *) { ++clicks; };
    form.show();
    QTest::mouseClick(bm, Qt::LeftButton);
    EXPECT_TRUE(bm->ScrollIt());
    EXPECT_EQ(clicks, 1);
}

TEST_F(BMScrollFixture, ANewPictureStopsTheScrolling)
{
    form.show();
    ticks(4);
    bm->setBitmap(rowPicture(20, 10));
    EXPECT_FALSE(bm->ScrollIt());
    EXPECT_FALSE(timerRunning());
}

TEST_F(BMScrollFixture, ClosingTheFormStopsAfterTheFormsOwnHandler)
{
    bm->setSoundFile(QStringLiteral("logo.wav"));
    std::vector<std::string> order;
    form.OnClose = [&](CloseAction &) {
        order.push_back(bm->ScrollIt() ? "form handler, still scrolling" : "form handler, stopped");
    };
    form.show();
    sound.clear();
    form.close();
    order.push_back(bm->ScrollIt() ? "after close, still scrolling" : "after close, stopped");
    EXPECT_EQ(order, (std::vector<std::string>{"form handler, still scrolling", "after close, stopped"}));
    EXPECT_FALSE(timerRunning());
    EXPECT_EQ(sound.calls(), (std::vector<SoundRecorder::Call>{{QString(), 0}}));
}

TEST_F(BMScrollFixture, TwoPicturesOnAFormBothStopWhenItCloses)
{
    auto *second = new TBMScroll(&form);
    second->setGeometry(50, 10, 20, 20);
    second->setBitmap(rowPicture(20, 20));
    form.show();
    ASSERT_TRUE(second->ScrollIt()); // AutoScroll starts it with its window
    form.close();
    EXPECT_FALSE(bm->ScrollIt());
    EXPECT_FALSE(second->ScrollIt());
    EXPECT_EQ(timers.runningTimers(), 0);
}

TEST_F(BMScrollFixture, AHiddenPictureStartsWhenItIsShown)
{
    bm->hide(); // as the intro's logo waits for its turn
    form.show();
    ticks(10);
    EXPECT_FALSE(timerRunning());
    EXPECT_EQ(bm->Offset(), 0);
    bm->show();
    EXPECT_TRUE(timerRunning());
    ticks(2);
    EXPECT_EQ(bm->Offset(), 2);
}

TEST_F(BMScrollFixture, AFrameShowsThePictureFromTheOffsetAndItsBeginningBelow)
{
    form.show();
    ticks(10);
    ASSERT_EQ(bm->Offset(), 10);
    const QImage frame = bm->grab().toImage();
    ASSERT_EQ(frame.height(), pictureRows);
    EXPECT_EQ(pictureRowAt(frame, 5, 0), 10);
    EXPECT_EQ(pictureRowAt(frame, 5, 24), 34);
    EXPECT_EQ(pictureRowAt(frame, 5, 25), 0); // no seam: the beginning follows the end
    EXPECT_EQ(pictureRowAt(frame, 5, 34), 9);
}

TEST_F(BMScrollFixture, AFrameWithBorderAndAnEmptyPicture)
{
    bm->setBorderStyle(TBorderStyle::bsSingle);
    bm->setColor(clBtnFace);
    bm->setBitmap(QPixmap());
    form.show();
    ticks(5);
    EXPECT_EQ(bm->Offset(), 0); // nothing to move
    const QImage frame = bm->grab().toImage();
    EXPECT_EQ(QColor(frame.pixel(0, 0)), toQColor(clWindowFrame));
    EXPECT_EQ(QColor(frame.pixel(19, 34)), toQColor(clWindowFrame));
    EXPECT_EQ(QColor(frame.pixel(1, 1)), toQColor(clBtnFace));
    EXPECT_EQ(QColor(frame.pixel(10, 20)), toQColor(clBtnFace));
}

TEST_F(BMScrollFixture, TheScreenAfterTicksShowsTheMovedPictureWithTheNewStripBelow)
{
    // Each tick moves what is on the screen and paints only the strip that
    // comes in: the window's own pixels, not a fresh paint, must show the
    // picture from the offset on without a seam.
    bm->setScrollStep(3);
    form.show();
    QApplication::processEvents();
    ticks(4);
    ASSERT_EQ(bm->Offset(), 12);
    const QImage screen = form.screen()->grabWindow(form.winId()).toImage();
    const QPoint at = bm->mapTo(&form, QPoint(0, 0));
    for (int y = 0; y < pictureRows; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(pictureRowAt(screen, at.x() + 5, at.y() + y), (12 + y) % pictureRows);
    }
}
