// Calls counted second by second: units, costs, surcharges, band changes,
// the title of the minimised program and the running totals at the stop.
#include "zaehlerfixture.h"

namespace qb::testing {
namespace {

using Anruf = ZaehlerTest;

// Wednesday 10 September 1997, 10:00: City costs 90 s per unit.
TEST_F(Anruf, CityCallCountsOneSecondAhead)
{
    TFMain &w = open();
    ASSERT_EQ(text(w.PInfo), "City - Vormittagstarif: 9-18 Uhr - 90 Sek.");
    ASSERT_EQ(text(w.PRestzeit), "00:01:30");
    const std::string heute = FormatFloat("0", Date());

    starten();
    EXPECT_EQ(w.ButtonStart->text().toStdString(), "Zähler &stoppen");
    EXPECT_EQ(w.MZaehlerstarten->caption().toStdString(), "Zähler &stoppen");
    EXPECT_TRUE(w.TimerLED->Enabled());
    EXPECT_EQ(text(w.PVerbindungsDauer), "00:00:00");
    EXPECT_EQ(text(w.PSummeDM), "0,00 DM");
    EXPECT_EQ(text(w.PEinheiten), "0");

    sekunden(1);
    EXPECT_EQ(text(w.PEinheiten), "1");
    EXPECT_EQ(text(w.PSummeDM), "0,12 DM");
    EXPECT_EQ(text(w.PVerbindungsDauer), "00:00:02");
    EXPECT_EQ(text(w.PRestzeit), "00:01:29");
    EXPECT_EQ(titel(), "00:01:29 - 0,12 DM - 00:00:02");

    sekunden(43); // 45 counted seconds: half the unit
    EXPECT_EQ(w.Gauge1->maxValue(), 9000);
    EXPECT_EQ(w.Gauge1->progress(), 4500);
    EXPECT_EQ(w.Gauge1->foreColor(), BalkenFarbe[2]);

    sekunden(45); // 89 real seconds
    EXPECT_EQ(text(w.PEinheiten), "1");
    EXPECT_EQ(w.Gauge1->progress(), 9000); // the unit just completed shows full
    sekunden(1);  // 90 real seconds: the second unit begins
    EXPECT_EQ(text(w.PEinheiten), "2");
    EXPECT_EQ(text(w.PSummeDM), "0,24 DM");

    sekunden(10);
    starten(); // stop after 100 s
    EXPECT_EQ(w.ButtonStart->text().toStdString(), "Zähler &starten");
    EXPECT_EQ(w.MZaehlerstarten->caption().toStdString(), "Zähler &starten");
    EXPECT_FALSE(w.TimerLED->Enabled());
    EXPECT_EQ(w.PLED->color(), LEDFarbeAus);
    // The call's values stay on show.
    EXPECT_EQ(text(w.PEinheiten), "2");
    EXPECT_EQ(text(w.PVerbindungsDauer), "00:01:41");
    // Totals: logged or not, the call is added.
    EXPECT_EQ(FormatFloat("0", IniReadItemFloat("Protokoll", "Kosten", 0, -1)), heute);
    EXPECT_EQ(summe(1), "0,24");
    EXPECT_EQ(summe(2), "0,00");
    EXPECT_EQ(summe(3), "0,00");
    EXPECT_EQ(summe(4), "0,24");
    EXPECT_EQ(summeEinheiten(), 2);
    EXPECT_EQ(dialogs.count(), 0);

    // While stopped the tick keeps the clock going, nothing of the call.
    sekunden(5);
    EXPECT_EQ(text(w.PVerbindungsDauer), "00:01:41");
    EXPECT_EQ(text(w.LTime), "10:01:45");
}

TEST_F(Anruf, TotalsAddUpOverCalls)
{
    einstellungenSchreiben("[Protokoll]\nKosten= 7.29000000000000E+0005, 1.20000000000000E+0000,"
             " 5.00000000000000E-0001, 2.00000000000000E-0001, 1.90000000000000E+0000,10,Ja,\n");
    TFMain &w = open();
    starten();
    sekunden(1);
    starten();
    (void)w;
    EXPECT_EQ(FormatFloat("0", IniReadItemFloat("Protokoll", "Kosten", 0, -1)), "729000");
    EXPECT_EQ(summe(1), "1,32");
    EXPECT_EQ(summe(2), "0,50");
    EXPECT_EQ(summe(3), "0,20");
    EXPECT_EQ(summe(4), "2,02");
    EXPECT_EQ(summeEinheiten(), 11);
    // Items after the six totals belong to the cost overview and stay.
    EXPECT_TRUE(IniReadItemBool("Protokoll", "Kosten", "Nein", "Ja", 6, false));
}

TEST_F(Anruf, Service01802IsOneUnitForTheWholeCall)
{
    TFMain &w = open();
    w.TabSet->setTabIndex(3);
    EXPECT_EQ(text(w.PInfo), "01802 - Tarif gilt zu jeder Zeit - unbegrenzt");
    EXPECT_EQ(text(w.LEinheitenlaenge), "unbegrenzt");
    EXPECT_EQ(text(w.PRestzeit), "unbegrenzt");
    EXPECT_EQ(w.Gauge1->maxValue(), 0);
    starten();
    sekunden(200);
    EXPECT_EQ(text(w.PEinheiten), "1");
    EXPECT_EQ(text(w.PSummeDM), "0,12 DM");
    EXPECT_EQ(text(w.PRestzeit), "unbegrenzt");
    EXPECT_EQ(text(w.PVerbindungsDauer), "00:03:21");
    EXPECT_EQ(w.Gauge1->progress(), 0);
}

TEST_F(Anruf, Service0137ChargesTheConnectionAsASecondUnit)
{
    TFMain &w = open();
    w.TabSet->setTabIndex(2);
    EXPECT_EQ(text(w.PInfo), "0137 (TEV) - Tarif gilt zu jeder Zeit - 20 Sek.");
    starten();
    sekunden(1);
    EXPECT_EQ(text(w.PEinheiten), "2");
    EXPECT_EQ(text(w.PSummeDM), "0,24 DM");
    sekunden(23); // 25 counted seconds: 2 + 1 units
    EXPECT_EQ(text(w.PEinheiten), "3");
    EXPECT_EQ(text(w.PSummeDM), "0,36 DM");
}

TEST_F(Anruf, OnlineSurchargeChargesEveryBegunStep)
{
    TFMain &w = open();
    w.PPOnline->setVisible(true);
    w.CBOnlineZuschlag->setChecked(true); // 10 Pf per 60 s by default
    starten();
    sekunden(1);
    EXPECT_EQ(text(w.PInfo), "City - Vormittagstarif: 9-18 Uhr - 90 Sek. + Online");
    EXPECT_EQ(text(w.PSummeDM), "0,22 DM");
    sekunden(58); // 60 counted seconds: one step
    EXPECT_EQ(text(w.PSummeDM), "0,22 DM");
    sekunden(1); // 61 counted seconds: the second step has begun
    EXPECT_EQ(text(w.PSummeDM), "0,32 DM");
    starten();
    EXPECT_EQ(summe(3), "0,20");
    EXPECT_EQ(summe(1), "0,12");
    EXPECT_EQ(summe(4), "0,32");
}

TEST_F(Anruf, TOnlineChargesEachBegunMinuteAtTheRateThenInForce)
{
    // Wednesday 17:58:30: the day rate of 6 Pf until 18 h, then 2 Pf.
    uhrStellen(am(1997, 9, 10, 17, 58, 30), 2.0);
    TFMain &w = open();
    w.TabSet->setTabIndex(5);
    EXPECT_EQ(text(w.LZuschlag), "6 Pf/ Min.");
    EXPECT_EQ(text(w.PInfo), "T-Online - Nachmittagstarif: 12-18 Uhr - 90 Sek.");
    starten();
    EXPECT_FALSE(w.TabSet->isEnabled());
    EXPECT_FALSE(w.MCity->isEnabled());
    EXPECT_TRUE(w.TimerTOnline->Enabled());
    sekunden(1);
    // The first minute is in the cost from the first tick.
    EXPECT_EQ(text(w.PSummeDM), "0,18 DM");
    sekunden(60);
    EXPECT_EQ(text(w.PSummeDM), "0,24 DM");
    sekunden(30); // 18:00:01, one tick after the hour: 150-s units, 2 Pf
    EXPECT_EQ(text(w.LZuschlag), "2 Pf/ Min.");
    EXPECT_EQ(text(w.PInfo), "T-Online - Freizeittarif: 18- 21 Uhr - 150 Sek.");
    sekunden(90); // 18:01:31: minutes begun at 17:58:30, 17:59:30, 18:00:30, 18:01:30
    // Units: 2 of the 90-s band, 1 of the 150-s band; surcharge 6 + 6 + 2 + 2 Pf.
    EXPECT_EQ(text(w.PSummeDM), "0,52 DM");
    EXPECT_FALSE(w.TabSet->isEnabled());
    starten();
    EXPECT_FALSE(w.TimerTOnline->Enabled());
    EXPECT_TRUE(w.TabSet->isEnabled());
    EXPECT_EQ(summe(2), "0,16");
    EXPECT_EQ(summe(1), "0,36");

    // A later City call pays no T-Online surcharge.
    w.TabSet->setTabIndex(0);
    starten();
    sekunden(1);
    EXPECT_EQ(text(w.PSummeDM), "0,12 DM");
}

// Wednesday 17:59:30, Region 50: 30-s units until 18 h, then 45 s.
TEST_F(Anruf, Region50BandChangeComesOneTickAfterTheHour)
{
    uhrStellen(am(1997, 9, 10, 17, 59, 30), 2.0);
    TFMain &w = open();
    zone(1);
    ASSERT_EQ(text(w.PInfo), "Region 50 - Nachmittagstarif: 12-18 Uhr - 30 Sek.");
    TitelFormat = 3;
    starten();
    sekunden(30); // 18:00:00: the lookup still used hour 17
    EXPECT_EQ(text(w.PEinheiten), "2");
    EXPECT_EQ(text(w.PSummeDM), "0,24 DM");
    EXPECT_FALSE(TarifGewechselt);
    EXPECT_TRUE(w.TabSet->isEnabled());
    EXPECT_TRUE(w.MRegion50->isEnabled());

    sekunden(1); // 18:00:01: the band change books 2 units, a new unit begins
    EXPECT_TRUE(TarifGewechselt);
    EXPECT_EQ(text(w.PInfo), "Region 50 - Freizeittarif: 18- 21 Uhr - 45 Sek.");
    EXPECT_EQ(text(w.PEinheiten), "3");
    EXPECT_EQ(text(w.PSummeDM), "0,36 DM");
    // The tariff can no longer be changed during this call.
    EXPECT_FALSE(w.TabSet->isEnabled());
    EXPECT_FALSE(w.Notebook1->isEnabled());
    EXPECT_FALSE(w.CBOnlineZuschlag->isEnabled());
    EXPECT_EQ(fontColorOf(w.TabSet), clGrayText);
    for (QAction *a : {static_cast<QAction *>(w.MCity), static_cast<QAction *>(w.MRegion50),
                       static_cast<QAction *>(w.MRegion200), static_cast<QAction *>(w.MFern),
                       static_cast<QAction *>(w.MTOnline2), w.MMobilfunk2->menuAction(),
                       w.MAndere->menuAction(), w.MMeinTarif->menuAction(),
                       static_cast<QAction *>(w.PopUpCityPlus),
                       static_cast<QAction *>(w.MOnlineZuschlag)})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

    sekunden(59); // 18:01:00: 60 s in the new band
    EXPECT_EQ(text(w.PEinheiten), "4");
    EXPECT_EQ(text(w.PSummeDM), "0,48 DM");
    EXPECT_EQ(text(w.PRestzeit), "00:00:30");
    // Layout 3 shows the units of the current band only.
    EXPECT_EQ(titel(), "0,48 DM - 00:01:31 - 2 Einh.");

    starten();
    EXPECT_EQ(summeEinheiten(), 4);
    EXPECT_EQ(summe(1), "0,48");
    EXPECT_TRUE(w.TabSet->isEnabled());
    EXPECT_TRUE(w.Notebook1->isEnabled());
    EXPECT_TRUE(w.MCity->isEnabled());
    EXPECT_TRUE(w.MMobilfunk2->menuAction()->isEnabled());
    EXPECT_EQ(fontColorOf(w.TabSet), clBlack);
    EXPECT_TRUE(TarifGewechselt); // until the next call starts
    starten();
    EXPECT_FALSE(TarifGewechselt);
}

// The six title layouts at one moment of a call (50 counted seconds of a
// 90-s unit, 40 s left of it, 0,12 DM); a layout above 5 leaves the title as it was.
TEST_F(Anruf, TitleLayouts)
{
    const struct {
        int format;
        const char *titel;
    } rows[] = {
        {0, "00:00:40 - 0,12 DM - 00:00:50"}, {1, "40 s - 1 Einh. - 0,12 DM"},
        {2, "0,12 DM - 40 s - 00:00:50"},     {3, "0,12 DM - 00:00:50 - 1 Einh."},
        {4, "00:00:50 - 0,12 DM - 1 Einh."},  {5, "1 Einh. - 0,12 DM - 00:00:50"},
        {6, "Quorbis 2.0"},
    };
    TFMain &w = open();
    for (const auto &r : rows) {
        SCOPED_TRACE(r.format);
        application().setTitle(QStringLiteral("Quorbis 2.0"));
        TitelFormat = static_cast<std::int16_t>(r.format);
        starten();
        sekunden(49);
        EXPECT_EQ(titel(), r.titel);
        starten();
    }
    // The seconds variant of the remaining time in layout 0.
    w.PopUp000400->setChecked(false);
    w.PopUp240Sek->setChecked(true);
    TitelFormat = 0;
    starten();
    sekunden(49);
    EXPECT_EQ(titel(), "40,00 Sek. - 0,12 DM - 00:00:50");
    EXPECT_EQ(text(w.PRestzeit), "40,00 Sek.");
}

} // namespace
} // namespace qb::testing
