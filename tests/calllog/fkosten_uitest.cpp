// The cost overview: its texts and formats, the caption over the days, the
// basic fee, the reset and the two switches.
#include <QLineEdit>
#include <QPushButton>
#include "calllog/kosten.h"
#include "calllogfixture.h"
#include "platform/core/real48.h"
#include "platform/ui/bevel.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/hints.h"
#include "platform/ui/menuitem.h"

namespace qb::testing {
namespace {

std::string t(const QLineEdit *e) { return e->text().toStdString(); }

// Wednesday 10 September 1997, the fixture's today.
const TDateTime heute = EncodeDate(1997, 9, 10);

// Builds the start of the "Kosten" value in item order: 0 start date, 1 to 3 the partial amounts,
// 4 the total, 5 the units. The text ends in a comma, so a caller appends from item 6 on: 6 the
// switch for the end of the program, 7 the basic fee, 8 the fee box, 9 the switch for the end of a
// count. T-Online comes before online, and a swapped pair would still compile.
std::string kostenListe(TDateTime seit, long double tel, long double tOnline, long double online,
                        long double gesamt, long einheiten, const char *rest = "")
{
    return IniFloatText(seit) + "," + IniFloatText(tel) + "," + IniFloatText(tOnline) + "," +
           IniFloatText(online) + "," + IniFloatText(gesamt) + "," + std::to_string(einheiten) + "," +
           rest;
}

using KostenAnzeige = CalllogWindowTest;

// With no "Kosten" entry the window falls back on today, zero amounts and the default fee. The
// file is checked both while the window is open and after it, because the defaults are written on
// closing.
TEST_F(KostenAnzeige, WithoutTotalsShowsTodayAndZeroAndStoresTheDefaults)
{
    TFMain &w = hauptfenster();
    auto s = kostenAnzeige([&](TFKostenAnzeige &k) {
        EXPECT_EQ(t(k.EDatum), "Mi., 10.09.1997");
        EXPECT_EQ(t(k.EDatum2), "Mi., 10.09.1997");
        for (const QLineEdit *e : {k.ETelKost, k.EOnlineKost, k.ETOnlineKost, k.ESumme})
            EXPECT_EQ(t(e), "0,00 DM") << e->objectName().toStdString();
        EXPECT_EQ(t(k.EEinheiten), "0");
        EXPECT_EQ(k.Caption().toStdString(), "Telefonkostenübersicht über heute");
        EXPECT_FALSE(k.CBGrundGebuehr->checked());
        EXPECT_FALSE(k.CBKostenFensterBeiZaehlenEndeZeigen->checked());
        EXPECT_FALSE(k.CBKostenFensterBeiProgrammEndeZeigen->checked());
        EXPECT_EQ(hint(k.CBShowHint).toStdString(), "Schaltet Mausinfo ein / aus");
        EXPECT_EQ(hint(k.ButtonReset).toStdString(),
                  "Hiermit setzen Sie alle Kosten auf Null\rund das Datum auf heute zurück");
        EXPECT_TRUE(k.EDatum->isReadOnly());
        EXPECT_TRUE(k.EDatum->font().bold());
        // The client area follows the controls: as wide as the bevel, and ending 2 pixels below
        // the close button.
        EXPECT_EQ(k.ClientWidth(), k.Bevel1->width());
        EXPECT_EQ(k.ClientHeight(), k.ButtonAbbrechen->y() + k.ButtonAbbrechen->height() + 2);
        EXPECT_EQ(k.Top(), ZentriertTop(k, w));
        EXPECT_EQ(k.Left(), ZentriertLeft(k, w));
        // The window opens on top although the main window's setting is off; that setting takes
        // effect after a dialog shown from here, as the fee and reset tests check.
        EXPECT_TRUE(isStayOnTop(&k));
        EXPECT_EQ(stored("Protokoll", "Kosten"), "<none>"); // opening writes nothing
        QTest::keyClick(k.ButtonAbbrechen, Qt::Key_Escape);
    });
    EXPECT_EQ(s.caption.toStdString(), "Telefonkostenübersicht über heute");
    // Seven commas after the date leave items 1 to 6 empty and put the fee at item 7. The expected
    // fee passes through Real48 first, because 24.6 has no exact binary form and the shorter
    // mantissa can change the last digits of the text.
    EXPECT_EQ(stored("Protokoll", "Kosten"),
              IniFloatText(heute) + std::string(7, ',') + IniFloatText(Real48(24.6L)) + ",");
    EXPECT_EQ(FKostenAnzeige, nullptr);
}

// Items 1 to 3 add up to the same 1240.50 as item 4, so at first either source gives one sum. The
// later part sets item 4 to 1300 to tell the two apart.
TEST_F(KostenAnzeige, AmountsUnitsAndTheFeeBox)
{
    hauptfenster();
    writeIni("[Protokoll]\nKosten=" +
             kostenListe(EncodeDate(1997, 9, 1), 1234.5L, 2.4L, 3.6L, 1240.5L, 40000) + "Nein," +
             IniFloatText(24.6L) + ",Nein,Nein,\n");
    kostenAnzeige([&](TFKostenAnzeige &k) {
        EXPECT_EQ(t(k.EDatum), "Mo., 01.09.1997");
        EXPECT_EQ(t(k.ETelKost), "1.234,50 DM");
        EXPECT_EQ(t(k.ETOnlineKost), "2,40 DM");
        EXPECT_EQ(t(k.EOnlineKost), "3,60 DM");
        EXPECT_EQ(t(k.ESumme), "1.240,50 DM"); // items 1 + 2 + 3
        EXPECT_EQ(t(k.EEinheiten), "40.000");
        // Both ends count: from the 1st to the 10th is 10 - 1 + 1 = 10 days.
        EXPECT_EQ(k.Caption().toStdString(), "Telefonkostenübersicht über 10 Tage");

        // Toggling the box has to store item 8 and rebuild the sum at once: 1240.50 + 24.60 =
        // 1265.10.
        k.CBGrundGebuehr->setChecked(true);
        EXPECT_EQ(t(k.ESumme), "1.265,10 DM"); // item 4 + the fee
        // The default handed to the read is the opposite of the expected value, so a missing item
        // fails the check instead of passing by its default. The other reads of switches do the
        // same.
        EXPECT_TRUE(IniReadItemBool("Protokoll", "Kosten", "Nein", "Ja", 8, false));
        k.CBGrundGebuehr->setChecked(false);
        EXPECT_EQ(t(k.ESumme), "1240,50 DM"); // item 4, without thousands separators
        EXPECT_FALSE(IniReadItemBool("Protokoll", "Kosten", "Nein", "Ja", 8, true));
        k.ButtonAbbrechen->click();
    });

    // With the box stored checked the sum opens as item 4 plus the fee.
    IniWriteItemFloat("Protokoll", "Kosten", 4, 1300);
    IniWriteItemBool("Protokoll", "Kosten", "Nein", "Ja", 8, true);
    kostenAnzeige([&](TFKostenAnzeige &k) {
        EXPECT_TRUE(k.CBGrundGebuehr->checked());
        EXPECT_EQ(t(k.ESumme), "1.324,60 DM");
        k.ButtonAbbrechen->click();
    });
}

TEST_F(KostenAnzeige, CaptionCountsTheDays)
{
    hauptfenster();
    struct Row {
        const char *name;
        // The number of days is today minus the start plus one: yesterday gives 2, and 11 August
        // gives 21 days in August plus 10 in September, 31.
        TDateTime seit;
        const char *titel;
    } rows[] = {
        {"one_day", heute, "Telefonkostenübersicht über heute"},
        {"two_days", heute - 1, "Telefonkostenübersicht über 2 Tage"},
        {"thirty_one_days", EncodeDate(1997, 8, 11), "Telefonkostenübersicht über 31 Tage"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        IniWriteItemFloat("Protokoll", "Kosten", 0, r.seit);
        auto s = kostenAnzeige([](TFKostenAnzeige &k) { k.ButtonAbbrechen->click(); });
        EXPECT_EQ(s.caption.toStdString(), r.titel);
    }
}

// Three inputs go into one open window: a good amount, a text that is no number, and a cancelled
// input. The fee box is checked so that a new fee shows in the sum.
TEST_F(KostenAnzeige, FeeInputTakesAGoodAmountOnly)
{
    TFMain &w = hauptfenster();
    writeIni("[Protokoll]\nKosten=" + kostenListe(heute, 100, 0, 0, 100, 5) + "Nein," + IniFloatText(24.6L) +
             ",Nein,Nein,\n");
    const std::string neu = IniFloatText(Real48(29.9L));
    kostenAnzeige([&](TFKostenAnzeige &k) {
        k.CBGrundGebuehr->setChecked(true);
        EXPECT_EQ(t(k.ESumme), "124,60 DM");

        dialogs.answerInput(QStringLiteral("29,90"));
        k.ButtonGrundgebuehr->click();
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.at(0).kind, DialogKind::InputQuery);
        EXPECT_EQ(dialogs.at(0).caption.toStdString(), "Eingabe der monatlichen Grundgebühr");
        EXPECT_EQ(dialogs.at(0).text.toStdString(), "Ihre monatliche Grundgebühr:");
        EXPECT_EQ(dialogs.at(0).value.toStdString(), "24,60");
        EXPECT_EQ(storedItem("Protokoll", "Kosten", 7), neu);
        EXPECT_EQ(t(k.ESumme), "129,90 DM");

        dialogs.clear();
        // The refused text brings a second dialog, the error, so the count is 2. The input itself
        // offers 29,90, which shows the first amount already in force.
        dialogs.answerInput(QStringLiteral("2x"));
        k.ButtonGrundgebuehr->click();
        ASSERT_EQ(dialogs.count(), 2);
        EXPECT_EQ(dialogs.at(1).type, mtError);
        EXPECT_EQ(dialogs.at(1).text.toStdString(),
                  "\"2x\"\rist kein gültiger Dezimalwert!\rBitte korrigieren Sie Ihre Eingabe!");
        EXPECT_EQ(dialogs.at(0).value.toStdString(), "29,90");
        EXPECT_EQ(storedItem("Protokoll", "Kosten", 7), neu);
        EXPECT_EQ(t(k.ESumme), "129,90 DM");

        dialogs.clear();
        // Cancelling gives no error dialog, so the count stays at 1 and the stored fee is left
        // alone.
        dialogs.answer(mrCancel);
        k.ButtonGrundgebuehr->click();
        EXPECT_EQ(dialogs.count(), 1);
        EXPECT_EQ(storedItem("Protokoll", "Kosten", 7), neu);

        // The window leaves stay-on-top for the input and takes the main
        // window's setting (off) afterwards.
        EXPECT_FALSE(isStayOnTop(&k));
        k.ButtonAbbrechen->click();
    });
    EXPECT_EQ(storedItem("Protokoll", "Kosten", 7), neu);
    (void)w;
}

TEST_F(KostenAnzeige, ResetAnsweredNoChangesNothing)
{
    TFMain &w = hauptfenster();
    // Item 8 is "Ja", which is why the sum opens as 12.50 + 24.60 = 37.10 although the stored
    // total is 12.50.
    const std::string liste = kostenListe(EncodeDate(1997, 9, 1), 12.5L, 0, 0, 12.5L, 104) + "Nein," +
                              IniFloatText(24.6L) + ",Ja,Nein,";
    writeIni("[Protokoll]\nKosten=" + liste + "\n");
    kostenAnzeige([&](TFKostenAnzeige &k) {
        dialogs.answer(mrNo);
        k.ButtonReset->click();
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString(), "Soll die Kostenübersicht zurückgesetzt werden?");
        EXPECT_EQ(dialogs.last().type, mtConfirmation);
        EXPECT_EQ(dialogs.last().buttons, mbYes | mbNo);
        EXPECT_EQ(dialogs.last().pos, QPoint(k.Left(), k.Top() + 115));
        EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_ICONQUESTION});
        EXPECT_EQ(t(k.ETelKost), "12,50 DM");
        EXPECT_EQ(t(k.ESumme), "37,10 DM");
        EXPECT_EQ(t(k.EEinheiten), "104");
        EXPECT_EQ(k.Caption().toStdString(), "Telefonkostenübersicht über 10 Tage");
        // Only the blank before item 0 is gone: a list read back loses the
        // blanks around its value, and the box's own write (item 8) wrote it back.
        EXPECT_EQ(stored("Protokoll", "Kosten"), liste.substr(1));
        k.ButtonAbbrechen->click();
    });
    EXPECT_EQ(IniReadItemFloat("Protokoll", "Kosten", 0, 0), EncodeDate(1997, 9, 1));
    (void)w;
}

TEST_F(KostenAnzeige, ResetAnsweredYesStartsTheTotalsToday)
{
    TFMain &w = hauptfenster();
    // Both settings are turned from their start values: without tones the question must be silent,
    // and with stay-on-top on the window must return to the top after it.
    w.MSignaltoene->setChecked(false);
    w.MImVordergrund->setChecked(true);
    writeIni("[Protokoll]\nKosten=" + kostenListe(EncodeDate(1997, 8, 1), 12.5L, 1, 2, 15.5L, 104) + "Ja," +
             IniFloatText(24.6L) + ",Ja,Nein,\n");
    kostenAnzeige([&](TFKostenAnzeige &k) {
        // Cleared after the window has opened, so the two changes counted below belong to the
        // reset alone.
        onTop.clear();
        dialogs.answer(mrYes);
        k.ButtonReset->click();
        EXPECT_EQ(beeps.count(), 0);
        EXPECT_EQ(t(k.EDatum), "Mi., 10.09.1997");
        EXPECT_EQ(t(k.EDatum2), "Mi., 10.09.1997");
        for (const QLineEdit *e : {k.ETelKost, k.EOnlineKost, k.ETOnlineKost})
            EXPECT_EQ(t(e), "0,00 DM") << e->objectName().toStdString();
        EXPECT_EQ(t(k.ESumme), "24,60 DM"); // the fee box is checked
        EXPECT_EQ(t(k.EEinheiten), "0");
        EXPECT_EQ(k.Caption().toStdString(), "Telefonkostenübersicht über heute");
        // The reset moves item 0 to today and sets items 1 to 5 to zero; items 6 to 9, the
        // switches and the fee, keep their values. The blank before item 0 is cut off as in the
        // refused reset.
        EXPECT_EQ(stored("Protokoll", "Kosten"),
                  kostenListe(heute, 0, 0, 0, 0, 0).substr(1) + "Ja," + IniFloatText(24.6L) + ",Ja,Nein,");
        // Off for the question, the main window's setting (on) again after it.
        ASSERT_EQ(onTop.count(), 2);
        EXPECT_FALSE(onTop.changes()[0].onTop);
        EXPECT_TRUE(onTop.changes()[1].onTop);
        EXPECT_TRUE(isStayOnTop(&k));
        k.ButtonAbbrechen->click();
    });
    EXPECT_EQ(IniReadItemFloat("Protokoll", "Kosten", 0, 0), heute);
}

TEST_F(KostenAnzeige, SwitchesAreStoredAtOnce)
{
    hauptfenster();
    // The global is set before the window opens, and item 6 is expected in the file as soon as it
    // is open: taking over a true value already stores it. With the switches off, as in the first
    // test, opening writes nothing.
    KostenFensterBeiProgrammEnde = true;
    kostenAnzeige([&](TFKostenAnzeige &k) {
        EXPECT_TRUE(k.CBKostenFensterBeiProgrammEndeZeigen->checked());
        EXPECT_TRUE(IniReadItemBool("Protokoll", "Kosten", "Nein", "Ja", 6, false));
        k.CBKostenFensterBeiZaehlenEndeZeigen->setChecked(true);
        EXPECT_TRUE(KostenFensterNachVerbindung);
        EXPECT_TRUE(IniReadItemBool("Protokoll", "Kosten", "Nein", "Ja", 9, false));
        k.CBKostenFensterBeiProgrammEndeZeigen->setChecked(false);
        EXPECT_FALSE(KostenFensterBeiProgrammEnde);
        EXPECT_FALSE(IniReadItemBool("Protokoll", "Kosten", "Nein", "Ja", 6, true));
        k.CBShowHint->setChecked(false);
        EXPECT_FALSE(k.ShowHint());
        k.ButtonAbbrechen->click();
    });
}

// A start date that no calendar day has (a hand-edited or damaged file) is a
// bad setting: the overview opens on today, reports it once, and its close
// repairs the file. An empty item (a later item written first) is no error.
TEST_F(KostenAnzeige, AStartDateBeyondTheCalendarTakesTodayAndIsReportedOnce)
{
    hauptfenster();
    // The rows differ in how the date fails. 1.00005785E12 days are about 2.7 billion years,
    // beyond the 2147483647 a 32-bit int holds; 1E300 is beyond 2^63; ordered comparisons with NAN
    // are false; and 0 has to be refused too, while an empty item passes without a report.
    const struct Row {
        const char *name;
        const char *item0;
        const char *report; // nullptr: none
    } rows[] = {
        {"year_beyond_an_int", " 1.00005785039900E+0012", "'1.00005785039900E+0012' is not a valid date and time"},
        {"beyond_2_63", " 1.00000000000000E+0300", "'1.00000000000000E+0300' is not a valid date and time"},
        {"not_a_number", " NAN", "'NAN' is not a valid date and time"},
        {"before_day_one", " 0.00000000000000E+0000", "'0.00000000000000E+0000' is not a valid date and time"},
        {"empty_item", "", nullptr},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Item 1 is a good 12.50, to show that a bad date does not take the amounts down with it.
        // The entry ends after item 5.
        writeIni(std::string("[Protokoll]\nKosten=") + r.item0 + "," + IniFloatText(12.5L) + ",0,0," +
                 IniFloatText(12.5L) + ",104,\n");
        dialogs.clear();
        auto s = kostenAnzeige([&](TFKostenAnzeige &k) {
            EXPECT_EQ(t(k.EDatum), "Mi., 10.09.1997");
            EXPECT_EQ(t(k.ETelKost), "12,50 DM");
            k.ButtonAbbrechen->click();
        });
        EXPECT_EQ(s.caption.toStdString(), "Telefonkostenübersicht über heute");
        if (r.report) {
            // The report is the last of the four dialogs and quotes the bad value without its
            // leading blank. The ASSERT guards the access to index 3.
            ASSERT_EQ(dialogs.count(), 4);
            EXPECT_TRUE(dialogs.at(3).text.endsWith(QString::fromUtf8(r.report)))
                << dialogs.at(3).text.toStdString();
        } else {
            EXPECT_EQ(dialogs.count(), 0);
        }
        EXPECT_EQ(IniReadItemFloat("Protokoll", "Kosten", 0, 0), heute);
    }
}

// An amount no number format can show (a hand-edited or damaged file) is a
// bad setting too: it counts 0 and is reported once, and the overview opens.
TEST_F(KostenAnzeige, AnAmountBeyondWhatCanBeShownCountsZeroAndIsReported)
{
    hauptfenster();
    // Both values lie outside the signed 64-bit range of about 9.22E18 either way. The second has
    // a minus sign where the first has a blank, which matters for the expected message.
    const struct Row {
        const char *name;
        const char *item1;
    } rows[] = {{"beyond_2_63", " 1.00000000000000E+0300"}, {"below_minus_2_63", "-1.00000000000000E+0020"}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        writeIni(std::string("[Protokoll]\nKosten=") + IniFloatText(heute) + "," + r.item1 + "," +
                 IniFloatText(1.5L) + ",0," + IniFloatText(2.5L) + ",104,\n");
        dialogs.clear();
        kostenAnzeige([&](TFKostenAnzeige &k) {
            EXPECT_EQ(t(k.ETelKost), "0,00 DM");
            EXPECT_EQ(t(k.ETOnlineKost), "1,50 DM");
            // The sum is built from items 1 to 3, 0 + 1.50 + 0 = 1.50, and not taken from item 4,
            // which holds 2.50.
            EXPECT_EQ(t(k.ESumme), "1,50 DM");
            k.ButtonAbbrechen->click();
        });
        ASSERT_EQ(dialogs.count(), 4);
        // The comparison yields 1 or 0 and serves as the start of substr: it drops the leading
        // blank of the first row and keeps the minus sign of the second.
        EXPECT_TRUE(dialogs.at(3).text.endsWith(QString::fromStdString(
            "'" + std::string(r.item1).substr(r.item1[0] == ' ') + "' is not a valid amount")))
            << dialogs.at(3).text.toStdString();
    }
}

} // namespace
} // namespace qb::testing
