// The tariff pages of the options window: personal tariffs and holidays
// written at once, the online switches (also during a call), the City
// tariffs, the CityPlus budget and the billing reminder.
#include "optionenfixture.h"
#include "platform/ui/dialogs.h"
#include "tariff/werkzeug.h"

namespace qb::testing {
namespace {

using OptionenTarife = OptionenTest;

// Fills the first four tariffs with valid, fractional, zero and unreadable input, applies them,
// and then cancels to show that Apply has already written everything.
TEST_F(OptionenTarife, PersonalTariffsAreWrittenAtOnceAsTheFieldShowsThem)
{
    hauptfenster();
    // The settings arrays count from 1 and the window's fields from 0, so this value appears in
    // FSpinMeinTarif[3].
    PersTarifTakt[4] = 12;
    optionen([&](TFOptionen &o) {
        EXPECT_EQ(o.EMeinTarifS[0]->text().toStdString(), "Mein Tarif 1");
        EXPECT_EQ(o.FSpinMeinTarif[3]->text().toStdString(), "12,00");
        o.ROptionen->setPageIndex(TFOptionen::PersTarife);
        // The ampersand marks a shortcut in captions; here it must reach the settings file as an
        // ordinary character.
        tippen(o.EMeinTarifS[0], "Muttertag & Co");
        tippen(o.FSpinMeinTarif[0], "5,1");
        tippen(o.FSpinMeinTarif[1], "5,5");
        tippen(o.FSpinMeinTarif[2], "0");
        tippen(o.FSpinMeinTarif[3], "zwölf"); // keeps 12
        EXPECT_TRUE(o.ButtonUebernahme->isEnabled());
        o.ButtonUebernahme->click();
        // 5,1 as the 48-bit value the field holds (the blank before the first
        // item goes, as the settings file drops blanks around a value).
        EXPECT_NE(iniText().find("Mein Tarif=5.09999999999854E+0000, 5.50000000000000E+0000, "
                                 "0.00000000000000E+0000, 1.20000000000000E+0001,"),
                  std::string::npos)
            << iniText();
        EXPECT_EQ(stored("Mein Tarif", "Mein Tarif 1"), "Muttertag & Co");
        // A name that was not edited keeps its default when the others are written.
        EXPECT_EQ(stored("Mein Tarif", "Mein Tarif 4"), "Mein Tarif 4");
        EXPECT_EQ(o.FSpinMeinTarif[3]->text().toStdString(), "12,00");
        o.ButtonAbbruch->click();
    });
    // Cancel does not take back what was applied. The indexes are again one higher than those of
    // the fields: the "5,5" typed into field 1 is in PersTarifTakt[2].
    EXPECT_EQ(PersTarifName[1].toStdString(), "Muttertag & Co");
    EXPECT_EQ(static_cast<double>(PersTarifTakt[2]), 5.5);
    EXPECT_EQ(static_cast<double>(PersTarifTakt[3]), 0.0);
}

// One opening day with the captions expected for it, written with the ampersand of the shortcut,
// since the whole caption is compared.
struct OsterJahr {
    const char *name;
    int jahr, monat, tag; // the day the window is opened
    const char *karfreitag, *ostersonntag, *himmelfahrt, *pfingstmontag, *neujahr;
};

class Feiertage : public OptionenTest, public ::testing::WithParamInterface<OsterJahr> {};

TEST_P(Feiertage, CaptionsNameTheNextDateOfEachHoliday)
{
    const OsterJahr &r = GetParam();
    // The clock is set before the windows exist, because the captions depend on the day on which
    // they are made.
    uhrStellen(am(r.jahr, r.monat, r.tag, 10, 0));
    hauptfenster();
    optionen([&](TFOptionen &o) {
        // The indexes are places in the holiday list. The four feasts that move with Easter are
        // checked, and New Year as a fixed one.
        EXPECT_EQ(o.KFeiertag[2]->caption().toStdString(), r.karfreitag);
        EXPECT_EQ(o.KFeiertag[3]->caption().toStdString(), r.ostersonntag);
        EXPECT_EQ(o.KFeiertag[5]->caption().toStdString(), r.himmelfahrt);
        EXPECT_EQ(o.KFeiertag[7]->caption().toStdString(), r.pfingstmontag);
        EXPECT_EQ(o.KFeiertag[0]->caption().toStdString(), r.neujahr);
        o.ButtonAbbruch->click();
    });
}

// A holiday falling on the opening day still counts as the next one: on 1.1.98 New Year is that
// same day. On Easter Sunday 1999 the Sunday is still 4.4.99, but Good Friday, two days earlier,
// has passed and moves to 21.4.00. The other feasts of 1999 are still ahead and stay in that year.
INSTANTIATE_TEST_SUITE_P(
    Jahre, Feiertage,
    ::testing::Values(
        OsterJahr{"in_1997", 1997, 1, 2, "&Karfreitag (Fr., 28.3.97)", "Ostersonnta&g (So., 30.3.97)",
                  "&Christi Himmelfahrt (Do., 8.5.97)", "&Pfingstmontag (Mo., 19.5.97)",
                  "&Neujahr (Do., 1.1.98)"},
        OsterJahr{"on_new_year_1998", 1998, 1, 1, "&Karfreitag (Fr., 10.4.98)", "Ostersonnta&g (So., 12.4.98)",
                  "&Christi Himmelfahrt (Do., 21.5.98)", "&Pfingstmontag (Mo., 1.6.98)",
                  "&Neujahr (Do., 1.1.98)"},
        OsterJahr{"easter_sunday_1999_gives_the_next_good_friday", 1999, 4, 4, "&Karfreitag (Fr., 21.4.00)",
                  "Ostersonnta&g (So., 4.4.99)", "&Christi Himmelfahrt (Do., 13.5.99)",
                  "&Pfingstmontag (Mo., 24.5.99)", "&Neujahr (Sa., 1.1.00)"},
        OsterJahr{"in_2008_easter_in_march", 2008, 2, 1, "&Karfreitag (Fr., 21.3.08)",
                  "Ostersonnta&g (So., 23.3.08)", "&Christi Himmelfahrt (Do., 1.5.08)",
                  "&Pfingstmontag (Mo., 12.5.08)", "&Neujahr (Do., 1.1.09)"}),
    [](const ::testing::TestParamInfo<OsterJahr> &i) { return std::string(i.param.name); });

// Here the settings are applied by changing the page instead of pressing Apply.
TEST_F(OptionenTarife, HolidaysAreWrittenAtOnceAndCountFromTheNextLookup)
{
    hauptfenster();
    optionen([&](TFOptionen &o) {
        EXPECT_TRUE(o.KFeiertag[12]->checked());
        o.ROptionen->setPageIndex(TFOptionen::Feiertage);
        o.KFeiertag[1]->setChecked(false);
        o.KFeiertag[12]->setChecked(false);
        EXPECT_TRUE(o.ButtonUebernahme->isEnabled());
        o.ROptionen->setPageIndex(TFOptionen::Zuschlaege); // leaving applies
        // The list counts from 0, so boxes 1 and 12 are the second and the thirteenth entry. The
        // fourteenth is Nein without having been touched here.
        EXPECT_EQ(stored("Optionen", "Feiertage"), "Ja,Nein,Ja,Ja,Ja,Ja,Ja,Ja,Ja,Ja,Ja,Ja,Nein,Nein,");
        o.ButtonAbbruch->click();
    });
    // The values in memory must have changed as well and must survive the Cancel.
    EXPECT_FALSE(FeiertagAktiv[1]);
    EXPECT_FALSE(FeiertagAktiv[12]);
    EXPECT_TRUE(FeiertagAktiv[0]);
}

TEST_F(OptionenTarife, OnlinePageShowsAndHidesTheMainWindowsOffersOnApply)
{
    TFMain &w = hauptfenster();
    // Checked beforehand, so that the unchecking done by the apply can be seen at the end.
    w.CBOnlineZuschlag->setChecked(true);
    optionen([&](TFOptionen &o) {
        EXPECT_FALSE(o.CBNutzeTOnline->checked());
        EXPECT_FALSE(o.SpinEditWerktagsZuschlag->isEnabled());
        EXPECT_FALSE(o.SpinDFUZuschlagsPf->isEnabled());
        o.ROptionen->setPageIndex(TFOptionen::Zuschlaege);
        // Each of the two boxes releases its own fields, which were disabled when the window
        // opened.
        o.CBNutzeTOnline->setChecked(true);
        o.CBOnlineNutzung->setChecked(true);
        EXPECT_TRUE(o.SpinEditWerktagsZuschlag->isEnabled());
        EXPECT_TRUE(o.SpinDFUZuschlagsLaenge->isEnabled());
        EXPECT_FALSE(o.ButtonUebernahme->isEnabled()); // the boxes enable nothing
        // One valid entry and three that have to be corrected: 0 seconds becomes 1, 70000 becomes
        // 9999, and an empty field leaves the old value of 5.
        tippen(o.SpinEditWerktagsZuschlag, "12");
        tippen(o.SpinDFUZuschlagsLaenge, "0");  // would divide by zero
        tippen(o.SpinDFUZuschlagsPf, "70000");  // beyond the field
        tippen(o.SpinEditInternetZuschlag, ""); // keeps 5
        o.ButtonOk->click();
    });
    EXPECT_EQ(TOnlineZuschlagTag, 12);
    EXPECT_EQ(OnlineTaktSekunden, 1);
    EXPECT_EQ(OnlineTaktPfennig, 9999);
    EXPECT_EQ(InternetZuschlag, 5);
    EXPECT_TRUE(TOnlineNutzung);
    EXPECT_TRUE(visibleFlag(w.PPOnline));
    EXPECT_TRUE(w.MOnlineZuschlag->isVisible());
    EXPECT_TRUE(w.MTOnline2->isVisible());
    EXPECT_FALSE(w.CBOnlineZuschlag->checked()); // applying always unchecks it

    // Opened again, the boxes show the main window's state; the save keeps it.
    optionen([&](TFOptionen &o) {
        EXPECT_TRUE(o.CBOnlineNutzung->checked());
        o.ButtonAbbruch->click();
    });
    ASSERT_TRUE(closeWindow());
    // The file holds the corrected values: 12 as typed, 5 as kept, 1 for the typed 0 and 9999 for
    // the typed 70000.
    EXPECT_NE(iniText().find("Online Zuschläge=12,2,7,5,1,9999,Ja,Nein,"), std::string::npos) << iniText();
}

// Removing the panel at once would drop a surcharge that is still being counted, so the change
// takes effect on the main window only when the call ends.
TEST_F(OptionenTarife, OnlineServiceSwitchedOffDuringACallWaitsForTheStop)
{
    TFMain &w = hauptfenster();
    OnlineZuschlagNutzung = true;
    w.OnlineDienstAnwenden();
    w.CBOnlineZuschlag->setChecked(true);
    // starten() works like the button: the first call starts the counting, the next one stops it.
    starten();
    sekunden(70); // two online steps of 60 s at 10 Pf
    optionen([&](TFOptionen &o) {
        o.ROptionen->setPageIndex(TFOptionen::Zuschlaege);
        o.CBOnlineNutzung->setChecked(false);
        o.ButtonOk->click();
    });
    EXPECT_TRUE(visibleFlag(w.PPOnline));
    EXPECT_TRUE(w.CBOnlineZuschlag->checked());
    // Now 130 s have passed, so a third step of 60 s has begun: 3 times 10 Pf are 0,30, although
    // the service was switched off during the second.
    sekunden(60);
    // Compared through Real48, because 0.3 rounded to 48 bits is not the same number as the double
    // 0.3.
    EXPECT_EQ(static_cast<double>(OnlineZuschlag), static_cast<double>(Real48(0.3L)));
    starten(); // stop
    EXPECT_FALSE(visibleFlag(w.PPOnline));
    EXPECT_FALSE(w.MOnlineZuschlag->isVisible());
    EXPECT_FALSE(w.CBOnlineZuschlag->checked());
    EXPECT_EQ(summe(3), "0,30"); // the surcharge stayed in the call
}

TEST_F(OptionenTarife, CityPageShowsThePanelsAndTheInactiveColourOnApply)
{
    TFMain &w = hauptfenster();
    optionen([&](TFOptionen &o) {
        EXPECT_FALSE(o.ButtonCWColAktiv->isEnabled());
        EXPECT_TRUE(o.ButtonCWColInaktiv->isEnabled());
        EXPECT_FALSE(o.ButtonReset->isEnabled());
        EXPECT_FALSE(o.CBEndeHinweis->isEnabled());
        EXPECT_FALSE(o.SpinRechDatum->isEnabled());
        o.ROptionen->setPageIndex(TFOptionen::CityTarife);
        o.CBNutzeCW->setChecked(true);
        EXPECT_TRUE(o.ButtonCWColAktiv->isEnabled());
        o.CBNutzeCP->setChecked(true);
        EXPECT_TRUE(o.ButtonReset->isEnabled());
        EXPECT_TRUE(o.CBEndeHinweis->isEnabled());
        EXPECT_FALSE(o.SpinRechDatum->isEnabled()); // the reminder is off
        // Without a colour the dialog counts as cancelled, so the active colour stays at clMaroon,
        // as the main window shows after OK.
        farbdialog(std::nullopt);
        o.ButtonCWColAktiv->click();
        // farbStart is the colour the dialog was opened with; it must be the one now in use.
        EXPECT_EQ(farbStart, clMaroon);
        farbdialog(clTeal);
        o.ButtonCWColInaktiv->click();
        EXPECT_EQ(farbStart, 0x5F5F5F);
        EXPECT_FALSE(visibleFlag(w.PPCityWeekend)); // waits for the apply
        o.ButtonOk->click();
    });
    EXPECT_TRUE(visibleFlag(w.PPCityWeekend));
    EXPECT_TRUE(visibleFlag(w.PPCityPlus));
    EXPECT_TRUE(visibleFlag(w.PPCityPlusTOnline));
    EXPECT_TRUE(w.PopUpCityPlus->isVisible());
    // The weekend panel takes the active colour, while the others checked here are inactive and
    // take the new teal.
    EXPECT_EQ(fontColorOf(w.PPCityWeekend), clMaroon);
    EXPECT_EQ(fontColorOf(w.PAbdeckungCityWeekend), clTeal);
    EXPECT_EQ(fontColorOf(w.PPCityPlus), clTeal);
    EXPECT_EQ(fontColorOf(w.PPCityPlusTOnline), clTeal);

    // CityPlus given up: the panels go and the box is unchecked.
    w.CBCityPlus->setChecked(true);
    optionen([&](TFOptionen &o) {
        o.ROptionen->setPageIndex(TFOptionen::CityTarife);
        o.CBNutzeCP->setChecked(false);
        EXPECT_FALSE(o.CBEndeHinweis->isEnabled());
        EXPECT_FALSE(o.CBAbzugFrage->isEnabled());
        EXPECT_FALSE(o.CBAuchBudgetNull->isEnabled());
        o.ButtonOk->click();
    });
    EXPECT_FALSE(visibleFlag(w.PPCityPlus));
    EXPECT_FALSE(w.CBCityPlus->checked());
    ASSERT_TRUE(closeWindow());
    // The first Ja is CityWeekend, still in use, and the Nein after it CityPlus, given up. 128 and
    // 8421376 are clMaroon and clTeal as decimal numbers.
    EXPECT_NE(iniText().find("CityTarife=Ja,Nein,Nein,Nein,128,8421376,400,21,Nein,3,Nein,"), std::string::npos)
        << iniText();
}

TEST_F(OptionenTarife, BudgetCorrectionTakesTypedValuesWithinItsWidth)
{
    hauptfenster();
    CityPlusNutzung = true;
    // The rows run in this order on the same budget: the last one expects 1 because the row before
    // has left it there.
    struct Row {
        const char *name, *typed;
        int budget;
    } rows[] = {
        {"above_the_spin_edit", "1500", 1500},
        {"beyond_16_bits", "40000", 32767},
        {"below_one", "0", 1},
        {"letters_keep_the_budget", "", 1},
    };
    optionen([&](TFOptionen &o) {
        o.ROptionen->setPageIndex(TFOptionen::CityTarife);
        for (const Row &r : rows) {
            SCOPED_TRACE(r.name);
            const std::int16_t vorher = CityPlusBudget;
            o.ButtonBudgetAendern->click();
            EXPECT_TRUE(visibleFlag(o.SpinEditBudget));
            EXPECT_FALSE(visibleFlag(o.ButtonBudgetAendern));
            EXPECT_EQ(o.SpinEditBudget->text(), QString::number(vorher));
            tippen(o.SpinEditBudget, r.typed);
            // Typing does not move the focus, so the handler for leaving the field is called
            // directly. It takes the value, updates the label and brings the button back.
            o.SpinEditBudgetExit(o.SpinEditBudget);
            EXPECT_EQ(CityPlusBudget, r.budget);
            EXPECT_EQ(o.LBudget->caption(), QString::number(r.budget));
            EXPECT_FALSE(visibleFlag(o.SpinEditBudget));
            EXPECT_TRUE(visibleFlag(o.ButtonBudgetAendern));
        }
        o.ButtonReset->click();
        EXPECT_EQ(CityPlusBudget, 400); // at once
        EXPECT_EQ(o.LBudget->caption().toStdString(), "400");
        o.ButtonAbbruch->click();
    });
    // The reset has worked on the budget itself, so Cancel leaves it at 400.
    EXPECT_EQ(CityPlusBudget, 400);
}

TEST_F(OptionenTarife, OkByTheDefaultKeyTakesABudgetBeingCorrected)
{
    // Enter in the spin edit presses OK without the focus leaving it.
    hauptfenster();
    CityPlusNutzung = true;
    optionen([&](TFOptionen &o) {
        o.ROptionen->setPageIndex(TFOptionen::CityTarife);
        o.ButtonBudgetAendern->click();
        tippen(o.SpinEditBudget, "777");
        // The exit handler is not called before this click, so OK itself has to take over the 777
        // still standing in the field.
        o.ButtonOk->click();
    });
    EXPECT_EQ(CityPlusBudget, 777);
}

// The note belongs to arriving at 401, from below or from above: 400 to 401 shows it, 402 does
// not, and going back to 401 shows it again, which makes two.
TEST_F(OptionenTarife, SpinningTheBudgetTo401ShowsTheNoteEachTime)
{
    hauptfenster();
    CityPlusNutzung = true;
    optionen([&](TFOptionen &o) {
        o.ButtonBudgetAendern->click();
        o.SpinEditBudget->upClick();
        // An ASSERT, since last() needs a recorded message.
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString(),
                  "Das Budget für CityPlus beträgt 400 Einheiten.\rSie können aber ein höheres Budget einstellen.");
        EXPECT_EQ(dialogs.last().pos, QPoint(o.Left(), o.Top() + o.Height() / 2));
        EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_ICONEXCLAMATION});
        o.SpinEditBudget->upClick(); // 402
        o.SpinEditBudget->downClick(); // 401 again
        EXPECT_EQ(dialogs.count(), 2);
        o.ButtonAbbruch->click();
    });
}

// These fields write to the settings while they are edited, so the checks read the variables
// without any OK or Apply.
TEST_F(OptionenTarife, BillingSettingsAreTakenAtOnceWithinTheirLimits)
{
    hauptfenster();
    CityPlusNutzung = true;
    AbrechnungsHinweis = true;
    optionen([&](TFOptionen &o) {
        EXPECT_TRUE(o.CBEndeHinweis->checked());
        EXPECT_TRUE(o.SpinRechDatum->isEnabled());
        tippen(o.SpinRechDatum, "45");
        // 45 is brought down to 31, the last possible day of a month; the empty entry that follows
        // changes nothing.
        EXPECT_EQ(AbrechnungsTag, 31);
        tippen(o.SpinRechDatum, "");
        EXPECT_EQ(AbrechnungsTag, 31);
        tippen(o.SpinTageVorher, "5");
        EXPECT_EQ(TageVorAbrechnung, 5);
        o.CBAbzugFrage->setChecked(true);
        o.CBAuchBudgetNull->setChecked(true);
        // Switching the reminder off disables the fields that depend on it but does not clear
        // them: HinweisAuchOhneBudget is still true at the end.
        o.CBEndeHinweis->setChecked(false);
        EXPECT_FALSE(o.SpinTageVorher->isEnabled());
        EXPECT_FALSE(o.CBAuchBudgetNull->isEnabled());
        EXPECT_FALSE(o.ButtonUebernahme->isEnabled()); // none of them enables Apply
        o.ButtonAbbruch->click();
    });
    // Cancel comes too late for these settings, as they were taken when the boxes changed.
    EXPECT_TRUE(AbzugNachfragen);
    EXPECT_TRUE(HinweisAuchOhneBudget);
    EXPECT_FALSE(AbrechnungsHinweis);
}

} // namespace
} // namespace qb::testing
