// Calls counted by the main window and written to the call log: the file of
// the call named and created at the start, the connection dialog at the
// start or after the call, the record at the stop, a record that cannot be
// written, and the cost overview after the call.
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "calllog/combobox.h"
#include "calllog/fkosten.h"
#include "calllog/fnummer.h"
#include "calllog/fprotkol_zaehler.h"
#include "counter/zaehlerfixture.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/modal.h"

namespace qb::testing {
namespace {

class ZaehlerProtokoll : public ZaehlerTest {
protected:
    void SetUp() override
    {
        ZaehlerTest::SetUp();
        resetProtokollZaehler();
    }
    void TearDown() override
    {
        ZaehlerTest::TearDown();
        resetProtokollZaehler();
    }

    // The main window logging into folder/log under a fixed name.
    TFMain &mitProtokoll(std::int16_t infoModus = 0)
    {
        einstellungenSchreiben("");
        TFMain &w = open();
        std::filesystem::create_directory(folder + "log");
        ProtokollPfad = folder + "log";
        ProtokollModus = 3;
        DateiName = "MEINLOG";
        InfoModus = infoModus;
        dialogs.clear();
        return w;
    }

    std::string bytes(const std::string &path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string logDatei() const { return bytes(folder + "log/MEINLOG.TXT"); }
    // The file without its header line.
    std::string eintraege() const
    {
        const std::string b = logDatei();
        const size_t at = b.find("\r\n");
        return at == std::string::npos ? std::string("<no header>") : b.substr(at + 2);
    }
    // A City call of 100 s at 10:00 (90 s a unit): 2 units, 0,24 DM.
    void hundertSekunden()
    {
        starten();
        sekunden(100);
        starten();
    }

    static const char *kopf() // destination and cost centre on, surcharges off, tab
    {
        return "Verbindungsziel\tKostenstelle\tTarifzone\tDatum\tUhrzeit\tVerbindungsdauer [Min.]\t"
               "Restzeit [Sek.]\tTarifeinheiten\tVerbindungskosten [DM]\r\n";
    }
};

TEST_F(ZaehlerProtokoll, ACountedCallIsRecordedWithWhatTheDialogAfterItHandsOver)
{
    TFMain &w = mitProtokoll(1);
    const std::string ziele = "Abel\r\nM\xFC" "ller\r\n";
    std::ofstream(folder + "ZIELE.DAT", std::ios::binary) << ziele;

    starten();
    // The file of the call exists from its start, with its header alone.
    EXPECT_EQ(logDatei(), kopf());
    EXPECT_EQ(w.MPopUpProtokollName->caption().toStdString(), "MEINLOG.TXT");
    sekunden(100);

    std::string endeDerAnzeige;
    ModalRecorder rec([&](QDialog &d) {
        auto &v = static_cast<TFVerbindungsInfo &>(d);
        EXPECT_EQ(v.ButtonOK->text().toStdString(), "&Speichern");
        EXPECT_FALSE(w.zaehltGerade()); // the call is over while the dialog asks
        // Time goes on while the user answers: the record keeps the stop.
        sekunden(30);
        endeDerAnzeige = w.LTime->caption().toStdString();
        const int i = v.ComboZiele->findText(QString::fromUtf8("Müller"));
        v.ComboZiele->setCurrentIndex(i);
        emit v.ComboZiele->activated(i);
        v.ComboKostenstellen->setCurrentIndex(0);
        emit v.ComboKostenstellen->activated(0);
        v.ButtonOK->click();
        return int(mrNone);
    });
    starten();
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.classNames().front().toStdString(), "qb::TFVerbindungsInfo");
    EXPECT_EQ(endeDerAnzeige, "10:02:10");

    EXPECT_EQ(eintraege(), "M\xFCller\tKostenstelle 1\tCity\t10.09.97\t10:01:40\t00:01:41\t79\t2\t0,24\r\n");
    // "Müller" went through the list file, the record and the settings file
    // as the one byte of the code page.
    EXPECT_EQ(bytes(folder + "ZIELE.DAT"), ziele);
    const std::string ini = bytes(iniPath());
    EXPECT_NE(ini.find("\r\nV-Info=M\xFCller,Kostenstelle 1,\r\n"), std::string::npos) << ini;
    EXPECT_EQ(summe(1), "0,24");
    EXPECT_EQ(summeEinheiten(), 2);
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(ZaehlerProtokoll, DialogAtTheStartAndASkipThatHoldsForOneCall)
{
    TFMain &w = mitProtokoll(2);
    VerbindungsZiel = "Oma";
    VerbindungsKostenstelle = "Privat";
    ModalRecorder rec([&](QDialog &d) {
        auto &v = static_cast<TFVerbindungsInfo &>(d);
        EXPECT_EQ(v.ButtonOK->text().toStdString(), "&Weiter");
        EXPECT_TRUE(w.zaehltGerade()); // counted meanwhile
        v.ButtonProtokollUeberspringen->click();
        return int(mrNone);
    });
    hundertSekunden();
    EXPECT_EQ(rec.count(), 1);
    EXPECT_EQ(eintraege(), "");
    EXPECT_FALSE(KeinProtokolleintrag);
    EXPECT_EQ(summeEinheiten(), 2); // the totals take the call all the same

    // The next call is logged again, with the texts last confirmed.
    InfoModus = 0;
    hundertSekunden();
    EXPECT_EQ(rec.count(), 1);
    EXPECT_EQ(eintraege(), "Oma\tPrivat\tCity\t10.09.97\t10:03:20\t00:01:41\t79\t2\t0,24\r\n");
}

TEST_F(ZaehlerProtokoll, ALogFolderThatDoesNotExistIsReportedAndTheTotalsGrow)
{
    TFMain &w = mitProtokoll();
    ProtokollPfad = folder + "fehlt";
    hundertSekunden();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().type, mtWarning);
    EXPECT_EQ(dialogs.last().buttons, mbOK);
    EXPECT_EQ(dialogs.last().text.toStdString(),
              "Der Eintrag für diese Verbindung konnte nicht in die Protokolldatei " + folder +
                  "fehlt/MEINLOG.TXT geschrieben werden: No such file or directory");
    EXPECT_EQ(dialogs.last().pos, QPoint(w.Left(), w.Top() + 115));
    EXPECT_FALSE(std::filesystem::exists(folder + "fehlt"));
    EXPECT_EQ(summe(1), "0,24");
    EXPECT_EQ(summe(4), "0,24");
    EXPECT_EQ(summeEinheiten(), 2);

    hundertSekunden();
    EXPECT_EQ(dialogs.count(), 2);
    EXPECT_EQ(summe(4), "0,48");
    EXPECT_EQ(summeEinheiten(), 4);

    // A call that is not to be logged loses nothing: no warning.
    KeinProtokolleintrag = true;
    hundertSekunden();
    EXPECT_EQ(dialogs.count(), 2);
    EXPECT_EQ(summeEinheiten(), 6);
}

TEST_F(ZaehlerProtokoll, AFileRemovedDuringTheCallIsReportedWithoutBeingMadeAgain)
{
    mitProtokoll();
    starten();
    sekunden(10);
    std::filesystem::remove(folder + "log/MEINLOG.TXT");
    starten();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text.toStdString(),
              "Der Eintrag für diese Verbindung konnte nicht in die Protokolldatei " + folder +
                  "log/MEINLOG.TXT geschrieben werden: No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(folder + "log/MEINLOG.TXT"));
}

TEST_F(ZaehlerProtokoll, ANameThatLeavesTheLogFolderIsRefused)
{
    mitProtokoll();
    DateiName = "../DRAUSSEN";
    hundertSekunden();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text.toStdString(),
              "Der Eintrag für diese Verbindung konnte nicht in die Protokolldatei " + folder +
                  "log/../DRAUSSEN.TXT geschrieben werden: Invalid filename");
    EXPECT_FALSE(std::filesystem::exists(folder + "DRAUSSEN.TXT"));
    EXPECT_EQ(summeEinheiten(), 2);
}

TEST_F(ZaehlerProtokoll, EveryStartNamesTheFileByItsScheme)
{
    TFMain &w = mitProtokoll();
    ProtokollModus = 1;
    uhrStellen(am(1997, 9, 30, 23, 59, 0), 2.0);
    sekunden(1);
    starten();
    EXPECT_EQ(DateiName, "ZQ199709");
    EXPECT_EQ(w.MPopUpProtokollName->caption().toStdString(), "ZQ199709.TXT");
    EXPECT_EQ(w.MPopUpProtokollPfad->caption().toStdString(), folder + "log");
    EXPECT_EQ(bytes(folder + "log/ZQ199709.TXT"), kopf());
    // A call across the month's end stays in the file of its start.
    sekunden(100);
    starten();
    EXPECT_FALSE(std::filesystem::exists(folder + "log/ZQ199710.TXT"));
    EXPECT_NE(bytes(folder + "log/ZQ199709.TXT").find("\t01.10.97\t00:00:41\t"), std::string::npos)
        << bytes(folder + "log/ZQ199709.TXT");

    ProtokollModus = 2;
    WechselTag = 1;
    starten();
    EXPECT_EQ(DateiName, "QUOR0002"); // first use on the change day
    EXPECT_EQ(IniReadItemInteger("Protokoll", "Protokoll", 13, -1), 2);
    EXPECT_EQ(bytes(folder + "log/QUOR0002.TXT"), kopf());
    starten();
}

TEST_F(ZaehlerProtokoll, WithoutLogNothingIsWrittenAndASkipIsStillCleared)
{
    mitProtokoll();
    ProtokollModus = 0;
    KeinProtokolleintrag = true;
    hundertSekunden();
    EXPECT_FALSE(std::filesystem::exists(folder + "log/MEINLOG.TXT"));
    EXPECT_FALSE(KeinProtokolleintrag);
    EXPECT_EQ(summeEinheiten(), 2);
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(ZaehlerProtokoll, TheCostOverviewAfterTheCallShowsItAdded)
{
    mitProtokoll();
    KostenFensterNachVerbindung = true;
    std::string summe;
    ModalRecorder rec([&](QDialog &d) {
        auto &k = static_cast<TFKostenAnzeige &>(d);
        summe = k.ETelKost->text().toStdString();
        k.ButtonAbbrechen->click();
        return int(mrNone);
    });
    hundertSekunden();
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.classNames().front().toStdString(), "qb::TFKostenAnzeige");
    EXPECT_EQ(summe, "0,24 DM");
    EXPECT_EQ(eintraege(), "\t\tCity\t10.09.97\t10:01:40\t00:01:41\t79\t2\t0,24\r\n");
}

// The numbered scheme's last change stored as a day number beyond the
// calendar: each start used to decode it for ever. It is a bad setting,
// reported once; the start goes on as with nothing stored and repairs it.
TEST_F(ZaehlerProtokoll, ALastChangeBeyondTheCalendarIsReportedOnceAndReplacedByToday)
{
    mitProtokoll();
    ProtokollModus = 2;
    IniWriteItemString("Protokoll", "Protokoll", 15, " 1.00005785039900E+0012");
    starten();
    ASSERT_EQ(dialogs.count(), 4);
    EXPECT_TRUE(dialogs.at(3).text.endsWith(
        QStringLiteral("'1.00005785039900E+0012' is not a valid date and time")));
    EXPECT_EQ(DateiName, "QUOR0001");
    EXPECT_EQ(IniReadItemFloat("Protokoll", "Protokoll", 15, 0), std::floor(Now()));
    EXPECT_TRUE(std::filesystem::exists(folder + "log/QUOR0001.TXT"));
    starten();
    starten();
    EXPECT_EQ(dialogs.count(), 4); // the repaired file reads without a report
}

} // namespace
} // namespace qb::testing
