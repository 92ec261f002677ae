/*
 * Follows an exception from a guarded call, a guarded slot or a posted call to the report: it is
 * caught before it can unwind through Qt and its text goes to the installed handler, or to a
 * message box when there is none. The fixture installs a handler that collects the texts, so the
 * order of the reports can be compared as well. The last two tests leave the errors aside and
 * check the title and the minimise and restore events of the shared application object.
 */
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <string>
#include "platform/ui/qtprint.h"
#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/slots.h"
#include "platform/ui/timer.h"

using namespace qb;

namespace {

// The handler captures this, so TearDown has to take it out before the fixture is destroyed. The
// application object is shared by the tests and is reset with it.
class ReportTest : public ::testing::Test {
protected:
    std::vector<std::string> reports;
    void SetUp() override
    {
        setExceptionHandler([this](const std::exception &e) { reports.push_back(e.what()); });
    }
    void TearDown() override
    {
        setExceptionHandler(nullptr);
        application().reset();
    }
};

using Reports = std::vector<std::string>;

} // namespace

TEST_F(ReportTest, EveryErrorReachesTheHandlerButTheSilentAbort)
{
    handleException(ERangeError());
    handleException(EAbort());
    guarded([] { throw EIntOverflow(); });
    // The silent abort is not reported, yet the result is false, so the caller still learns that
    // the body did not finish.
    EXPECT_FALSE(guarded([] { throw EAbort(); }));
    // An int is no std::exception and has no what(), so a fixed text is reported in its place.
    guarded([] { throw 42; });
    guarded([] { throw std::runtime_error("Datei nicht gefunden"); });
    EXPECT_TRUE(guarded([] {}));
    EXPECT_EQ(reports, (Reports{"Range check error", "Integer overflow", "Unbekannter Fehler",
                                "Datei nicht gefunden"}));
}

TEST_F(ReportTest, AHandlerThatThrowsIsNotReportedAgain)
{
    int calls = 0;
    setExceptionHandler([&](const std::exception &) {
        ++calls;
        throw EDivByZero();
    });
    // The EDivByZero from the handler neither goes back to the handler nor leaves handleException.
    // A second call would throw again, and so on without end.
    handleException(ERangeError());
    EXPECT_EQ(calls, 1);
}

TEST_F(ReportTest, WithoutHandlerTheStandardErrorBoxShowsTheText)
{
    setExceptionHandler(nullptr);
    application().setTitle("Lumo-Kalvero");
    DialogRecorder rec;
    handleException(EConvertError("'1:' ist keine gültige Zeit"));
    // The box adds a full stop only where the text has none: the first text gains one, this one
    // stays as it is.
    handleException(EConvertError("Endet mit Punkt."));
    ASSERT_EQ(rec.count(), 2);
    EXPECT_EQ(rec.at(0).kind, DialogKind::MessageBox);
    EXPECT_EQ(rec.at(0).text, QString("'1:' ist keine gültige Zeit."));
    EXPECT_EQ(rec.at(0).caption, QString("Lumo-Kalvero"));
    EXPECT_EQ(rec.at(0).flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(rec.at(0).type, mtError);
    EXPECT_EQ(rec.at(0).buttons, MsgDlgButtons(mbOK));
    EXPECT_EQ(rec.at(1).text, QString("Endet mit Punkt."));
}

TEST_F(ReportTest, GuardedSlotsReportAndTheSignalGoesOnToTheNextSlot)
{
    QPushButton button;
    QObject context;
    int later = 0;
    connectGuarded(&button, &QPushButton::clicked, &context, [] { throw ERangeError(); });
    // Qt calls slots in the order they were connected, so the throwing one runs first. This one is
    // reached only because the exception stops inside the guard.
    QObject::connect(&button, &QPushButton::clicked, &context, [&] { ++later; });
    button.click();
    button.click();
    EXPECT_EQ(reports, (Reports{"Range check error", "Range check error"}));
    EXPECT_EQ(later, 2);
}

namespace {

struct Receiver : QObject {
    std::vector<int> values;
    int plain = 0;
    void onValue(int v)
    {
        values.push_back(v);
        // The value is stored before the throw, so 13 is in values although the call fails.
        if (v == 13)
            throw EIntOverflow();
    }
    void onAnything() { ++plain; }
};

} // namespace

TEST_F(ReportTest, GuardedSlotsTakeTheSignalsArgumentsOrNone)
{
    QSpinBox spin;
    spin.setRange(0, 100);
    Receiver r;
    connectGuarded(&spin, &QSpinBox::valueChanged, &r, &Receiver::onValue);
    // onAnything takes no parameter, so the signal's int is dropped for it.
    connectGuarded(&spin, &QSpinBox::valueChanged, &r, &Receiver::onAnything);
    int lambdaValue = -1;
    connectGuarded(&spin, &QSpinBox::valueChanged, &r, [&](int v) { lambdaValue = v; });
    spin.setValue(12);
    spin.setValue(13);
    EXPECT_EQ(r.values, (std::vector<int>{12, 13}));
    EXPECT_EQ(r.plain, 2);
    EXPECT_EQ(lambdaValue, 13);
    EXPECT_EQ(reports, (Reports{"Integer overflow"}));
}

TEST_F(ReportTest, PostedCallsOnTheRealLoopAreGuardedToo)
{
    QObject context;
    int ran = 0;
    postCall(&context, [&] {
        ++ran;
        throw EDivByZero();
    });
    postCall(&context, [&] { ++ran; });
    // postCall only queues; nothing runs before the event loop is turned.
    EXPECT_EQ(ran, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(reports, (Reports{"Division by zero"}));
}

TEST_F(ReportTest, TheTitleIsKeptInTheModelAndNeverInTheWindowTitles)
{
    QSignalSpy spy(&application(), &TApplication::titleChanged);
    application().setTitle("Quorbis 2.0");
    application().setTitle("Quorbis 2.0");
    application().setTitle("Zählung abgebrochen");
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(application().Title(), QString("Zählung abgebrochen"));
    // Qt answers with the application name while no display name is set, so equality shows that
    // setTitle did not set one.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    TForm3D form;
    form.setCaption("Quorbis 2.0");
    form.show();
    EXPECT_EQ(form.windowTitle(), QString("Quorbis 2.0"));
}

TEST_F(ReportTest, MinimiseAndRestoreOfTheMainFormAreTheApplications)
{
    TForm3D main;
    TForm3D other;
    std::vector<std::string> events;
    application().OnMinimize = [&] { events.push_back("minimize"); };
    application().OnRestore = [&] { events.push_back("restore"); };
    application().setMainForm(&main);
    main.show();
    other.show();
    application().Minimize();
    EXPECT_TRUE(main.isMinimized());
    EXPECT_TRUE(application().isMinimized());
    other.showMinimized(); // not the main form
    other.showNormal();
    application().Minimize(); // already minimised: no second event
    application().Restore();
    EXPECT_FALSE(main.isMinimized());
    EXPECT_FALSE(application().isMinimized());
    EXPECT_EQ(events, (std::vector<std::string>{"minimize", "restore"}));
}
