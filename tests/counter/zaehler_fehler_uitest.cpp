// What the tick does when counting fails: a clock set back during a call, a
// band longer than the 16-bit seconds count, other errors that leave the
// call running, and a units total beyond its 16-bit item.
#include "zaehlerfixture.h"

namespace qb::testing {
namespace {

using Fehler = ZaehlerTest;

const char *const Frage =
    "Es ist ein Fehler aufgetreten!\rWurde evtl. die Systemzeit von Hand zurückgestellt?";

// An hour back by hand, 10 s into a City call.
class UhrZurueck : public Fehler {
protected:
    TFMain &anrufMitZurueckgestellterUhr()
    {
        TFMain &w = open();
        starten();
        sekunden(10);
        dialogs.clear();
        beeps.clear();
        clock.clock.setLocalOnly(clock.clock.localNow() - 1.0 / 24);
        return w;
    }
};

TEST_F(UhrZurueck, StopsTheCallAddsItAndAsksAboutTheClock)
{
    TFMain &w = anrufMitZurueckgestellterUhr();
    dialogs.answer(mrYes);
    sekunden(1);

    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.at(0).text.toStdString(), Frage);
    EXPECT_EQ(dialogs.at(0).type, mtError);
    EXPECT_EQ(dialogs.at(0).buttons, mbYes | mbNo);
    EXPECT_EQ(dialogs.at(0).pos, QPoint(w.Left(), w.Top() + 115));
    EXPECT_EQ(dialogs.at(1).text.toStdString(),
              "Tip:\rWährend der Zähler läuft, sollten Sie das Verstellen der Systemzeit "
              "unterlassen, \rda der Zähler sonst u.U. durch Null teilt.");
    EXPECT_EQ(dialogs.at(1).type, mtInformation);
    EXPECT_EQ(dialogs.at(1).buttons, mbOK);
    EXPECT_EQ(beeps.beeps(), (std::vector<unsigned>{MB_ICONHAND, MB_ICONASTERISK}));

    EXPECT_FALSE(w.zaehltGerade());
    EXPECT_EQ(w.ButtonStart->text().toStdString(), "Zähler &starten");
    EXPECT_EQ(titel(), "Zählung abgebrochen");
    // The call as the last good tick counted it.
    EXPECT_EQ(text(w.PEinheiten), "1");
    // The panels keep the last good tick: the failed one could not split
    // its negative duration.
    EXPECT_EQ(text(w.PVerbindungsDauer), "00:00:11");
    EXPECT_EQ(text(w.PRestzeit), "00:01:19");
    EXPECT_EQ(summeEinheiten(), 1);
    EXPECT_EQ(summe(1), "0,12");
    EXPECT_EQ(summe(4), "0,12");

    // Stopped, the ticks go on without a word.
    sekunden(3);
    EXPECT_EQ(dialogs.count(), 2);
    EXPECT_EQ(titel(), "Zählung abgebrochen");
}

TEST_F(UhrZurueck, NoAsksToNoteTheErrorMessage)
{
    TFMain &w = anrufMitZurueckgestellterUhr();
    w.MSignaltoene->setChecked(false);
    dialogs.answer(mrNo);
    sekunden(1);

    ASSERT_EQ(dialogs.count(), 3);
    EXPECT_EQ(dialogs.at(0).text.toStdString(), Frage);
    const std::string bitte = dialogs.at(1).text.toStdString();
    EXPECT_NE(bitte.find("folgende Fehlermeldung"), std::string::npos) << bitte;
    EXPECT_NE(bitte.find("wie es zu dem Fehler kam"), std::string::npos) << bitte;
    EXPECT_EQ(dialogs.at(1).type, mtInformation);
    EXPECT_EQ(dialogs.at(2).text.toStdString(),
              "Bitte notieren Sie diese Fehlermeldung:\r\"Division by zero\"\r"
              "Bitte vermerken Sie auch die interne Versionsnummer des Programms: \"2.00\"");
    EXPECT_EQ(dialogs.at(2).type, mtInformation);
    EXPECT_EQ(dialogs.at(2).pos, QPoint(w.Left(), w.Top() + 115));
    EXPECT_EQ(beeps.count(), 0); // signal tones off
    EXPECT_FALSE(w.zaehltGerade());
    EXPECT_EQ(summeEinheiten(), 1);
}

TEST_F(UhrZurueck, ErrorsOfTicksWhileTheBoxesWaitAreNotReportedOnTopOfThem)
{
    TFMain &w = anrufMitZurueckgestellterUhr();
    dialogs.answer(mrYes);
    dialogs.onShow([&](const DialogRequest &r) {
        if (r.text.toStdString() != Frage)
            return;
        // While the question waits, ticks fail in the lookup (no zone chosen).
        w.RGZoneNational->setItemIndex(-1);
        sekunden(2);
        w.RGZoneNational->setItemIndex(0);
    });
    sekunden(1);
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.at(0).text.toStdString(), Frage);
    EXPECT_EQ(dialogs.at(1).text.left(4).toStdString(), "Tip:");
}

TEST_F(UhrZurueck, ASummerTimeChangeIsNoClockSetBack)
{
    // 26 October 1997, 02:59:50 summer time; ten seconds later it is 02:00:00
    // winter time on the wall clock, the call goes on.
    uhrStellen(am(1997, 10, 26, 2, 59, 50), 2.0);
    TFMain &w = open();
    starten();
    sekunden(9);
    // 02:59:59 summer time is 01:59:59 winter time: the same moment.
    clock.clock.set(am(1997, 10, 26, 1, 59, 59), 1.0);
    sekunden(1);
    EXPECT_TRUE(w.zaehltGerade());
    EXPECT_EQ(text(w.LTime), "02:00:00");
    EXPECT_EQ(text(w.PVerbindungsDauer), "00:00:11");
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(Fehler, A16BitSecondsCountStopsTheCounterAt65536)
{
    TFMain &w = open();
    w.TabSet->setTabIndex(2); // 0137: the same unit length at every hour
    starten();
    clock.clock.advanceSeconds(65533);
    sekunden(1); // 65,535 counted seconds: the most one band holds
    EXPECT_TRUE(w.zaehltGerade());
    EXPECT_EQ(text(w.PVerbindungsDauer), "18:12:15");
    beeps.clear();
    dialogs.clear();

    sekunden(1);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text.toStdString(),
              "Der maximale Zählerstand wurde erreicht!\rDer Zähler wurde angehalten");
    EXPECT_EQ(dialogs.last().type, mtInformation);
    EXPECT_EQ(dialogs.last().pos, QPoint(w.Left(), w.Top() + 115));
    EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_ICONASTERISK});
    EXPECT_FALSE(w.zaehltGerade());
    EXPECT_EQ(titel(), "Zählung abgebrochen");
    // 3277 units of 20 s plus the connection unit.
    EXPECT_EQ(summeEinheiten(), 3278);
}

TEST_F(Fehler, ALookupErrorIsReportedAndTheCallGoesOn)
{
    TFMain &w = open();
    starten();
    sekunden(1);
    dialogs.clear();
    // A zone group without a selection (only a damaged settings file gives one).
    w.RGZoneNational->setItemIndex(-1);
    sekunden(1);
    ASSERT_EQ(dialogs.count(), 4);
    EXPECT_TRUE(dialogs.at(3).text.endsWith(QStringLiteral("Range check error")));
    EXPECT_TRUE(w.zaehltGerade());
    EXPECT_FALSE(TarifSperre);

    // The next lookup works again: the failed one released its guard.
    zone(3);
    EXPECT_EQ(text(w.PInfo), "Fern - Vormittagstarif: 9-12 Uhr - 12 Sek.");
    sekunden(1);
    EXPECT_EQ(dialogs.count(), 4);
    EXPECT_EQ(text(w.PVerbindungsDauer), "00:00:04");
    EXPECT_TRUE(w.zaehltGerade());
}

TEST_F(Fehler, AUnitsTotalBeyond16BitsGoesOnGrowing)
{
    // The units total is a 32-bit number: the same decimal text, no break at 32,767.
    einstellungenSchreiben("[Protokoll]\nKosten= 7.29000000000000E+0005, 1.00000000000000E+0000,"
             " 0.00000000000000E+0000, 0.00000000000000E+0000, 1.00000000000000E+0000,32767,\n");
    TFMain &w = open();
    starten();
    sekunden(1);
    dialogs.clear();
    starten();
    EXPECT_FALSE(w.zaehltGerade());
    EXPECT_EQ(summe(1), "1,12");
    EXPECT_EQ(summe(4), "1,12");
    EXPECT_EQ(IniReadItemLongint("Protokoll", "Kosten", 5, -1), 32768);
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(Fehler, AUnitShorterThanAHundredthDividesByNothing)
{
    einstellungenSchreiben("[Mein Tarif]\nMein Tarif= 7.81250000000000E-0003,\n");
    TFMain &w = open();
    Tarifart = 8;
    MeinTarifNr = 1;
    w.TarifBestimmen(false, true);
    ASSERT_EQ(text(w.PInfo), "Persönlicher Tarif - Mein Tarif 1 - 0,01 Sek.");
    starten();
    sekunden(1);
    EXPECT_TRUE(w.zaehltGerade());
    EXPECT_EQ(text(w.PEinheiten), "256"); // 2 s of 1/128-s units
    EXPECT_EQ(text(w.PSummeDM), "30,72 DM");
    EXPECT_EQ(dialogs.count(), 0);
}

} // namespace
} // namespace qb::testing
