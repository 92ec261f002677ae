// CityPlus calls against the unit budget, the deduction questions, and the
// cost warning with its lamp.
#include "zaehlerfixture.h"

namespace qb::testing {
namespace {

class CityPlus : public ZaehlerTest {
protected:
    // CityPlus in use, with a budget of `budget` units; AbzugNachfragen as given.
    void einstellungen(int budget, bool nachfragen)
    {
        einstellungenSchreiben("[Optionen]\nCityTarife=Nein,Ja,Nein," + std::string(nachfragen ? "Ja" : "Nein") +
                 ",128,6250335," + std::to_string(budget) + ",21,Nein,3,Nein,\n");
    }
};

TEST_F(CityPlus, TheBudgetRunsOutDuringACall)
{
    einstellungen(3, false);
    TFMain &w = open();
    ASSERT_TRUE(visibleFlag(w.CBCityPlus));
    w.CBCityPlus->setChecked(true);
    EXPECT_EQ(text(w.PInfo), "CityPlus: 5-21 Uhr - 90 Sek. zu 6 Pf");
    EXPECT_EQ(text(w.LEinheitenlaenge), "90 Sekunden = 1,5 Minuten");
    starten();
    EXPECT_EQ(text(w.PEinheiten), "0 (3)");
    sekunden(1);
    EXPECT_EQ(text(w.PEinheiten), "1 (2)");
    EXPECT_EQ(text(w.PSummeDM), "0,06 DM");
    sekunden(268); // 270 counted seconds: three units
    EXPECT_EQ(text(w.PEinheiten), "3 (0)");
    EXPECT_EQ(text(w.PSummeDM), "0,18 DM");

    std::string dauerImKasten;
    dialogs.onShow([&](const DialogRequest &) {
        // The call goes on being counted while the message waits.
        sekunden(2);
        dauerImKasten = text(w.PVerbindungsDauer);
    });
    sekunden(1); // 271 counted seconds: the fourth unit no longer fits
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text.toStdString(),
              "Ihr CityPlus Einheiten-Budget ist abgelaufen.\rAb jetzt wird der normale City-Tarif "
              "berechnet.");
    EXPECT_EQ(dialogs.last().type, mtConfirmation);
    EXPECT_EQ(dialogs.last().buttons, mbOK);
    EXPECT_EQ(dialogs.last().pos, QPoint(w.Left(), w.Top() + 115));
    EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_ICONASTERISK});
    EXPECT_EQ(dauerImKasten, "00:04:33");

    EXPECT_EQ(CityPlusBudget, 0);
    EXPECT_FALSE(w.CBCityPlus->checked());
    EXPECT_FALSE(w.CBCityPlusTOnline->checked());
    EXPECT_FALSE(visibleFlag(w.CBCityPlus));
    EXPECT_FALSE(visibleFlag(w.CBCityPlusTOnline));
    EXPECT_FALSE(w.PopUpCityPlus->isEnabled());
    EXPECT_EQ(text(w.PPCityPlus), "CityPlus=0");
    EXPECT_TRUE(TarifGewechselt);
    // The normal City tariff from now on: 3 CityPlus units booked, one City unit begun.
    EXPECT_EQ(text(w.PInfo), "City - Vormittagstarif: 9-18 Uhr - 90 Sek.");
    sekunden(1);
    EXPECT_EQ(text(w.PEinheiten), "4");
    EXPECT_EQ(text(w.PSummeDM), "0,30 DM");
    sekunden(90);
    EXPECT_EQ(text(w.PEinheiten), "5");
    EXPECT_EQ(text(w.PSummeDM), "0,42 DM");

    starten();
    EXPECT_EQ(summeEinheiten(), 5);
    EXPECT_EQ(summe(1), "0,42");
    EXPECT_EQ(dialogs.count(), 1);
}

// The clock is set back while the budget message waits: the tick running
// meanwhile stops and reports the call; the tick that opened the message then
// fails too, and leaves the stopped call alone.
TEST_F(CityPlus, AClockSetBackWhileTheBudgetMessageWaitsStopsTheCallOnce)
{
    einstellungen(1, false);
    TFMain &w = open();
    w.CBCityPlus->setChecked(true);
    starten();
    sekunden(89);
    dialogs.onShow([&](const DialogRequest &r) {
        if (!r.text.startsWith(QStringLiteral("Ihr CityPlus")))
            return;
        clock.clock.setLocalOnly(clock.clock.localNow() - 1.0 / 24);
        sekunden(1);
    });
    dialogs.answer(mrYes); // the nested question is answered first
    sekunden(1); // 91 counted seconds: the second unit does not fit the budget
    ASSERT_EQ(dialogs.count(), 3);
    EXPECT_TRUE(dialogs.at(0).text.startsWith(QStringLiteral("Ihr CityPlus")));
    EXPECT_TRUE(dialogs.at(1).text.startsWith(QStringLiteral("Es ist ein Fehler aufgetreten!")));
    EXPECT_TRUE(dialogs.at(2).text.startsWith(QStringLiteral("Tip:")));
    EXPECT_FALSE(w.zaehltGerade());
    EXPECT_EQ(titel(), "Zählung abgebrochen");
    sekunden(2);
    EXPECT_FALSE(w.zaehltGerade());
    EXPECT_EQ(dialogs.count(), 3);
}

// The stop deducts the units of the band it ends, never those of a band
// before it: these were deducted at their band change, or (as here, a
// T-Online call with CityPlus ticked only after the 18 h change) were no
// CityPlus units at all.
TEST_F(CityPlus, TheStopDeductsTheUnitsOfTheLastBand)
{
    const struct Row {
        const char *name;
        TDateTime start;
        bool tOnline;
        int seconds;
        const char *units;
        const char *sum;
    } rows[] = {
        {"city_101_s_two_units", am(1997, 9, 10, 10, 0), false, 100, "2 (398)", "0,12"},
        {"tonline_ticked_after_the_18_h_change", am(1997, 9, 10, 17, 59, 30), true, 100, "3 (398)", "0,24"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        uhrStellen(r.start, 2.0);
        resetFhaupt();
        einstellungen(400, false);
        dialogs.clear();
        TFMain &w = open();
        if (r.tOnline) {
            w.TabSet->setTabIndex(5);
            starten();
            sekunden(31); // 18:00:01: one 90-s unit booked, the 150-s band begins
            ASSERT_TRUE(TarifGewechselt);
            w.CBCityPlusTOnline->setChecked(true);
        } else {
            w.CBCityPlus->setChecked(true);
            starten();
        }
        sekunden(r.seconds);
        EXPECT_EQ(text(w.PEinheiten), r.units);
        starten();
        EXPECT_EQ(CityPlusBudget, 398);
        EXPECT_EQ(dialogs.count(), 0);
        EXPECT_EQ(summe(1), r.sum);
        window.reset();
        QFile::remove(QString::fromStdString(iniPath()));
    }
}

// At 21 h CityPlus ends: the band so far is booked at the CityPlus price and,
// with AbzugNachfragen, the user is asked before its units leave the budget.
TEST_F(CityPlus, AtNineTheBandChangeAsksBeforeDeducting)
{
    struct Row {
        const char *name;
        int antwort;
        int budget;
    } rows[] = {{"yes_deducts", mrYes, 399}, {"no_keeps", mrNo, 400}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        uhrStellen(am(1997, 9, 10, 20, 59, 0), 2.0);
        resetFhaupt();
        einstellungen(400, true);
        dialogs.clear();
        beeps.clear();
        TFMain &w = open();
        w.CBCityPlus->setChecked(true);
        starten();
        sekunden(60); // 21:00:00, the lookup still at 20 h
        EXPECT_EQ(text(w.PSummeDM), "0,06 DM");
        EXPECT_EQ(dialogs.count(), 0);
        dialogs.answer(r.antwort);
        sekunden(1); // 21:00:01
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString(),
                  "Soll die Einheit von Ihrem \rCityPlus-Budget abgezogen werden?");
        EXPECT_EQ(dialogs.last().type, mtConfirmation);
        EXPECT_EQ(dialogs.last().buttons, mbYes | mbNo);
        EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_ICONQUESTION});
        EXPECT_EQ(CityPlusBudget, r.budget);
        EXPECT_FALSE(w.CBCityPlus->checked());
        EXPECT_FALSE(visibleFlag(w.CBCityPlus));
        EXPECT_EQ(text(w.PInfo), "City - Mondscheintarif: 21-5 Uhr - 240 Sek.");
        // One CityPlus unit booked, the first 240-s unit begun.
        EXPECT_EQ(text(w.PSummeDM), "0,18 DM");
        starten();
        EXPECT_EQ(dialogs.count(), 1); // nothing left to deduct at the stop
        EXPECT_EQ(summe(1), "0,18");
        window.reset();
        QFile::remove(QString::fromStdString(iniPath()));
    }
}

TEST_F(CityPlus, SeveralUnitsAreAskedForAtTheStop)
{
    einstellungen(400, true);
    TFMain &w = open();
    w.CBCityPlus->setChecked(true);
    starten();
    sekunden(200); // 201 counted seconds: 3 units
    dialogs.answer(mrYes);
    starten();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text.toStdString(),
              "Sollen die 3 Einheiten von Ihrem \rCityPlus-Budget abgezogen werden?");
    EXPECT_EQ(CityPlusBudget, 397);
}

TEST_F(ZaehlerTest, CostWarningColoursThePanelsAndLightsTheLamp)
{
    TFMain &w = open();
    zone(3); // Fern at 10 h: 12 s per unit
    WarnBetragZaehler = 0.30L;
    WarnfarbeFuerAlle = false;
    starten();
    sekunden(23); // 24 counted seconds: 0,24 DM
    EXPECT_EQ(text(w.PSummeDM), "0,24 DM");
    EXPECT_EQ(fontColorOf(w.PSummeDM), SchriftfarbeNormal);
    EXPECT_FALSE(w.TimerWarnLED->Enabled());

    sekunden(1); // 0,36 DM passes the warning amount
    EXPECT_EQ(fontColorOf(w.PSummeDM), WarnFarbeZaehler);
    EXPECT_EQ(fontColorOf(w.PEinheiten), SchriftfarbeNormal);
    EXPECT_TRUE(w.TimerWarnLED->Enabled());

    WarnfarbeFuerAlle = true;
    sekunden(1);
    EXPECT_EQ(fontColorOf(w.PSummeDM), WarnFarbeZaehler);
    EXPECT_EQ(fontColorOf(w.PEinheiten), WarnFarbeZaehler);
    EXPECT_EQ(fontColorOf(w.PVerbindungsDauer), WarnFarbeZaehler);
    EXPECT_EQ(fontColorOf(w.PRestzeit), SchriftfarbeNormal);

    // A higher warning amount (the options) puts everything back.
    w.PWarnLED->setColor(WarnLEDFarbeEin);
    WarnBetragZaehler = 100;
    sekunden(1);
    EXPECT_EQ(fontColorOf(w.PSummeDM), SchriftfarbeNormal);
    EXPECT_EQ(fontColorOf(w.PEinheiten), SchriftfarbeNormal);
    EXPECT_FALSE(w.TimerWarnLED->Enabled());
    EXPECT_EQ(w.PWarnLED->color(), WarnLEDFarbeAus);

    // Without the warning lamp only the colours change.
    WarnLEDAnzeigen = false;
    WarnBetragZaehler = 0.30L;
    sekunden(1);
    EXPECT_EQ(fontColorOf(w.PSummeDM), WarnFarbeZaehler);
    EXPECT_FALSE(w.TimerWarnLED->Enabled());

    // The next call starts in the normal colours.
    starten();
    EXPECT_FALSE(w.TimerWarnLED->Enabled());
    EXPECT_EQ(w.PWarnLED->color(), WarnLEDFarbeAus);
    WarnBetragZaehler = 100;
    starten();
    for (TPanel *p : w.zaehlerAnzeigen())
        EXPECT_EQ(fontColorOf(p), SchriftfarbeNormal) << p->objectName().toStdString();
}

} // namespace
} // namespace qb::testing
