// The Europe, world, T-Online and City comparison windows as a user meets
// them: their captions and controls, the day radio each preselects, the
// rules of their own boxes, their settings sections written on closing and
// read at the next opening, the budget warning, and the buttons that open
// the information windows.
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "calculators/calceuro.h"
#include "calculators/calcopen.h"
#include "calculators/calcplus.h"
#include "calculators/calcwelt.h"
#include "calculators/euro.h"
#include "calculators/tonline.h"
#include "calculators/welt.h"
#include "controls/timeedit.h"
#include "counter/state/mainstate.h"
#include "platform/ui/beep.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/label.h"
#include "platform/ui/modal.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"
#include "calctest.h"

using namespace qb;
using namespace qb::test;

namespace {

// Each test drives real calculator windows through their own controls and reads the results back
// from labels, gauges, global flags and the settings file. A window is reached through its global
// pointer: openCalculator makes it stand, closeWindow clicks OK and runs the deferred release that
// saves, and a second openCalculator reads the saved section. The clock and the settings file
// therefore have to be prepared before a window opens. Windows a test leaves standing are closed
// in TearDown, which also checks that no global pointer outlives the test.
class Windows : public CalculatorFixture {
protected:
    void TearDown() override
    {
        // Closing has to come before the base TearDown: the base runs the deferred releases first,
        // and those still save while the host and the program folder of this test are in place. A
        // kind without an open window yields null and is passed over.
        for (CalculatorKind k : {CalculatorKind::Europe, CalculatorKind::World, CalculatorKind::TOnline,
                                 CalculatorKind::City})
            if (CalculatorFrame *w = openCalculatorOf(k))
                w->Close();
        CalculatorFixture::TearDown();
        // The releases have run by now, so a pointer that is still set would hand a dead or
        // foreign window to the next test.
        EXPECT_EQ(FRechnerEuro, nullptr);
        EXPECT_EQ(FRechnerWelt, nullptr);
        EXPECT_EQ(FRechnerTOnline, nullptr);
        EXPECT_EQ(FRechnerCity, nullptr);
    }
    // Call this before opening a window, since the day radio and the time of the call are taken
    // from the clock at that moment.
    void setNow(int y, int m, int d, int h, int mi) { clock.clock.set(at(y, m, d, h, mi)); }
    // Closes the window as its OK button does and runs the release (its save).
    void closeWindow(CalculatorFrame *w)
    {
        // The click only schedules the release; flushDeletes carries it out. After that the
        // caller's pointer dangles and has to be fetched again with openCalculator.
        QTest::mouseClick(w->ButtonOk, Qt::LeftButton);
        flushDeletes();
    }
    static std::string text(const TLabel *l) { return l->caption().toStdString(); }
    // The lines of a section of the settings file, in their order.
    std::vector<std::string> keysOf(const std::string &section) const
    {
        // Only the part before the equals sign is collected, so "Minuten=12" gives "Minuten". A
        // section that is not in the file gives an empty list, the same as a section without
        // lines.
        std::vector<std::string> keys;
        const std::string t = iniText();
        std::size_t at = t.find("[" + section + "]");
        if (at == std::string::npos)
            return keys;
        at = t.find('\n', at);
        // Here the position rests on the line break before the next line. The size check ends the
        // loop at a final line break, and an opening bracket marks the next section.
        while (at != std::string::npos && at + 1 < t.size() && t[at + 1] != '[') {
            // For a last line without a line break this is npos. substr then cuts the oversized
            // length at the end of the text, and the assignment below ends the loop.
            const std::size_t end = t.find('\n', at + 1);
            std::string line = t.substr(at + 1, end - at - 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Blank lines between sections are no keys. A line without an equals sign would be
            // kept whole, because substr takes npos as "up to the end".
            if (!line.empty())
                keys.push_back(line.substr(0, line.find('=')));
            at = end;
        }
        return keys;
    }
};

// --- Europe -------------------------------------------------------------------------

TEST_F(Windows, TheEuropeCalculatorOpensWithItsDesign)
{
    TFRechnerEuro *w = openCalculator(FRechnerEuro);
    EXPECT_EQ(w->Caption().toStdString(), "Europa (Rechner)");
    // The index is fixed per window: 1 is Europe, 2 world, 8 T-Online and 9 the City comparison.
    // The flag is true while the window stands and false once it is released.
    EXPECT_TRUE(RechnerOffen[1]);
    EXPECT_TRUE(isStayOnTop(w));
    // A null pointer means that the window has no such control. The City comparison does have this
    // box, so code handling several windows has to test the pointer first.
    EXPECT_EQ(w->KDFUZuschlag, nullptr);
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("ButtonCityTarife")), nullptr);
    EXPECT_EQ(w->OSonntag->text().toStdString(), "Sa. und S&o.");
    EXPECT_EQ(w->OWeihnachtsTage->text().toStdString(), "24.12.-1.1.");
    // Hints are compared as stored, with the carriage return between the lines and the closing
    // bar.
    EXPECT_EQ(hint(w->OWeihnachtsTage).toStdString(), "An diesen Tagen gilt der \rSpartarif rund um die Uhr|");
    EXPECT_EQ(w->RGZone->items(),
              (QStringList{QStringLiteral("Euro &1"), QStringLiteral("Euro &2"), QStringLiteral("Euro &City")}));
    EXPECT_EQ(w->KBis20Uhr->text().toStdString(), "bis 20 Uhr");
    EXPECT_EQ(w->ButtonInfoEuro->text().toStdString(), "&Länder...");
    EXPECT_EQ(hint(w->Gauge1).toStdString(), "Einheitenausnutzung,\rgrafisch dargestellt|");
    EXPECT_TRUE(w->OWerktag->isChecked());
    // Opening sets several controls, yet the result is computed just once. A second computation
    // would mean that a control's change handler ran during the set-up.
    EXPECT_EQ(w->computations(), 1);
    EXPECT_EQ(text(w->LTarif), "Standardtarif: 8-18 Uhr");
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 7,5 Sek.");
    // With no stored settings the length of the call is zero, so no unit is charged.
    EXPECT_EQ(text(w->LKosten), "0,00 DM");
    EXPECT_EQ(w->ClientWidth(), 295);
    EXPECT_EQ(w->ClientHeight(), 257);
}

// One row of stored settings together with what the opened window has to show: the zone index, and
// for the box "bis 20 Uhr" whether it is enabled and whether it is checked. The last two are
// independent of each other.
struct StoredZone {
    const char *name;
    const char *ini; // the section's lines
    int zone;
    bool enabled, checked;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const StoredZone &r, std::ostream *os)
{
    *os << r.name;
}

class EuroStoredZone : public Windows, public ::testing::WithParamInterface<StoredZone> {};

TEST_P(EuroStoredZone, EnablesBis20UhrForTheRestoredZone)
{
    const StoredZone &r = GetParam();
    // This replaces the whole file and must precede the opening, which is when the section is
    // read. An empty row leaves just the section header, so the defaults apply.
    writeIni(std::string("[Calculator, Euro]\r\n") + r.ini);
    TFRechnerEuro *w = openCalculator(FRechnerEuro);
    EXPECT_EQ(w->RGZone->itemIndex(), r.zone);
    EXPECT_EQ(w->KBis20Uhr->isEnabled(), r.enabled);
    EXPECT_EQ(w->KBis20Uhr->checked(), r.checked);
    // Restoring the zone and the box must not set off computations of their own; the single one at
    // the end of the opening covers them.
    EXPECT_EQ(w->computations(), 1);
}

// Zone 1 disables the box but keeps its stored "Ja", while zones 0 and 2 leave it enabled. A
// stored 7 lies outside the three zones and falls back to 0. The row names become part of the test
// names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, EuroStoredZone,
    ::testing::Values(StoredZone{"no_settings_euro1", "", 0, true, false},
                      StoredZone{"euro1_stored_clicks_nothing", "Tarifbereich=0\r\n20 Uhr=Ja\r\n", 0, true, true},
                      StoredZone{"euro2_disables", "Tarifbereich=1\r\n20 Uhr=Ja\r\n", 1, false, true},
                      StoredZone{"euro_city", "Tarifbereich=2\r\n20 Uhr=Nein\r\n", 2, true, false},
                      StoredZone{"zone_out_of_range_reads_euro1", "Tarifbereich=7\r\n", 0, true, false}),
    [](const ::testing::TestParamInfo<StoredZone> &i) { return std::string(i.param.name); });

TEST_F(Windows, Bis20UhrCountsOnWorkdaysOutsideEuro2)
{
    // 18:30 lies between 18 and 20 o'clock, the span in which the box changes the tariff.
    setNow(1997, 5, 14, 18, 30);
    TFRechnerEuro *w = openCalculator(FRechnerEuro);
    w->SpinEditMin->setValue(1);
    EXPECT_EQ(text(w->LTarif), "Spartarif: 18-8 Uhr");
    w->KBis20Uhr->click();
    EXPECT_EQ(text(w->LTarif), "Standardtarif - 20 Uhr");
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 7,5 Sek.");
    // One minute at 7,5 seconds a unit makes 8 units, and 8 times 12 Pf is 96 Pf.
    EXPECT_EQ(text(w->LKosten), "0,96 DM");

    w->RGZone->setItemIndex(1); // Euro 2: the box greys and counts no more
    EXPECT_FALSE(w->KBis20Uhr->isEnabled());
    // The check must survive the disabling, because the user's choice is still wanted when another
    // zone enables the box again.
    EXPECT_TRUE(w->KBis20Uhr->checked());
    EXPECT_EQ(text(w->LTarif), "Standardtarif: 24 h");
    w->RGZone->setItemIndex(2);
    EXPECT_TRUE(w->KBis20Uhr->isEnabled());
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 8,6 Sek.");

    w->OSonntag->setChecked(true); // the weekend radio ignores it
    EXPECT_EQ(text(w->LTarif), "Spartarif: 24 h");
    // The end of the span is exclusive: the box is still checked, but at exactly 20:00 the cheap
    // tariff applies again.
    w->TimeEditZeitpunkt->setText(QStringLiteral("20:00"));
    w->OWerktag->setChecked(true);
    EXPECT_EQ(text(w->LTarif), "Spartarif: 18-8 Uhr");
}

TEST_F(Windows, TheEuropeSectionIsWrittenOnClosingAndReadBack)
{
    TFRechnerEuro *w = openCalculator(FRechnerEuro);
    w->RGZone->setItemIndex(1);
    w->KBis20Uhr->setChecked(true); // disabled, but its check is kept
    w->SpinEditMin->setValue(12);
    w->SpinEditSek->setValue(34);
    w->KHints->setChecked(false);
    closeWindow(w);
    EXPECT_FALSE(RechnerOffen[1]);
    // The order counts as well as the names. Neither the day radio nor the time of the call is
    // among the keys, so both start afresh at each opening.
    EXPECT_EQ(keysOf("Calculator, Euro"),
              (std::vector<std::string>{"Tarifbereich", "Minuten", "Sekunden", "Hinweise", "20 Uhr", "Fenster"}));
    EXPECT_EQ(read("Calculator, Euro", "20 Uhr"), "Ja");

    // The box comes back checked and disabled at once, so the zone has to be applied to its
    // enabled state without the check being lost.
    w = openCalculator(FRechnerEuro);
    EXPECT_EQ(w->RGZone->itemIndex(), 1);
    EXPECT_TRUE(w->KBis20Uhr->checked());
    EXPECT_FALSE(w->KBis20Uhr->isEnabled());
    EXPECT_EQ(w->SpinEditMin->value(), 12);
    EXPECT_EQ(w->SpinEditSek->value(), 34);
    EXPECT_FALSE(w->KHints->checked());
}

// The zone window opened by a "&Länder..." button: its class and page.
struct Shown {
    QString className;
    // Stays -1 when the window that opened is not of the expected class, which no real page index
    // can match.
    int page = -1;
};

// The recorder must be in place before the click, because a modal window would otherwise hold the
// test until someone closed it. Its handler stands in for the user: it notes the class and the
// page, then answers with OK.
template <class W>
Shown showZoneWindow(QPushButton *button)
{
    Shown shown;
    ModalRecorder modal([&shown](QDialog &d) {
        // The name is taken before the cast, so a wrong window shows up by its own name in the
        // failure. Qt's class name includes the namespace.
        shown.className = QString::fromLatin1(d.metaObject()->className());
        if (auto *z = qobject_cast<W *>(&d))
            shown.page = z->notebook()->pageIndex();
        return static_cast<int>(mrOk);
    });
    button->click();
    return shown;
}

TEST_F(Windows, TheLaenderButtonsShowTheZoneOfTheCalculator)
{
    TFRechnerEuro *e = openCalculator(FRechnerEuro);
    e->RGZone->setItemIndex(2);
    Shown s = showZoneWindow<TFEuroInformation>(e->ButtonInfoEuro);
    EXPECT_EQ(s.className.toStdString(), "qb::TFEuroInformation");
    // The pages of the notebook follow the order of the zone radios, so the zone index and the
    // page index have to agree. Reordering one of them alone breaks this.
    EXPECT_EQ(s.page, 2);

    TFRechnerWelt *w = openCalculator(FRechnerWelt);
    w->RGZone->setItemIndex(3);
    s = showZoneWindow<TFWeltInformation>(w->ButtonWelt);
    EXPECT_EQ(s.className.toStdString(), "qb::TFWeltInformation");
    EXPECT_EQ(s.page, 3);
}

// --- world ----------------------------------------------------------------------------

TEST_F(Windows, TheWorldCalculatorOpensWithItsDesignAndTurnOfYearTexts)
{
    TFRechnerWelt *w = openCalculator(FRechnerWelt);
    EXPECT_EQ(w->Caption().toStdString(), "Welt (Rechner)");
    EXPECT_TRUE(RechnerOffen[2]);
    EXPECT_EQ(hint(w->ButtonOk).toStdString(), "Programmende");
    EXPECT_EQ(w->OSonntag->text().toStdString(), "Sa., S&o.");
    EXPECT_EQ(w->OWeihnachtsTage->text().toStdString(), "24.12-1.1.");
    EXPECT_EQ(w->RGZone->items().size(), 4);
    EXPECT_EQ(w->ButtonWelt->text().toStdString(), "&Länder...");
    EXPECT_EQ(text(w->LTarif), "Spartarif: 3-14 Uhr");

    // The same day radio gives different tariffs by zone: the cheap one all day in zone 0, the
    // standard one all day in zone 2.
    w->OWeihnachtsTage->setChecked(true);
    EXPECT_EQ(text(w->LTarif), "Spartarif - 24 h");
    w->RGZone->setItemIndex(2);
    EXPECT_EQ(text(w->LTarif), "Standardtarif - 24 h");
    w->SpinEditSek->setValue(39); // 15 units of 2.6 s, the last one used in full
    EXPECT_EQ(text(w->LEinheiten), "15,00 Einheiten");
    EXPECT_EQ(w->Gauge1->progress(), 100);
    // 39 seconds divided by 2,6 are exactly 15 units, and 15 times 12 Pf is 1,80 DM.
    EXPECT_EQ(text(w->LKosten), "1,80 DM");

    closeWindow(w);
    EXPECT_FALSE(RechnerOffen[2]);
    EXPECT_EQ(keysOf("Calculator, weltweit"),
              (std::vector<std::string>{"Tarifbereich", "Minuten", "Sekunden", "Hinweise", "Fenster"}));
    w = openCalculator(FRechnerWelt);
    EXPECT_EQ(w->RGZone->itemIndex(), 2);
    EXPECT_EQ(w->SpinEditSek->value(), 39);
    EXPECT_TRUE(w->OWerktag->isChecked()) << "the day radio comes from today again";
}

// --- the day radios on the calendar's days ----------------------------------------------

struct Preselection {
    // A calendar date and, for each of the four windows, the day radio that has to be checked when
    // the window opens on it. The name labels the row in the test output.
    const char *name;
    int y, m, d;
    const char *euro, *world, *tonline, *city; // object names of the checked radios
};

void PrintTo(const Preselection &r, std::ostream *os)
{
    *os << r.name;
}

class DayPreselection : public Windows, public ::testing::WithParamInterface<Preselection> {};

// Finds the checked day radio by its object name, which starts with a capital O in all the
// expected names. The filter keeps other checked radios in the window from being taken for it, so
// a new day radio has to follow the same naming.
std::string checkedRadio(const QWidget *w)
{
    for (const QRadioButton *r : w->findChildren<QRadioButton *>())
        if (r->isChecked() && r->objectName().startsWith(QLatin1Char('O')))
            return r->objectName().toStdString();
    return "<none>";
}

TEST_P(DayPreselection, ChecksTheRadioOfToday)
{
    const Preselection &r = GetParam();
    // All four windows open on the same fake date and stay open side by side until TearDown.
    setNow(r.y, r.m, r.d, 10, 0);
    EXPECT_EQ(checkedRadio(openCalculator(FRechnerEuro)), r.euro);
    EXPECT_EQ(checkedRadio(openCalculator(FRechnerWelt)), r.world);
    EXPECT_EQ(checkedRadio(openCalculator(FRechnerTOnline)), r.tonline);
    EXPECT_EQ(checkedRadio(openCalculator(FRechnerCity)), r.city);
}

// The windows sort days differently. On 1 May 1997, a Thursday, Europe and world see a workday,
// T-Online counts it with the weekend, and City has a radio for holidays. From 27 December the
// turn of the year beats the weekend in Europe and world, while T-Online and City keep that
// Saturday as a weekend; on Monday the 29th City switches to its own radio for workdays in that
// period.
INSTANTIATE_TEST_SUITE_P(
    Rows, DayPreselection,
    ::testing::Values(
        Preselection{"wednesday", 1997, 5, 14, "OWerktag", "OWerktag", "OWerktag", "OWerktag"},
        Preselection{"saturday", 1997, 5, 17, "OSonntag", "OSonntag", "OSonntag", "OSonntag"},
        Preselection{"labour_day_on_a_thursday", 1997, 5, 1, "OWerktag", "OWerktag", "OSonntag", "OFeiertag"},
        Preselection{"easter_sunday", 1997, 3, 30, "OSonntag", "OSonntag", "OSonntag", "OFeiertag"},
        Preselection{"unity_day_on_a_saturday", 1998, 10, 3, "OSonntag", "OSonntag", "OSonntag", "OFeiertag"},
        Preselection{"27_december_saturday", 1997, 12, 27, "OWeihnachtsTage", "OWeihnachtsTage", "OSonntag",
                     "OSonntag"},
        Preselection{"29_december_monday", 1997, 12, 29, "OWeihnachtsTage", "OWeihnachtsTage", "OWerktag",
                     "OWeihnachtsWerktage"},
        Preselection{"new_years_day", 1998, 1, 1, "OWeihnachtsTage", "OWeihnachtsTage", "OSonntag", "OFeiertag"}),
    [](const ::testing::TestParamInfo<Preselection> &i) { return std::string(i.param.name); });

// --- T-Online -------------------------------------------------------------------------------

TEST_F(Windows, TheTOnlineCalculatorTakesTheSurchargesInForce)
{
    TFRechnerTOnline *w = openCalculator(FRechnerTOnline);
    EXPECT_EQ(w->Caption().toStdString(), "T-Online (Rechner)");
    EXPECT_TRUE(RechnerOffen[8]);
    // There is no zone group here, which is also why the saved section below has no
    // "Tarifbereich".
    EXPECT_EQ(w->RGZone, nullptr);
    EXPECT_EQ(w->KDFUZuschlag, nullptr);
    EXPECT_EQ(w->OSonntag->text().toStdString(), "Sa., S&o., Feiertag");
    EXPECT_EQ(text(w->Label5), "T-Online wird unter 01910 überall zum Citytarif erreicht.");
    EXPECT_EQ(w->KBTXplus->text().toStdString(), "&Btx plus (+ 7 Pf/ Min.)");
    EXPECT_EQ(w->KInternet->text().toStdString(), "I&nternet (+ 5 Pf/ Min.)");

    w->SpinEditMin->setValue(1);
    w->SpinEditSek->setValue(30); // one unit of 90 s and two started minutes at 6 Pf
    EXPECT_EQ(text(w->LZuschlag), "+ 6,00 Pf/ Min. Zuschlag");
    // The unit costs 12 Pf and the two started minutes add 2 times 6 Pf, together 24 Pf.
    EXPECT_EQ(text(w->LKosten), "0,24 DM");
    EXPECT_EQ(w->TOnlineRechnerZuschlag, 6);

    // The options window changes a surcharge: the next computation takes it,
    // the captions keep what they said at the opening.
    TOnlineZuschlagTag = 10;
    BtxPlusZuschlag = 20;
    // The click sets off the computation that picks up the new values: 10 Pf by day plus 5 Pf for
    // Internet make 15 Pf a minute.
    w->KInternet->click();
    EXPECT_EQ(text(w->LZuschlag), "+ 15,00 Pf/ Min. Zuschlag");
    w->KBTXplus->click(); // Btx plus and Internet exclude each other
    EXPECT_FALSE(w->KInternet->checked());
    EXPECT_EQ(text(w->LZuschlag), "+ 30,00 Pf/ Min. Zuschlag");
    // The surcharge is now 10 plus 20 Pf. Two started minutes cost 60 Pf, and with the 12 Pf unit
    // that makes 72 Pf.
    EXPECT_EQ(text(w->LKosten), "0,72 DM");
    EXPECT_EQ(w->KBTXplus->text().toStdString(), "&Btx plus (+ 7 Pf/ Min.)");
    w->KInternet->click();
    EXPECT_FALSE(w->KBTXplus->checked());

    // 18:00 already counts as outside the daytime. With Internet at 5 Pf, the 7 Pf shown leave 2
    // Pf for the basic surcharge, and the changed daytime value has no part in it.
    w->TimeEditZeitpunkt->setText(QStringLiteral("18:00")); // the other times' surcharge
    EXPECT_EQ(text(w->LZuschlag), "+ 7,00 Pf/ Min. Zuschlag");
    w->OSonntag->setChecked(true);
    EXPECT_EQ(text(w->LTarif), "Freizeittarif: 5-21 Uhr");

    closeWindow(w);
    EXPECT_FALSE(RechnerOffen[8]);
    EXPECT_EQ(keysOf("Calculator, T-Online"),
              (std::vector<std::string>{"Minuten", "Sekunden", "Hinweise", "Fenster"}));
    w = openCalculator(FRechnerTOnline);
    EXPECT_EQ(w->SpinEditSek->value(), 30);
    EXPECT_FALSE(w->KInternet->checked()) << "the surcharge boxes are not stored";
    // A new window builds its caption from the value now in force, 20 Pf instead of 7.
    EXPECT_EQ(w->KBTXplus->text().toStdString(), "&Btx plus (+ 20 Pf/ Min.)");
}

// --- City comparison --------------------------------------------------------------------------

TEST_F(Windows, TheCityComparisonShowsBothColumnsAndTheSavings)
{
    TFRechnerCity *w = openCalculator(FRechnerCity);
    EXPECT_EQ(w->Caption().toStdString(), "CityPlus und CityWeekend (Rechner)");
    EXPECT_TRUE(RechnerOffen[9]);
    EXPECT_EQ(w->RGZone, nullptr);
    EXPECT_EQ(w->GBInformationen, nullptr);
    // Without stored settings CityPlus starts checked and CityWeekend unchecked; the expectations
    // below build on that.
    EXPECT_TRUE(w->CBCityPlus->checked());
    EXPECT_FALSE(w->CBCityWeekend->checked());
    EXPECT_TRUE(w->KDFUZuschlag->visibleFlag());
    EXPECT_EQ(text(w->LEinheitNormal), "zu 12 Pf");
    // At zero length there is nothing to compare, so the savings show a text and their gauge is
    // hidden.
    EXPECT_EQ(text(w->LSpar1), "Keine Daten");
    EXPECT_FALSE(visibleFlag(w->PGauge));

    // The online box shows its hint also while the hints are off.
    w->KHints->setChecked(false);
    EXPECT_FALSE(hintShown(w->OWerktag));
    EXPECT_TRUE(hintShown(w->KDFUZuschlag));

    w->SpinEditMin->setValue(1);
    w->SpinEditSek->setValue(40);
    EXPECT_EQ(w->GBSpezial->title().toStdString(), "CityPlus");
    // 100 seconds take two units in both columns: 2 times 12 Pf against 2 times 6 Pf. The saving
    // of 12 Pf out of 24 is the 50 percent on the gauge.
    EXPECT_EQ(text(w->LKostenNormal), "0,24 DM");
    EXPECT_EQ(text(w->LKostenSpezial), "0,12 DM");
    EXPECT_EQ(text(w->LEinheitSpezial), "zu 6 Pf");
    EXPECT_EQ(text(w->LTarifSpezial), "CityPlus 5-21 Uhr");
    EXPECT_EQ(text(w->LSpar1), "0,12 DM");
    EXPECT_EQ(fontColorOf(w->LSpar1), clNavy);
    EXPECT_TRUE(visibleFlag(w->PGauge));
    EXPECT_EQ(w->GaugeSparProzent->progress(), 50);
    EXPECT_TRUE(w->Gauge2->visibleFlag());

    w->KDFUZuschlag->click(); // both costs rise alike, the savings stay
    // 100 seconds are two started minutes, so 20 Pf are added to each column: 24 becomes 44 and 12
    // becomes 32.
    EXPECT_EQ(text(w->LKostenNormal), "0,44 DM");
    EXPECT_EQ(text(w->LKostenSpezial), "0,32 DM");
    EXPECT_EQ(text(w->LSpar1), "0,12 DM");
    EXPECT_EQ(hint(w->KDFUZuschlag).toStdString(), "Der Online-Zuschlag beträgt:\r10 Pf pro 60 Sek.");
    EXPECT_TRUE(hintShown(w->KDFUZuschlag));

    // Neither tariff: the columns give way to the panels under them.
    w->CBCityPlus->click();
    EXPECT_FALSE(visibleFlag(w->GBNormal));
    EXPECT_FALSE(visibleFlag(w->GBSpezial));
    EXPECT_TRUE(visibleFlag(w->Panel1));
    EXPECT_TRUE(visibleFlag(w->Panel2));
    EXPECT_EQ(text(w->LSpar1), "Keine Daten");
    EXPECT_EQ(fontColorOf(w->LSpar1), clGray);
    EXPECT_FALSE(visibleFlag(w->PGauge));
    // With CityPlus off and a Wednesday on the clock, CityWeekend brings no advantage. The columns
    // return, but the saving is zero and its label stays grey.
    w->CBCityWeekend->click(); // CityWeekend on a workday repeats the normal tariff
    EXPECT_TRUE(visibleFlag(w->GBNormal));
    EXPECT_EQ(w->GBSpezial->title().toStdString(), "Normaltarif");
    EXPECT_EQ(fontColorOf(w->LSpar1), clGray);
    EXPECT_EQ(w->GaugeSparProzent->progress(), 0);

    closeWindow(w);
    EXPECT_FALSE(RechnerOffen[9]);
    EXPECT_EQ(keysOf("Calculator, CitySpezial"),
              (std::vector<std::string>{"Minuten", "Sekunden", "Hinweise", "CP", "CW", "Fenster"}));
    w = openCalculator(FRechnerCity);
    // These are the checks as they stood at closing, the reverse of the defaults, which shows that
    // they come from the file.
    EXPECT_FALSE(w->CBCityPlus->checked());
    EXPECT_TRUE(w->CBCityWeekend->checked());
    EXPECT_FALSE(w->KDFUZuschlag->checked()) << "the online box is not stored";
    EXPECT_EQ(w->SpinEditSek->value(), 40);
}

TEST_F(Windows, TheBudgetWarningComesOncePerOpening)
{
    // 600 minutes are 36000 seconds, or 400 units of 90 seconds. Storing them makes the opening
    // itself reach the budget.
    writeIni("[Calculator, CitySpezial]\r\nMinuten=600\r\n");
    BeepRecorder beeps;
    QPoint place; // where the window stood when the warning came
    bool standing = false;
    // The warning comes while openCalculator is still running, before w has a value, so the
    // handler has to go through the global pointer. It notes place and visibility at that moment
    // because they could change later.
    dialogs.onShow([&](const DialogRequest &) {
        place = QPoint(FRechnerCity->Left(), FRechnerCity->Top() + 150);
        standing = FRechnerCity->isVisible();
    });
    TFRechnerCity *w = openCalculator(FRechnerCity);
    // An assertion that ends the test, since last() below needs a recorded dialog.
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(standing) << "the warning waits for the window to show";
    const DialogRequest &warning = dialogs.last();
    EXPECT_EQ(warning.type, mtInformation);
    EXPECT_EQ(warning.buttons, mbOK);
    EXPECT_EQ(warning.text.toStdString(),
              "Das Einheiten-Budget für den Abrechnungszeitraum\rist bei 400 Einheiten aufgebraucht!");
    EXPECT_EQ(warning.pos, place);
    EXPECT_EQ(beeps.beeps(), (std::vector<unsigned>{MB_ICONASTERISK}));
    EXPECT_TRUE(isStayOnTop(w));

    // Going over the budget, below it and back to it again must stay silent, as this opening has
    // already warned.
    w->SpinEditMin->setValue(700);
    w->SpinEditMin->setValue(599);
    w->SpinEditMin->setValue(600);
    EXPECT_EQ(dialogs.count(), 1);

    // A new opening may warn again; 599:59 stays below the budget.
    closeWindow(w);
    // The length saved at closing, 600 minutes, reaches the budget again. The count runs on over
    // all openings of the test, so each new warning adds one.
    w = openCalculator(FRechnerCity);
    EXPECT_EQ(dialogs.count(), 2);
    w->SpinEditMin->setValue(599);
    w->SpinEditSek->setValue(59);
    closeWindow(w);
    // 599:59 was stored, one second short of the 400 units, so this opening stays silent and its
    // warning is still to come.
    w = openCalculator(FRechnerCity);
    EXPECT_EQ(dialogs.count(), 2);
    w->SpinEditSek->setValue(60); // the seconds carry to 600:00
    EXPECT_EQ(w->SpinEditMin->value(), 600);
    EXPECT_EQ(dialogs.count(), 3);
}

TEST_F(Windows, MoreInformationAsksTheMainWindowForTheCityWindow)
{
    TFRechnerCity *w = openCalculator(FRechnerCity);
    w->ButtonCityInfo->click();
    // The request reaches the host set up by the fixture with the clicked button as its sender.
    // The second check makes sure it did not arrive as a request for the City calculator.
    EXPECT_EQ(host.cityInformationSenders, (std::vector<QObject *>{w->ButtonCityInfo}));
    EXPECT_TRUE(host.citySenders.empty());
}

} // namespace

namespace {

// The four windows drawn in a state with every column filled, for a look at
// their captions (the pictures land in the build folder).
TEST_F(Windows, RenderEveryCaptionInsideItsWindow)
{
    setNow(1997, 5, 17, 10, 0); // a Saturday
    TFRechnerCity *city = openCalculator(FRechnerCity);
    // CityPlus is already checked by default, so both tariffs are on for this Saturday.
    city->CBCityWeekend->click();
    city->SpinEditMin->setValue(60);
    EXPECT_EQ(text(city->LKostenSpezial), "1,80 DM");
    // A normal cost of 24 units at 12 Pf is 2,88 DM. Saving 1,08 DM of that is 37,5 percent, and
    // the gauge shows the whole percent below.
    EXPECT_EQ(city->GaugeSparProzent->progress(), 37);
    TFRechnerEuro *euro = openCalculator(FRechnerEuro);
    euro->SpinEditMin->setValue(12);
    TFRechnerWelt *welt = openCalculator(FRechnerWelt);
    welt->SpinEditSek->setValue(39);
    TFRechnerTOnline *tonline = openCalculator(FRechnerTOnline);
    tonline->SpinEditMin->setValue(90);
    const std::pair<CalculatorFrame *, const char *> shots[] = {
        {city, "calculator-city.png"}, {euro, "calculator-euro.png"}, {welt, "calculator-welt.png"},
        {tonline, "calculator-tonline.png"}};
    for (const auto &[w, file] : shots) {
        // Names the picture in any failure inside the loop, since the checks are the same for all
        // four windows.
        SCOPED_TRACE(file);
        const QPixmap shot = w->grab();
        // A pixmap reports its size in device pixels, so this equality holds at a screen scale of
        // 1.
        EXPECT_EQ(shot.size(), QSize(w->ClientWidth(), w->ClientHeight()));
        // save returns false when the file cannot be written, so an unwritable build folder fails
        // the test.
        EXPECT_TRUE(shot.save(QStringLiteral(QUORBIS_BINARY_DIR "/") + QString::fromLatin1(file)));
    }
    EXPECT_EQ(city->ClientWidth(), 375);
    EXPECT_EQ(city->ClientHeight(), 324);
}

} // namespace
