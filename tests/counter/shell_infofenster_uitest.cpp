// The information windows opened from the main window: each from its menu
// item or "&Länder..." button, as the main window's dialog, at its size and
// place over the main window, the zone windows on the page of the zone
// chosen on the main window; afterwards the main window is stay-on-top again
// as its menu says.
#include <QCoreApplication>
#include <QPushButton>
#include <cmath>
#include <functional>
#include "calculators/infowindow.h"
#include "calculators/zonewindow.h"
#include "counterfixture.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/modal.h"
#include "platform/ui/notebook.h"
#include "platform/ui/radiogroup.h"

namespace qb::testing {
namespace {

// Opens every information window listed in a table by the action a user would take and compares
// what appears with the table row. ModalRecorder stands between opener and dialog: its callback
// runs while the dialog is up, can look at it or disturb the main window, and returns the modal
// result. One row drives both parameterised tests, the first for the look and place of the window,
// the second for the main window's stacking after it has closed. The recorder has to exist before
// the opener is called, since the checks read the showings it collected. A plain fixture at the
// end checks that the commands can be clicked.
enum class Platz { Zentriert, GanzzahligeHaelften };

// One opening and what it must produce. The name becomes the suffix of the test's name, so it must
// be unique in the table and made of letters, digits or underscores.
struct Oeffner {
    const char *name;
    // Takes the window as an argument because the table is built before a main window exists; a
    // row can therefore hold no pointer to a widget.
    std::function<void(TFMain &)> oeffnen;
    const char *klasse;
    const char *caption;
    // Size without the frame; the test adds the frame margins to get the outer size.
    QSize client;
    Platz platz;
    int seite; // of the zone window's notebook; -1: none
};

// Chooses the zone on the main window's page, then clicks its "&Länder..." button.
std::function<void(TFMain &)> laender(TRadioGroup *TFMain::*zonen, QPushButton *TFMain::*knopf, int zone)
{
    // Captures by value: the member pointers and the zone are parameters of laender() and are gone
    // by the time a test calls the function.
    return [=](TFMain &w) {
        (w.*zonen)->setItemIndex(zone);
        (w.*knopf)->click();
    };
}

// Both zone windows come twice with different zones (2 and 0, 3 and 1), so a window that opened on
// a fixed page would fail one of its rows.
const Oeffner oeffner[] = {
    {"Funkrufnetze", [](TFMain &w) { w.MFunkrufNetze->trigger(); }, "qb::TFFunknetze",
     "Informationen zu den Funkrufnetzen", {381, 258}, Platz::Zentriert, -1},
    {"Anrufweiterschaltung", [](TFMain &w) { w.Anrufweiterschaltung1->trigger(); }, "qb::TFWeiterLeitung",
     "Informationen zur Anrufweiterschaltung", {366, 273}, Platz::Zentriert, -1},
    {"ISDN", [](TFMain &w) { w.MISDN->trigger(); }, "qb::TFISDN", "Informationen zu ISDN", {465, 291},
     Platz::Zentriert, -1},
    {"Dreierkonferenz", [](TFMain &w) { w.MDreierkonferenz->trigger(); }, "qb::TFDreier",
     "Informationen zur Dreierkonferenz", {355, 199}, Platz::Zentriert, -1},
    {"CityPlusUndCityWeekend", [](TFMain &w) { w.MCityPlusundCityWeekend->trigger(); }, "qb::TFInfoCity",
     "Informationen zu CityPlus und CityWeekend", {460, 265}, Platz::Zentriert, -1},
    {"LaenderEuroCity", laender(&TFMain::RGZoneEuro, &TFMain::ButtonInfoEuro, 2), "qb::TFEuroInformation",
     "Tarifbereiche für Europa", {397, 260}, Platz::GanzzahligeHaelften, 2},
    {"LaenderEuro1", laender(&TFMain::RGZoneEuro, &TFMain::ButtonInfoEuro, 0), "qb::TFEuroInformation",
     "Tarifbereiche für Europa", {397, 260}, Platz::GanzzahligeHaelften, 0},
    {"LaenderWelt4", laender(&TFMain::RGZoneWelt, &TFMain::ButtonInfoWelt, 3), "qb::TFWeltInformation",
     "Tarifbereiche für die Welt", {397, 255}, Platz::GanzzahligeHaelften, 3},
    {"LaenderWelt2", laender(&TFMain::RGZoneWelt, &TFMain::ButtonInfoWelt, 1), "qb::TFWeltInformation",
     "Tarifbereiche für die Welt", {397, 255}, Platz::GanzzahligeHaelften, 1},
};

class Infofenster : public CounterWindowTest, public ::testing::WithParamInterface<Oeffner> {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
    }
};

TEST_P(Infofenster, OpensOverTheMainWindowAtItsSizeAndPlace)
{
    const Oeffner &o = GetParam();
    TFMain &w = open();
    // Away from the origin, so that a position computed without the main window's Left and Top
    // would show up as wrong.
    w.move(120, 70);
    QCoreApplication::processEvents();
    // Start values for the callback to overwrite. The -1 stays for windows without a notebook and
    // matches their table rows; the other two make the checks fail if the callback never runs.
    int seite = -1;
    bool obenUeberHaupt = false;
    QWidget *eltern = nullptr;
    ModalRecorder modal([&](QDialog &d) {
        // An unchecked cast: a row whose opener shows something other than an InfoWindow must not
        // be added here, because the class name is compared only after the dialog has closed.
        auto &f = static_cast<InfoWindow &>(d);
        EXPECT_EQ(QSize(f.ClientWidth(), f.ClientHeight()), o.client);
        if (auto *z = qobject_cast<ZoneWindow *>(&f))
            seite = z->notebook()->pageIndex();
        obenUeberHaupt = isStayOnTop(&f);
        eltern = f.parentWidget();
        return int(mrOk);
    });

    o.oeffnen(w);

    // Stops the test here on a wrong count, since the next line takes the first showing without a
    // further check.
    ASSERT_EQ(modal.count(), 1);
    const ModalRecorder::Showing &s = modal.showings()[0];
    EXPECT_EQ(s.className.toStdString(), o.klasse);
    EXPECT_EQ(s.caption.toStdString(), o.caption);
    EXPECT_EQ(s.result, mrOk);
    EXPECT_EQ(seite, o.seite);
    EXPECT_TRUE(obenUeberHaupt);
    EXPECT_EQ(eltern, &w);
    // The margins are those of the main window; the expected frame relies on the dialog having the
    // same ones.
    const QMargins m = frameMargins(&w);
    const int breite = o.client.width() + m.left() + m.right();
    const int hoehe = o.client.height() + m.top() + m.bottom();
    QPoint platz;
    // The whole sum is truncated once here, while the other branch halves in integers first. They
    // differ by a pixel when the main window's width is even and the dialog's odd: with Left 120,
    // width 400 and breite 399 this gives trunc(120.5) = 120, the other 120 + (200 - 199) = 121.
    if (o.platz == Platz::Zentriert)
        platz = QPoint(static_cast<int>(std::trunc(w.Left() + w.Width() / 2.0 - breite / 2.0)),
                       static_cast<int>(std::trunc(w.Top() + w.Height() / 2.0 - hoehe / 2.0)));
    else
        platz = QPoint(w.Left() + (w.Width() / 2 - breite / 2), w.Top() + (w.Height() / 2 - hoehe / 2));
    EXPECT_EQ(s.frame, QRect(platz, QSize(breite, hoehe)));

    // The window frees itself once closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deferred deletion happens only when its event is delivered, hence the explicit
    // sendPostedEvents before this check.
    EXPECT_TRUE(s.window.isNull());
}

TEST_P(Infofenster, AfterwardsTheMainWindowTakesItsStayOnTopSettingAgain)
{
    const Oeffner &o = GetParam();
    TFMain &w = open();
    for (bool vordergrund : {true, false}) {
        SCOPED_TRACE(vordergrund ? "stay-on-top" : "normal");
        w.MImVordergrund->setChecked(vordergrund);
        // Menu item and window are set separately, so that both agree before the dialog opens.
        FensterImVordergrund(&w, vordergrund);
        // Whatever the shown window did to the main window's stacking.
        ModalRecorder modal([&](QDialog &) {
            // Leaves the main window in the opposite state on purpose. Without this the check
            // after the dialog would pass even if nothing were restored.
            FensterImVordergrund(&w, !vordergrund);
            return int(mrOk);
        });
        o.oeffnen(w);
        ASSERT_EQ(modal.count(), 1);
        EXPECT_EQ(isStayOnTop(&w), vordergrund);
    }
}

INSTANTIATE_TEST_SUITE_P(Menue, Infofenster, ::testing::ValuesIn(oeffner),
                         [](const ::testing::TestParamInfo<Oeffner> &i) { return std::string(i.param.name); });

// Has no parameter, so its test runs once and not once per table row.
class InfofensterBefehle : public CounterWindowTest {};

TEST_F(InfofensterBefehle, TheMenuItemsAndCountryButtonsTakeClicks)
{
    TFMain &w = open();
    for (TMenuItem *m : {w.MFunkrufNetze, w.Anrufweiterschaltung1, w.MISDN, w.MDreierkonferenz,
                         w.MCityPlusundCityWeekend})
        EXPECT_TRUE(m->isEnabled()) << m->text().toStdString();
    EXPECT_TRUE(w.ButtonInfoEuro->isEnabled());
    EXPECT_TRUE(w.ButtonInfoWelt->isEnabled());
    EXPECT_EQ(w.ButtonInfoEuro->text().toStdString(), "&Länder...");
    EXPECT_EQ(w.ButtonInfoWelt->text().toStdString(), "&Länder...");
}

} // namespace
} // namespace qb::testing
