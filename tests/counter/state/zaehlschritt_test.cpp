// The counting step of a tick without a window: units and costs by tariff,
// band changes, the CityPlus budget, the online-service and T-Online
// surcharges, and the errors that stop a call.
#include <gtest/gtest.h>

#include "counter/state/zaehlschritt.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"

#include <vector>

using namespace qb;

namespace {

// The call starts on a Wednesday at 10:00 UTC; the count runs one second
// ahead, as the start button sets it.
const TDateTime Beginn = EncodeDate(1997, 9, 10) + EncodeTime(10, 0, 0, 0);
TDateTime sek(long long s) { return s / 86400.0L; }

Zaehlstand anruf(std::int16_t budget = 400)
{
    Zaehlstand s;
    s.startzeit = Beginn - sek(1);
    s.einheiten = 1;
    s.einheitenpreis = 0.12L;
    s.gesamtkosten = 0.12L;
    s.cityPlusBudget = budget;
    return s;
}

Zaehleingabe tarif(long double laenge, int tarifart = 0)
{
    Zaehleingabe e;
    e.einheitenlaenge = laenge;
    e.tarifart = tarifart;
    e.balkenMaximum = static_cast<int>(laenge * 100);
    e.warnBetrag = 1000;
    return e;
}

// The tick `sekunden` after the start.
Zaehlanzeige tick(Zaehlstand &s, Zaehleingabe e, long long sekunden)
{
    e.jetztUtc = Beginn + sek(sekunden);
    Zaehlanzeige a;
    Zaehlschritt(s, e, a);
    return a;
}

TEST(Zaehlschritt, UnitsAndCostsByTariff)
{
    auto online = [](Zaehleingabe e) {
        e.onlineZuschlag = true;
        return e;
    };
    auto cityPlus = [](Zaehleingabe e) {
        e.cityPlus = true;
        return e;
    };
    struct Row {
        const char *name;
        Zaehleingabe e;
        long long sekunden;
        const char *dauer, *einheiten, *summe;
    } rows[] = {
        {"city_first_tick_one_unit", tarif(90), 1, "00:00:02", "1", "0,12 DM"},
        {"city_90s_still_one_unit", tarif(90), 89, "00:01:30", "1", "0,12 DM"},
        {"city_91s_second_unit", tarif(90), 90, "00:01:31", "2", "0,24 DM"},
        {"no_time_units_one_unit_per_call", tarif(0), 500, "00:08:21", "1", "0,12 DM"},
        {"0137_connection_costs_a_unit", tarif(20, 2), 1, "00:00:02", "2", "0,24 DM"},
        {"exact_multiple_of_5_63s_is_100_units", tarif(Real48(5.63L), 6), 562, "00:09:23", "100",
         "12,00 DM"},
        {"online_exact_step", online(tarif(90)), 59, "00:01:00", "1", "0,22 DM"},
        {"online_begun_step_costs_whole", online(tarif(90)), 60, "00:01:01", "1", "0,32 DM"},
        {"online_only_on_national_calls", online(tarif(60, 1)), 60, "00:01:01", "2", "0,24 DM"},
        {"cityplus_6_pf_budget_left", cityPlus(tarif(90)), 90, "00:01:31", "2 (398)", "0,12 DM"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Zaehlstand s = anruf();
        const Zaehlanzeige a = tick(s, r.e, r.sekunden);
        EXPECT_EQ(a.dauer, r.dauer);
        EXPECT_EQ(a.einheiten, r.einheiten);
        EXPECT_EQ(a.summe, r.summe);
        EXPECT_EQ(a.restzeit.has_value(), r.e.einheitenlaenge > 0);
        EXPECT_EQ(a.balken.has_value(), r.e.einheitenlaenge > 0);
        EXPECT_EQ(a.budgetRest.has_value(), r.e.cityPlus);
        EXPECT_FALSE(s.tarifGewechselt);
    }
}

TEST(Zaehlschritt, RemainingTimeGaugeTitleAndWarningOfATick)
{
    Zaehlstand s = anruf();
    Zaehleingabe e = tarif(90);
    e.titelFormat = 3;
    e.warnBetrag = 0.2L;
    Zaehlanzeige a = tick(s, e, 45);
    // The remaining time runs one tick behind: it still starts from 0 s.
    EXPECT_EQ(*a.restzeit, "00:01:29");
    EXPECT_EQ(a.balken->fortschritt, 4600); // 46 of 90 s, in hundredths
    EXPECT_EQ(a.balken->farbe, 2);
    EXPECT_EQ(*a.titel, "0,12 DM - 00:00:46 - 1 Einh.");
    EXPECT_FALSE(a.warnung);

    e.restzeitStunden = false;
    a = tick(s, e, 90);
    EXPECT_EQ(*a.restzeit, "43,00 Sek.");
    EXPECT_EQ(a.balken->fortschritt, 100); // the second unit has begun
    EXPECT_EQ(a.balken->farbe, 0);
    EXPECT_TRUE(a.warnung); // 0,24 DM passes 0,20 DM

    e.titelFormat = 6; // no layout of that number: the title stays
    EXPECT_FALSE(tick(s, e, 91).titel.has_value());
}

TEST(Zaehlschritt, ABandChangeBooksTheOldBandAndStartsTheNewOneWhereTheTickLeftIt)
{
    Zaehlstand s = anruf();
    tick(s, tarif(90), 100); // 101 s: 2 units
    BandWechsel(s, 0.12L);
    EXPECT_TRUE(s.tarifGewechselt);
    EXPECT_EQ(s.einheitenVorher, 2);
    EXPECT_NEAR(s.kostenVorher, 0.24L, 1e-12);

    // The new band at 240 s per unit counts from its own first second.
    Zaehlanzeige a = tick(s, tarif(240), 101);
    EXPECT_EQ(s.einheiten, 1);
    EXPECT_EQ(a.einheiten, "3");
    EXPECT_EQ(a.summe, "0,36 DM");
    a = tick(s, tarif(240), 340); // 240 s into the band: still its first unit
    EXPECT_EQ(a.einheiten, "3");
    a = tick(s, tarif(240), 341);
    EXPECT_EQ(a.einheiten, "4");
    EXPECT_EQ(a.summe, "0,48 DM");

    // A second change books the second band at its own price.
    BandWechsel(s, 0.06L);
    EXPECT_EQ(s.einheitenVorher, 4);
    EXPECT_NEAR(s.kostenVorher, 0.36L, 1e-12);
}

TEST(Zaehlschritt, TheCityPlusBudgetRunsOutInTheTickWhoseUnitNoLongerFits)
{
    Zaehleingabe e = tarif(90);
    e.cityPlus = true;
    Zaehlstand s = anruf(2);
    s.cityPlusAktiv = true;
    s.einheitenpreis = 0.06L;

    Zaehlanzeige a = tick(s, e, 90); // 91 s: 2 units, the budget just holds them
    EXPECT_EQ(*a.budgetRest, 0);
    EXPECT_EQ(a.einheiten, "2 (0)");
    EXPECT_EQ(s.cityPlusBudget, 2); // deducted at the stop, not by the tick

    s.cityPlusBudget = 1;
    a = tick(s, e, 91);
    EXPECT_EQ(*a.budgetRest, -1);
    // The unit that does not fit leaves the CityPlus band, which is booked at
    // the CityPlus price; the budget is empty and no longer in use.
    EXPECT_EQ(s.cityPlusBudget, 0);
    EXPECT_FALSE(s.cityPlusAktiv);
    EXPECT_TRUE(s.tarifGewechselt);
    EXPECT_EQ(s.einheiten, 1);
    EXPECT_EQ(s.einheitenVorher, 1);
    EXPECT_NEAR(s.kostenVorher, 0.06L, 1e-12);
    EXPECT_EQ(s.tarifBeginn, s.zeitImTarif);
    // Until the next tick the panel counts the booked unit twice and the
    // total is the one of the two CityPlus units, as the old counter showed.
    EXPECT_EQ(a.einheiten, "2");
    EXPECT_EQ(a.summe, "0,12 DM");

    // From the next tick on the normal City price applies.
    e.cityPlus = false;
    a = tick(s, e, 92);
    EXPECT_EQ(a.einheiten, "2");
    EXPECT_EQ(a.summe, "0,18 DM");
    EXPECT_FALSE(a.budgetRest.has_value());
}

// A call ticked every second up to `bis`; before each tick k of `wechsel`
// the lookup reports a band change to `laengen[i + 1]`, booking the old band
// at the price of the previous tick, as the main window's tick does.
struct Band {
    long double laenge;
    bool cityPlus;
};
struct Verlauf {
    std::vector<Band> baender;
    std::vector<long long> wechsel;
    long long bis;
};
Zaehlanzeige baender(Zaehlstand &s, const Verlauf &v, bool online = false)
{
    const std::vector<Band> &b = v.baender;
    Zaehlanzeige a;
    std::size_t band = 0;
    for (long long k = 1; k <= v.bis; ++k) {
        if (band < v.wechsel.size() && v.wechsel[band] == k) {
            BandWechsel(s, s.einheitenpreis);
            ++band;
        }
        Zaehleingabe e = tarif(b[band].laenge);
        e.cityPlus = b[band].cityPlus;
        e.onlineZuschlag = online;
        a = tick(s, e, k);
    }
    return a;
}

// Worked out by hand: each band counts every begun unit of its own seconds
// (the tick k counts k + 1 s of the call), an exact multiple being whole;
// a band change books the units the previous tick counted.
TEST(Zaehlschritt, BandChangesCarryUnitsAndCostsOver)
{
    struct Row {
        const char *name;
        Verlauf verlauf;
        bool online;
        Longint einheitenVorher;
        const char *kostenVorher, *einheiten, *summe;
    } rows[] = {
        // 150 s: 2 units of 90 s; 241 s into the 240-s band: 2 units.
        {"city_90_to_240_s", {{{90, false}, {240, false}}, {150}, 390}, false, 2, "0,24", "4", "0,48 DM"},
        // 240 s into the 240-s band is its first unit still.
        {"exact_multiple_in_the_new_band", {{{90, false}, {240, false}}, {150}, 389}, false, 2, "0,24", "3",
         "0,36 DM"},
        // 120 s at 60 s are 2 units, not 3; then 36 s at 12 s are 3.
        {"exact_multiple_booked_at_the_change", {{{60, false}, {12, false}}, {120}, 155}, false, 2, "0,24",
         "5", "0,60 DM"},
        // CityPlus until the change: 300 s are 4 units at 6 Pf; then 481 s at
        // 240 s are 3 units at 12 Pf.
        {"cityplus_band_booked_at_6_pf", {{{90, true}, {240, false}}, {300}, 780}, false, 4, "0,24", "7",
         "0,60 DM"},
        // 90 s: 1 unit; 120 s at 60 s: 2; 291 s at 240 s: 2.
        {"two_changes", {{{90, false}, {60, false}, {240, false}}, {90, 210}, 500}, false, 3, "0,36", "5",
         "0,60 DM"},
        // The online surcharge runs over the whole call: 201 s are 4 steps
        // of 60 s at 10 Pf; units 100 s at 90 s: 2, 101 s at 240 s: 1.
        {"online_over_the_whole_call", {{{90, false}, {240, false}}, {100}, 200}, true, 2, "0,24", "3",
         "0,76 DM"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Zaehlstand s = anruf();
        const Zaehlanzeige a = baender(s, r.verlauf, r.online);
        EXPECT_EQ(s.einheitenVorher, r.einheitenVorher);
        EXPECT_EQ(FormatFloat("0.00", s.kostenVorher), r.kostenVorher);
        EXPECT_EQ(a.einheiten, r.einheiten);
        EXPECT_EQ(a.summe, r.summe);
        EXPECT_TRUE(s.tarifGewechselt);
    }
}

// A CityPlus call on 90-s units against budgets of several sizes, worked out
// by hand: the budget holds `budget` units, i.e. 90 x budget s; the tick that
// counts one second more no longer fits, books the budget's units at 6 Pf and
// a new band begins; its first City unit of 90 s at 12 Pf follows at once.
TEST(Zaehlschritt, TheCityPlusBudgetLastsItsUnitsThenTheCityTariffFollows)
{
    struct Row {
        const char *name;
        std::int16_t budget;
        const char *volles, *vollSumme; // the last tick the budget holds
        const char *danach, *summeDanach; // the tick after the one that ran out
        const char *zweite;               // 91 s into the City band
    } rows[] = {
        {"budget_1", 1, "1 (0)", "0,06 DM", "2", "0,18 DM", "0,30 DM"},
        {"budget_3", 3, "3 (0)", "0,18 DM", "4", "0,30 DM", "0,42 DM"},
        {"budget_10", 10, "10 (0)", "0,60 DM", "11", "0,72 DM", "0,84 DM"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Zaehlstand s = anruf(r.budget);
        s.cityPlusAktiv = true;
        Zaehleingabe plus = tarif(90);
        plus.cityPlus = true;
        const long long voll = 90LL * r.budget - 1; // counts 90 x budget s
        Zaehlanzeige a;
        for (long long k = 1; k <= voll; ++k)
            a = tick(s, plus, k);
        EXPECT_EQ(a.einheiten, r.volles);
        EXPECT_EQ(a.summe, r.vollSumme);
        EXPECT_EQ(*a.budgetRest, 0);

        a = tick(s, plus, voll + 1);
        EXPECT_EQ(*a.budgetRest, -1);
        EXPECT_EQ(s.cityPlusBudget, 0);
        EXPECT_FALSE(s.cityPlusAktiv);
        EXPECT_EQ(s.einheitenVorher, r.budget);
        EXPECT_EQ(FormatFloat("0.00", s.kostenVorher) + " DM", r.vollSumme);

        a = tick(s, tarif(90), voll + 2);
        EXPECT_EQ(a.einheiten, r.danach);
        EXPECT_EQ(a.summe, r.summeDanach);
        EXPECT_FALSE(a.budgetRest.has_value());
        for (long long k = voll + 3; k <= voll + 92; ++k)
            a = tick(s, tarif(90), k);
        EXPECT_EQ(a.summe, r.zweite);
    }
}

// The warning shows from the tick whose total reaches the warning amount, also
// when the total is made of bands at different prices.
TEST(Zaehlschritt, TheWarningShowsAtTheWarningAmount)
{
    struct Row {
        const char *name;
        Verlauf verlauf; // up to the tick that begins the unit reaching the amount
        long double warnBetrag;
        const char *summe;
    } rows[] = {
        // The third unit of 12 s begins at 25 s.
        {"one_band", {{{12, false}}, {}, 24}, 0.36L, "0,36 DM"},
        // 13 CityPlus units (1170 s) at 0,78, then the 7th City unit of 90 s
        // begins 541 s into its band: 0,78 + 0,84.
        {"cityplus_then_city", {{{90, true}, {90, false}}, {1170}, 1170 + 540}, 1.62L, "1,62 DM"},
        // 15 CityPlus units, then the 6th City unit: 0,90 + 0,72.
        {"fifteen_then_six", {{{90, true}, {90, false}}, {1350}, 1350 + 450}, 1.62L, "1,62 DM"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Zaehlstand s = anruf();
        Verlauf bisher = r.verlauf;
        bisher.bis -= 2;
        baender(s, bisher);
        Zaehleingabe e = tarif(r.verlauf.baender.back().laenge);
        // As the options window stores a typed amount.
        e.warnBetrag = Real48(static_cast<double>(r.warnBetrag));
        Zaehlanzeige a = tick(s, e, r.verlauf.bis - 1);
        EXPECT_FALSE(a.warnung) << a.summe;
        a = tick(s, e, r.verlauf.bis);
        EXPECT_EQ(a.summe, r.summe);
        EXPECT_TRUE(a.warnung);
    }
}

// The remaining time of units that are no whole number of hundredths in
// binary (2,6 s, 5,63 s): after whole units it starts from the full unit
// again, as it does at the start of the call.
TEST(Zaehlschritt, RemainingTimeStaysInStepWithTheUnits)
{
    struct Row {
        const char *name;
        long double laenge;
        long long sekunden; // band seconds at the previous tick
        const char *restzeit;
    } rows[] = {
        {"2_6_s_after_10_units", 2.6L, 26, "1,60 Sek."},
        {"2_6_s_after_100_units", 2.6L, 260, "1,60 Sek."},
        {"5_63_s_after_100_units", 5.63L, 563, "4,63 Sek."},
        {"5_46_s_after_100_units_and_a_second", 5.46L, 547, "3,46 Sek."},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Zaehlstand s = anruf();
        s.sekundenImTarif = static_cast<Longint>(r.sekunden);
        Zaehleingabe e = tarif(Real48(r.laenge), 7);
        e.restzeitStunden = false;
        EXPECT_EQ(*tick(s, e, r.sekunden).restzeit, r.restzeit);
    }
}

TEST(Zaehlschritt, TOnlineMinutesAddTheSurchargeInForceWhenEachBegan)
{
    Zaehleingabe e = tarif(90, 5);
    Zaehlstand s = anruf();
    TOnlineMinute(s, 6); // the first minute, due at once: 6 Pf
    EXPECT_EQ(tick(s, e, 1).summe, "0,18 DM");
    TOnlineMinute(s, 2); // after 18 h
    EXPECT_EQ(tick(s, e, 61).summe, "0,20 DM");
    TOnlineMinute(s, 2 + 7); // with Btx plus
    EXPECT_EQ(tick(s, e, 121).summe, "0,41 DM");
    EXPECT_NEAR(s.tOnlineZuschlag, 0.17L, 1e-12);
}

TEST(Zaehlschritt, ErrorsThatStopACallLeaveWhatWasCountedBeforeThem)
{
    struct Row {
        const char *name;
        int tarifart;
        long long sekunden;
        bool divisionsFehler; // else an overflow
        Longint einheiten;    // as the step left them
    } rows[] = {
        {"clock_set_back_divides_by_zero", 0, -10, true, 1},
        {"band_beyond_18_12_15_overflows", 0, 65535, false, 1},
        // The units of the short band are counted before the whole call's
        // seconds overflow.
        {"t_online_call_beyond_16_bits_overflows", 5, 65535, false, 689},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Zaehlstand s = anruf();
        Zaehleingabe e = tarif(90, r.tarifart);
        if (r.tarifart == 5) // a band change at 1 h leaves the band short
            s.tarifBeginn = sek(3600);
        e.jetztUtc = Beginn + sek(r.sekunden);
        Zaehlanzeige a;
        if (r.divisionsFehler)
            EXPECT_THROW(Zaehlschritt(s, e, a), EDivByZero);
        else
            EXPECT_THROW(Zaehlschritt(s, e, a), EIntOverflow);
        EXPECT_EQ(s.verbindungsdauer, e.jetztUtc - s.startzeit);
        EXPECT_EQ(s.einheiten, r.einheiten);
        EXPECT_TRUE(a.summe.empty());
    }
}

} // namespace
