// The running label on its own timer: the events of a run in their order,
// starting, stopping at the middle and going on, reversing, the speed limits,
// the frames it draws, and a hidden label that runs without drawing.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/crlabel.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/timer.h"

using namespace qb;

namespace {

class RunLabelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.resize(300, 100);
        label = new TRunLabel(&parent);
        label->setObjectName("LText11");
        label->setGeometry(9, 20, 200, 30);
        label->setSteps(4);
        label->setSpeed(100);
        label->OnBegin = [this](QObject *) { log("begin", label->CurrentStep()); };
        label->OnStep = [this](QObject *) { log("step", label->CurrentStep()); };
        label->OnEnd = [this](QObject *) { log("end", label->CurrentStep()); };
        parent.show();
    }

    void log(const char *what, int step) { events.push_back(std::string(what) + " " + std::to_string(step)); }
    void ticks(int n) { timers.advance(std::int64_t(n) * label->Speed()); }

    FakeTimerScheduler timers;
    QWidget parent;
    TRunLabel *label = nullptr;
    std::vector<std::string> events;
};

// Bounding box of the pixels of one colour.
QRect boxOf(const QImage &img, const QColor &c)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST_F(RunLabelFixture, StartsAsCreated)
{
    TRunLabel fresh;
    EXPECT_EQ(fresh.width(), 105);
    EXPECT_EQ(fresh.height(), 20);
    EXPECT_EQ(fresh.Steps(), 66);
    EXPECT_EQ(fresh.Speed(), 200);
    EXPECT_EQ(fresh.Color(), clBtnFace);
    EXPECT_EQ(fresh.Direction(), rdRightToLeft);
    EXPECT_EQ(fresh.LabelStyle(), rlNormal);
    EXPECT_EQ(fresh.RText(), QStringLiteral("Running label"));
    EXPECT_EQ(fresh.RFont().name(), QStringLiteral("System"));
    EXPECT_EQ(fresh.RFont().size(), 10);
    EXPECT_EQ(fresh.RFont().color(), clBlack);
    EXPECT_EQ(fresh.CurrentStep(), 0);
    EXPECT_FALSE(fresh.Running());
}

TEST_F(RunLabelFixture, ARunFiresBeginStepsAndEndInOrder)
{
    label->Start(0);
    ticks(3);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0", "step 1", "step 2", "step 3"}));
    ticks(1);
    // OnEnd still sees the last step; afterwards the label is back at 0.
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0", "step 1", "step 2", "step 3", "step 4", "end 4"}));
    EXPECT_EQ(label->CurrentStep(), 0);
    EXPECT_FALSE(label->Running());
    ticks(5);
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(RunLabelFixture, StoppedAtTheMiddleItGoesOnToTheEndWithoutANewBegin)
{
    label->OnStep = [this](QObject *) {
        log("step", label->CurrentStep());
        if (label->CurrentStep() >= label->Steps() / 2)
            label->Stop();
    };
    label->Start(0);
    ticks(5);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0", "step 1", "step 2"}));
    EXPECT_EQ(label->CurrentStep(), 2);
    // At the middle: on the centre offset, or a pixel right of it where the
    // run's length is odd and Round takes the half up to even.
    EXPECT_NEAR(label->TextPosition().x, CentreOffset(label->width(), label->TextWidth()), 1);

    label->OnStep = [this](QObject *) { log("step", label->CurrentStep()); };
    events.clear();
    label->Start(label->CurrentStep());
    ticks(2);
    EXPECT_EQ(events, (std::vector<std::string>{"step 3", "step 4", "end 4"}));
}

TEST_F(RunLabelFixture, StartRules)
{
    // A start request for a running label changes nothing.
    label->Start(0);
    ticks(1);
    label->Start(3);
    EXPECT_EQ(label->CurrentStep(), 1);
    ticks(1);
    EXPECT_EQ(label->CurrentStep(), 2);

    // On an idle label a step outside 0..Steps leaves the step as it is.
    EXPECT_EQ(label->Stop(), 2);
    label->Start(5);
    EXPECT_EQ(label->CurrentStep(), 2);
    EXPECT_TRUE(label->Running());
    ticks(1);
    EXPECT_EQ(label->CurrentStep(), 3);

    // Inside the range it is taken; a run from the middle has no begin.
    label->Stop();
    events.clear();
    label->Start(1);
    ticks(1);
    EXPECT_EQ(events, std::vector<std::string>{"step 2"});
}

TEST_F(RunLabelFixture, ReverseMirrorsStepAndDirection)
{
    label->setSteps(10);
    label->setDirection(rdLeftToRight);
    label->Start(0);
    ticks(3);
    label->Stop();
    const RunPosition before = label->TextPosition();
    label->Reverse();
    EXPECT_EQ(label->CurrentStep(), 7);
    EXPECT_EQ(label->Direction(), rdRightToLeft);
    EXPECT_EQ(label->TextPosition(), before);

    label->setDirection(rdStatic);
    label->Reverse();
    EXPECT_EQ(label->CurrentStep(), 7);
    EXPECT_EQ(label->Direction(), rdStatic);
}

TEST_F(RunLabelFixture, SpeedIsHeldWithinItsLimits)
{
    struct Row {
        const char *name;
        int set, expected;
    } rows[] = {{"zero_gives_1_ms", 0, 1}, {"5000_gives_1000_ms", 5000, 1000}, {"150_stays", 150, 150}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        label->Stop();
        label->setSpeed(r.set);
        EXPECT_EQ(label->Speed(), r.expected);
        const int step = label->CurrentStep() % label->Steps();
        label->Start(step);
        timers.advance(r.expected - 1);
        EXPECT_EQ(label->CurrentStep(), step);
        timers.advance(1);
        EXPECT_EQ(label->CurrentStep(), step + 1);
    }
}

TEST_F(RunLabelFixture, StepsBelowOneAreOne)
{
    label->setSteps(0);
    EXPECT_EQ(label->Steps(), 1);
    label->Start(0);
    ticks(1);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0", "step 1", "end 1"}));
}

TEST_F(RunLabelFixture, TextIsCutAt255Characters)
{
    label->setRText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(label->RText().size(), 255);
}

TEST_F(RunLabelFixture, AFrameAtTheMiddleShowsTheLoweredTextCentred)
{
    label->setSteps(2);
    label->setLabelStyle(rlLowered);
    label->setColor(clSilver);
    TFont font(QStringLiteral("MS Sans Serif"), 10, TFontStyles{true}, clMaroon);
    label->setRFont(font);
    label->setRText(QStringLiteral("Quorbis 2.0"));

    // At step 0 the text lies outside the rectangle: nothing shows.
    QImage frame = label->grab().toImage();
    EXPECT_TRUE(boxOf(frame, toQColor(clMaroon)).isEmpty());
    EXPECT_EQ(QColor(frame.pixel(100, 15)), toQColor(clSilver));

    label->Start(0);
    ticks(1);
    label->Stop();
    ASSERT_EQ(label->CurrentStep(), 1);
    frame = label->grab().toImage();
    const RunPosition pos = label->TextPosition();
    EXPECT_NEAR(pos.x, (label->width() - label->TextWidth()) / 2, 1);
    EXPECT_EQ(pos.y, (label->height() - label->TextHeight()) / 2);

    const QRect text = boxOf(frame, toQColor(clMaroon));
    ASSERT_FALSE(text.isEmpty());
    // The text in its colour at (x + 1, y + 1), inside its measured box.
    EXPECT_GE(text.left(), pos.x + 1);
    EXPECT_LE(text.right(), pos.x + label->TextWidth() - 1);
    EXPECT_GE(text.top(), pos.y + 1);
    EXPECT_LE(text.bottom(), pos.y + label->TextHeight() - 1);
    // Lowered: the shadow one pixel up and left, the highlight one down and right.
    const QRect shadow = boxOf(frame, toQColor(clBtnShadow));
    const QRect light = boxOf(frame, toQColor(clBtnHighlight));
    EXPECT_EQ(shadow.topLeft(), text.topLeft() - QPoint(1, 1));
    EXPECT_EQ(light.bottomRight(), text.bottomRight() + QPoint(1, 1));
    EXPECT_EQ(QColor(frame.pixel(0, 0)), toQColor(clSilver));
}

TEST_F(RunLabelFixture, RaisedSwapsTheShades)
{
    label->setSteps(2);
    label->setLabelStyle(rlRaised);
    label->setRText(QStringLiteral("Sparen"));
    label->Start(0);
    ticks(1);
    label->Stop();
    const QImage frame = label->grab().toImage();
    const QRect text = boxOf(frame, toQColor(clBlack));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(boxOf(frame, toQColor(clBtnHighlight)).topLeft(), text.topLeft() - QPoint(1, 1));
    EXPECT_EQ(boxOf(frame, toQColor(clBtnShadow)).bottomRight(), text.bottomRight() + QPoint(1, 1));
}

TEST_F(RunLabelFixture, AHiddenLabelRunsItsStepsAndEventsButPaintsNothing)
{
    // A window chains its labels by their events, hidden ones too; only the
    // drawing waits until the label is shown.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    QApplication::processEvents();
    label->hide();
    label->installEventFilter(&counter);
    label->Start(0);
    ticks(4);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0", "step 1", "step 2", "step 3", "step 4", "end 4"}));
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    label->show();
    label->Start(0);
    ticks(2);
    EXPECT_EQ(counter.paints, 2) << "each step draws its frame at once";
    EXPECT_EQ(label->CurrentStep(), 2);
}
