// The rules of the tariff tables the counter and the calculators share:
// mobile network rows, "bis 20 Uhr", the T-Online surcharge period.
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "tariff/tarifdat.h"
#include "tariff/tariffrules.h"

using namespace qb;

namespace {

TEST(MobilfunkSpalte, D1AndD2ShareARow)
{
    struct Row {
        const char *name;
        int netz, spalte;
    } rows[] = {
        {"d1", 0, 0}, {"d2", 1, 0}, {"e_plus", 2, 1}, {"c_netz", 3, 2}, {"no_selection", -1, -1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(MobilfunkSpalte(r.netz), r.spalte);
    }
    // No selection stays an index the table refuses.
    EXPECT_THROW(TarifMobilfunk[10][MobilfunkSpalte(-1)][0], ERangeError);
}

TEST(Bis20Uhr, WorkdayHoursOfEuro1AndEuroCity)
{
    struct Row {
        const char *name;
        int tag, stunde, zone;
        bool gilt;
    } rows[] = {
        {"euro1_workday_8", 0, 8, 0, true},     {"euro1_workday_19", 0, 19, 0, true},
        {"euro1_workday_7", 0, 7, 0, false},    {"euro1_workday_20", 0, 20, 0, false},
        {"euro_city_workday_12", 0, 12, 2, true}, {"euro2_workday_12", 0, 12, 1, false},
        {"euro1_weekend_12", 1, 12, 0, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Bis20UhrGilt(r.tag, r.stunde, r.zone), r.gilt);
    }
    // The box is offered for the zones that know the rule.
    EXPECT_TRUE(Bis20UhrZone(0));
    EXPECT_FALSE(Bis20UhrZone(1));
    EXPECT_TRUE(Bis20UhrZone(2));
    // The unit of the day hours' standard tariff, taken at 17 h.
    EXPECT_EQ(Bis20UhrTakt(0).value(), TarifEuro[17][0][0].value());
    EXPECT_EQ(Bis20UhrTakt(2).value(), TarifEuro[17][2][0].value());
}

TEST(TOnlineNebenzeit, WorkdaysFrom8To18PayTheDayRate)
{
    struct Row {
        const char *name;
        int tagesTyp, stunde;
        bool nebenzeit;
    } rows[] = {
        {"workday_7", 0, 7, true},     {"workday_8", 0, 8, false},
        {"workday_17", 0, 17, false},  {"workday_18", 0, 18, true},
        {"saturday_10", 1, 10, true},  {"holiday_10", 2, 10, true},
        {"december_workday_10", 3, 10, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(TOnlineNebenzeit(r.tagesTyp, r.stunde), r.nebenzeit);
    }
}

} // namespace
