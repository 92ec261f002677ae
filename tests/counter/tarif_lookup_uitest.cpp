// The tariff in force as the main window shows it: summary line, period text,
// unit length and remaining time for the day and hour rules of every family,
// the City special tariffs and the date line.
#include <functional>
#include "zaehlerfixture.h"

namespace qb::testing {
namespace {

using Lookup = ZaehlerTest;

// One case: clock, settings and the user's choice go in, the three texts the window then shows
// come out. The choice is a function because each tariff family is reached through different
// controls or globals.
struct Fall {
    const char *name;
    TDateTime wann;
    // Hours ahead of UTC: the rows in January, March and December use 1, those in May, June and
    // September 2.
    double utcOffset;
    const char *einstellungen; // further lines of the settings file
    std::function<void(TFMain &)> waehlen; // the user's choice, ending in its lookup
    const char *info;
    const char *tarifzeit;
    // The minutes are rounded to two decimals, so 7.5 s, which are 0.125 minutes, read 0,13.
    const char *laenge;
};

// Picks a zone and runs the lookup. For City, zone 0, the second argument is false, and the
// remaining-time panel then keeps its old text, as RemainingTimeShowsTheUnitLengthWhileStopped
// checks.
void national(TFMain &w, int zone)
{
    w.RGZoneNational->setItemIndex(zone);
    w.TarifBestimmen(false, zone != 0);
}

// Without a group just the tab is changed and no lookup is called here; the T-Online rows
// therefore rely on the tab change to bring it about. With a group the item must be set first,
// because the lookup that follows reads it.
void reiter(TFMain &w, int tab, TRadioGroup *gruppe = nullptr, int item = 0)
{
    w.TabSet->setTabIndex(tab);
    if (gruppe) {
        gruppe->setItemIndex(item);
        w.TarifBestimmen(false, true);
    }
}

// The values are told apart by position. The seventh, 400, is the CityPlus budget;
// AnEmptyBudgetOffersNoCityPlus puts 0 there.
const char *const MitCityTarifen = "[Optionen]\nCityTarife=Ja,Ja,Nein,Nein,128,6250335,400,21,Nein,3,Nein,\n";

// Runs the rules through the real window instead of calling the rule functions, so the link from
// controls and settings to the lookup is tested as well.
TEST_F(Lookup, DayAndHourRulesOfEveryFamily)
{
    // The length alone does not always show which column was used. Friday and Sunday at 21:30 both
    // give 30 s for Fern, and it is the period, 21-5 against 21-2 Uhr, that separates them. On 30
    // December the period is again 21-2 Uhr, but with 36 s.
    const Fall faelle[] = {
        {"friday_2130_fern_takes_the_weekend_column", am(1997, 3, 7, 21, 30), 1, "",
         [](TFMain &w) { national(w, 3); }, "Fern - Mondscheintarif: 21-5 Uhr - 30 Sek.",
         "Mondscheintarif: 21-5 Uhr", "30 Sekunden = 0,5 Minuten"},
        {"sunday_2130_fern_takes_the_workday_column", am(1997, 3, 9, 21, 30), 1, "",
         [](TFMain &w) { national(w, 3); }, "Fern - Mondscheintarif: 21-2 Uhr - 30 Sek.",
         "Mondscheintarif: 21-2 Uhr", "30 Sekunden = 0,5 Minuten"},
        {"saturday_28_december_takes_the_holiday_column", am(1996, 12, 28, 10, 0), 1, "",
         [](TFMain &w) { national(w, 2); }, "Region 200 - Freizeittarif: 5-21 Uhr - 36 Sek.",
         "Freizeittarif: 5-21 Uhr", "36 Sekunden = 0,6 Minuten"},
        {"monday_30_december_2130_keeps_the_december_column", am(1996, 12, 30, 21, 30), 1, "",
         [](TFMain &w) { national(w, 3); }, "Fern - Mondscheintarif: 21-2 Uhr - 36 Sek.",
         "Mondscheintarif: 21-2 Uhr", "36 Sekunden = 0,6 Minuten"},
        {"monday_30_december_10_region50", am(1996, 12, 30, 10, 0), 1, "",
         [](TFMain &w) { national(w, 1); }, "Region 50 - Vormittagstarif: 9-12 Uhr - 36 Sek.",
         "Vormittagstarif: 9-12 Uhr", "36 Sekunden = 0,6 Minuten"},
        {"tonline_saturday_28_december_weekend_column", am(1996, 12, 28, 10, 0), 1, "",
         [](TFMain &w) { reiter(w, 5); }, "T-Online - Freizeittarif: 5-21 Uhr - 150 Sek.",
         "Freizeittarif: 5-21 Uhr", "150 Sekunden = 2,5 Minuten"},
        {"mobile_d2_workday", am(1997, 9, 10, 10, 0), 2, "",
         [](TFMain &w) { reiter(w, 1, w.RGZoneMobil, 1); }, "D2 - Vormittagstarif: 9-18 Uhr - 5,4 Sek.",
         "Vormittagstarif: 9-18 Uhr", "5,4 Sekunden = 0,09 Minuten"},
        {"mobile_eplus_sunday", am(1997, 9, 14, 10, 0), 2, "",
         [](TFMain &w) { reiter(w, 1, w.RGZoneMobil, 2); }, "E-Plus - Mondscheintarif: 24 h - 12,8 Sek.",
         "Mondscheintarif: 24 h", "12,8 Sekunden = 0,21 Minuten"},
        {"service_01907", am(1997, 9, 10, 10, 0), 2, "",
         [](TFMain &w) { reiter(w, 4, w.RGZone0190, 6); }, "01907 - Tarif gilt zu jeder Zeit - 3 Sek.",
         "Tarif gilt zu jeder Zeit", "3 Sekunden = 0,05 Minuten"},
        {"europe_holiday_on_a_wednesday_is_a_workday", am(1996, 5, 1, 10, 0), 2, "",
         [](TFMain &w) { reiter(w, 6, w.RGZoneEuro, 0); }, "Euro 1 - Standardtarif: 8-18 Uhr - 7,5 Sek.",
         "Standardtarif: 8-18 Uhr", "7,5 Sekunden = 0,13 Minuten"},
        {"europe_new_year_is_weekend", am(1997, 1, 1, 10, 0), 1, "",
         [](TFMain &w) { reiter(w, 6, w.RGZoneEuro, 0); }, "Euro 1 - Spartarif: 24 h - 9 Sek.",
         "Spartarif: 24 h", "9 Sekunden = 0,15 Minuten"},
        {"europe_saturday_is_weekend", am(1997, 3, 8, 10, 0), 1, "",
         [](TFMain &w) { reiter(w, 6, w.RGZoneEuro, 2); }, "Euro City - Spartarif: 24 h - 9 Sek.",
         "Spartarif: 24 h", "9 Sekunden = 0,15 Minuten"},
        {"europe_euro1_bis_20_uhr_at_19", am(1997, 9, 10, 19, 0), 2, "",
         [](TFMain &w) {
             // Ticked before the tab and zone are chosen, so that the lookup at the end of reiter
             // already finds it set. At 19 h the table's 8-18 period is over, and the box extends
             // it to 20 h.
             w.KBis20Uhr->setChecked(true);
             reiter(w, 6, w.RGZoneEuro, 0);
         },
         "Euro 1 - Standardtarif - 20 Uhr - 7,5 Sek.", "Standardtarif - 20 Uhr",
         "7,5 Sekunden = 0,13 Minuten"},
        {"europe_euro2_bis_20_uhr_at_19_keeps_the_table", am(1997, 9, 10, 19, 0), 2, "",
         [](TFMain &w) {
             // The same box and hour with Euro 2, whose standard period covers 24 h: there is
             // nothing to extend, and the text must not mention 20 Uhr.
             w.KBis20Uhr->setChecked(true);
             reiter(w, 6, w.RGZoneEuro, 1);
         },
         "Euro 2 - Standardtarif: 24 h - 5,63 Sek.", "Standardtarif: 24 h",
         "5,63 Sekunden = 0,09 Minuten"},
        {"world_saturday_in_june_is_a_workday", am(1997, 6, 7, 15, 0), 2, "",
         [](TFMain &w) { reiter(w, 7, w.RGZoneWelt, 0); }, "Welt 1 - Standardtarif: 14-3 Uhr - 5 Sek.",
         "Standardtarif: 14-3 Uhr", "5 Sekunden = 0,08 Minuten"},
        {"world_new_years_eve_is_weekend", am(1997, 12, 31, 15, 0), 1, "",
         [](TFMain &w) { reiter(w, 7, w.RGZoneWelt, 0); }, "Welt 1 - Spartarif: 24 h - 5,46 Sek.",
         "Spartarif: 24 h", "5,46 Sekunden = 0,09 Minuten"},
        {"komfortauskunft", am(1997, 9, 10, 10, 0), 2, "",
         [](TFMain &w) {
             // This tariff is chosen through the global Tarifart instead of a control, so the
             // lookup has to be called explicitly.
             Tarifart = 9;
             w.TarifBestimmen(false, true);
         },
         "Telekomdienst - Komfortauskunft - 3,75 Sek.", "Komfortauskunft",
         "3,75 Sekunden = 0,06 Minuten"},
        {"personal_tariff_2", am(1997, 9, 10, 10, 0), 2,
         "[Mein Tarif]\nMein Tarif= 0.00000000000000E+0000, 6.00000000000000E+0001,\n"
         "Mein Tarif 2=Mein &Handy\n",
         [](TFMain &w) {
             // Both globals must be set before the lookup, which takes the family from one and the
             // personal tariff's number from the other. The 60 of the settings line becomes the
             // unit length, and the & in the name does not appear in the texts.
             Tarifart = 8;
             MeinTarifNr = 2;
             w.TarifBestimmen(false, true);
         },
         "Persönlicher Tarif - Mein Handy - 60 Sek.", "Mein Handy", "60 Sekunden = 1 Minuten"},
        {"sunday_10_cityweekend", am(1997, 3, 9, 10, 0), 1, MitCityTarifen,
         [](TFMain &w) { national(w, 0); }, "CityWeekend: 5-21 Uhr - 240 Sek.",
         "CityWeekend: 5-21 Uhr", "240 Sekunden = 4 Minuten"},
        {"sunday_10_cityweekend_not_for_region50", am(1997, 3, 9, 10, 0), 1, MitCityTarifen,
         [](TFMain &w) { national(w, 1); }, "Region 50 - Freizeittarif: 5-21 Uhr - 45 Sek.",
         "Freizeittarif: 5-21 Uhr", "45 Sekunden = 0,75 Minuten"},
        {"tonline_sunday_10_cityweekend_whatever_the_zone", am(1997, 3, 9, 10, 0), 1, MitCityTarifen,
         [](TFMain &w) {
             // Fern is left selected on purpose. National calls get CityWeekend in the City zone
             // but not in Region 50, while T-Online gets it whatever zone is set.
             w.RGZoneNational->setItemIndex(3);
             reiter(w, 5);
         },
         "T-Online - CityWeekend: 5-21 Uhr - 240 Sek.", "CityWeekend: 5-21 Uhr",
         "240 Sekunden = 4 Minuten"},
        {"workday_10_cityplus", am(1997, 9, 10, 10, 0), 2, MitCityTarifen,
         [](TFMain &w) { w.CBCityPlus->setChecked(true); }, "CityPlus: 5-21 Uhr - 90 Sek. zu 6 Pf",
         "CityPlus: 5-21 Uhr", "90 Sekunden = 1,5 Minuten"},
        {"tonline_workday_10_cityplus", am(1997, 9, 10, 10, 0), 2, MitCityTarifen,
         [](TFMain &w) {
             reiter(w, 5);
             // No lookup is called after this, so ticking the box must start it; otherwise the
             // texts would still be those of the plain tariff.
             w.CBCityPlusTOnline->setChecked(true);
         },
         "T-Online - CityPlus: 5-21 Uhr - 90 Sek. zu 6 Pf", "CityPlus: 5-21 Uhr",
         "90 Sekunden = 1,5 Minuten"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        resetFhaupt();
        // Clock and settings come before open(), because the window already looks up a tariff as
        // it opens.
        uhrStellen(f.wann, f.utcOffset);
        einstellungenSchreiben(f.einstellungen);
        TFMain &w = open();
        f.waehlen(w);
        EXPECT_EQ(text(w.PInfo), f.info);
        EXPECT_EQ(text(w.LTarifbezeichnung), f.tarifzeit);
        EXPECT_EQ(text(w.LEinheitenlaenge), f.laenge);
        // The gauge counts hundredths of a second, 540 for a unit of 5,4 s. Round is needed
        // because lengths such as 5.63 are not exact in binary, and cutting off the product could
        // lose one.
        EXPECT_EQ(w.Gauge1->maxValue(), Round(Einheitenlaenge * 100));
        EXPECT_EQ(dialogs.count(), 0);
        EXPECT_FALSE(TarifSperre);
        // Closes the window of this row so that the next one opens under its own clock and
        // settings. The reference w must not be used after this.
        window.reset();
    }
}

// While no call runs, the panel shows the full unit length, in the time format chosen in the menu.
// It is renewed by a lookup, not by the tick.
TEST_F(Lookup, RemainingTimeShowsTheUnitLengthWhileStopped)
{
    TFMain &w = open();
    EXPECT_EQ(text(w.PRestzeit), "00:01:30");
    national(w, 3);
    EXPECT_EQ(text(w.PRestzeit), "00:00:12");
    // City chosen in the zone group keeps the panel as it is.
    national(w, 0);
    EXPECT_EQ(text(w.PRestzeit), "00:00:12");
    // The two menu items stand for the two formats, so one is cleared as the other is set. The new
    // format appears with the lookup below, which also brings in the 90 s of City that the panel
    // had not taken over before.
    w.PopUp000400->setChecked(false);
    w.PopUp240Sek->setChecked(true);
    w.TarifBestimmen(false, true);
    EXPECT_EQ(text(w.PRestzeit), "90,00 Sek.");
    // The tick does not touch it while stopped.
    national(w, 2);
    // A panel that counted down would have left 13 after these ticks.
    sekunden(2);
    EXPECT_EQ(text(w.PRestzeit), "13,00 Sek.");
}

// One window is taken across three tariff limits. Each time the clock is set two seconds before
// the limit, so the change has to come from the tick and not from opening the window or from a
// user's choice.
TEST_F(Lookup, CityTariffsSwitchByHour)
{
    // Friday 20:59:58 with CityPlus checked; Saturday 04:59:58 and 20:59:58
    // with CityWeekend in use.
    uhrStellen(am(1997, 3, 7, 20, 59) + EncodeTime(0, 0, 58, 0));
    einstellungenSchreiben(MitCityTarifen);
    TFMain &w = open();
    w.CBCityPlus->setChecked(true);
    // ASSERT, because the checks after 21 h mean nothing unless CityPlus was in force before.
    ASSERT_EQ(text(w.PInfo), "CityPlus: 5-21 Uhr - 90 Sek. zu 6 Pf");
    EXPECT_TRUE(w.PopUpCityPlus->isEnabled());
    sekunden(3); // the first lookup at 21 h
    // The boxes must be unticked as well as hidden: a tick left behind would keep CityPlus chosen
    // with no control in sight to undo it.
    EXPECT_FALSE(w.CBCityPlus->checked());
    EXPECT_FALSE(w.CBCityPlusTOnline->checked());
    EXPECT_FALSE(visibleFlag(w.CBCityPlus));
    EXPECT_FALSE(w.PopUpCityPlus->isEnabled());
    EXPECT_EQ(text(w.PInfo), "City - Mondscheintarif: 21-5 Uhr - 240 Sek.");

    // Moves the open window on to Saturday morning, with the state the Friday evening left in it.
    clock.clock.set(am(1997, 3, 8, 4, 59) + EncodeTime(0, 0, 58, 0), 1.0);
    // Reaches 04:59:59, the last second of the night; the two ticks below then pass 5 h.
    sekunden(1);
    EXPECT_TRUE(visibleFlag(w.PAbdeckungCityWeekend)); // at night CityWeekend is covered
    sekunden(2);
    EXPECT_FALSE(visibleFlag(w.PAbdeckungCityWeekend));
    // CityPlus hours have begun as well, but CityWeekend is in use and takes their place, so the
    // box stays hidden.
    EXPECT_FALSE(visibleFlag(w.CBCityPlus));
    EXPECT_EQ(text(w.PInfo), "CityWeekend: 5-21 Uhr - 240 Sek.");
    EXPECT_EQ(text(w.LTarifbezeichnung), "CityWeekend: 5-21 Uhr");

    clock.clock.set(am(1997, 3, 8, 20, 59) + EncodeTime(0, 0, 58, 0), 1.0);
    // Passes 21 h on Saturday. CityWeekend ends there, and the summary returns to the ordinary
    // City night tariff.
    sekunden(3);
    EXPECT_TRUE(visibleFlag(w.PAbdeckungCityWeekend));
    EXPECT_EQ(text(w.PInfo), "City - Mondscheintarif: 21-5 Uhr - 240 Sek.");
    EXPECT_EQ(text(w.LTarifbezeichnung), "Mondscheintarif: 21-5 Uhr");
}

TEST_F(Lookup, AnEmptyBudgetOffersNoCityPlus)
{
    // The seventh value, the budget, is 0 here. Wednesday at 10 h would otherwise allow CityPlus,
    // so the hour cannot be what hides the boxes.
    einstellungenSchreiben("[Optionen]\nCityTarife=Nein,Ja,Nein,Nein,128,6250335,0,21,Nein,3,Nein,\n");
    TFMain &w = open(); // Wednesday 10 h: CityPlus hours
    EXPECT_FALSE(visibleFlag(w.CBCityPlus));
    EXPECT_FALSE(visibleFlag(w.CBCityPlusTOnline));
    EXPECT_FALSE(w.CBCityPlus->checked());
    EXPECT_FALSE(w.PopUpCityPlus->isEnabled());
    // An empty budget is still displayed, as 0.
    EXPECT_EQ(text(w.PPCityPlus), "CityPlus=0");
    // Plain City has the same 90 s as CityPlus at this hour; the missing "zu 6 Pf" and the period
    // 9-18 Uhr show that the normal price applies.
    EXPECT_EQ(text(w.PInfo), "City - Vormittagstarif: 9-18 Uhr - 90 Sek.");
}

// Sundays and holidays share one font, and a holiday's name is added in brackets. 29 December
// counts as weekend in the Europe and world tables, yet the date line treats it as a workday.
TEST_F(Lookup, DateLineWithHolidaysAndItsFont)
{
    const struct {
        const char *name;
        TDateTime wann;
        const char *datum;
        bool sonntagsschrift;
    } rows[] = {
        {"workday", am(1997, 9, 10, 10, 0), "Mittwoch, 10. September 1997", false},
        {"sunday", am(1997, 9, 14, 10, 0), "Sonntag, 14. September 1997", true},
        {"easter_monday", am(1997, 3, 31, 10, 0), "Montag, 31. März 1997 (Ostermontag)", true},
        {"december_workday", am(1997, 12, 29, 10, 0), "Montag, 29. Dezember 1997", false},
    };
    TFMain &w = open();
    // Two different colours make the font in use recognisable. They are set before the first
    // DatumZeitAnzeigen of the loop, which chooses between them.
    w.DatumSchriftSonntag.setColor(clRed);
    w.DatumSchriftWerktag.setColor(clNavy);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // The window stays open through all rows, so the workday after Easter Monday also checks
        // that the font changes back.
        clock.clock.set(r.wann, 1.0);
        w.DatumZeitAnzeigen();
        EXPECT_EQ(text(w.LDatum), r.datum);
        EXPECT_EQ(fontColorOf(w.LDatum), r.sonntagsschrift ? clRed : clNavy);
        // No tick runs in this loop, so DatumZeitAnzeigen itself has to write the time along with
        // the date.
        EXPECT_EQ(text(w.LTime), "10:00:00");
    }
}

} // namespace
} // namespace qb::testing
