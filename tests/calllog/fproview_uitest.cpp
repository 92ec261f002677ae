// The log viewer: the current log as the counted calls wrote it, the sums
// with thousands separators, another file through the open dialog, the
// column widths and place it keeps, and the files it cannot show.
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include "calllog/fprotkol_zaehler.h"
#include "calllog/fproview.h"
#include "counter/zaehlerfixture.h"
#include "platform/ui/filepicker.h"
#include "platform/ui/hints.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/modal.h"
#include "platform/ui/speedbutton.h"
#include "support/captionfit.h"

namespace qb::testing {
namespace {

// Drives the log viewer through the main window and checks its captions, model, column widths and
// message boxes against log files written into a temporary folder. A test calls mitProtokoll()
// first, because it opens the window, creates the log folder and sets the global log settings that
// decide which file is shown. logSchreiben() then puts the bytes in place, and ansehen() clicks
// the tool button and runs the test's checks while the dialog is up. Message boxes land in
// dialogs, while the viewer itself is counted by the ModalRecorder. The log settings and the file
// picker are global, so SetUp and TearDown reset them around each test.
class ProtokollView : public ZaehlerTest {
protected:
    void SetUp() override
    {
        ZaehlerTest::SetUp();
        resetProtokollZaehler();
    }
    void TearDown() override
    {
        // A picker set by a test captures that test's locals by reference, so it must not outlive
        // the test body.
        setOpenFilePicker({});
        ZaehlerTest::TearDown();
        resetProtokollZaehler();
    }

    // The main window logging into folder/log under the fixed name MEINLOG.
    TFMain &mitProtokoll()
    {
        einstellungenSchreiben("");
        TFMain &w = open();
        // folder already ends with a separator, since names are joined to it directly.
        // ProtokollPfad gets none, so the viewer has to add the one before the file name.
        std::filesystem::create_directory(folder + "log");
        ProtokollPfad = folder + "log";
        // Mode 3 takes DateiName as it stands. The dated and numbered modes would make the file
        // name depend on the clock or on stored counters.
        ProtokollModus = 3;
        DateiName = "MEINLOG";
        w.ProtokollSymbolAktualisieren();
        // The tests count messages from zero, so whatever was recorded while the window opened is
        // dropped here.
        dialogs.clear();
        return w;
    }
    void logSchreiben(const std::string &name, const std::string &bytes)
    {
        // Binary mode keeps the CR LF pairs and single bytes exactly as the test gives them. The
        // folder must exist already, as a stream creates no directories.
        std::ofstream(folder + "log/" + name, std::ios::binary) << bytes;
    }

    // Opens the viewer as the tool button does; act works on it while it shows.
    ModalRecorder::Showing ansehen(const std::function<void(TFProtokollView &)> &act)
    {
        // EXPECT_NE does not stop the callback, hence the extra check before v is used. An ASSERT
        // inside act leaves that lambda alone: the code after ansehen() still runs.
        ModalRecorder rec([&](QDialog &d) {
            auto *v = qobject_cast<TFProtokollView *>(&d);
            EXPECT_NE(v, nullptr);
            if (v)
                act(*v);
            return int(mrNone);
        });
        window->SpeedProtokoll->click();
        EXPECT_EQ(rec.count(), 1);
        // front() on an empty list is undefined, so a viewer that never opened yields a default
        // Showing and leaves the failed count as the report.
        return rec.count() ? rec.showings().front() : ModalRecorder::Showing{};
    }

    // col counts fields from 0 in the model. ColCount() and ColWidth() also count the line-number
    // column, so field 0 here is column 1 there.
    static std::string zelle(const TFProtokollView &v, int row, int col)
    {
        return v.Modell->index(row, col).data().toString().toStdString();
    }
    static std::string kopf(const TFProtokollView &v, int col)
    {
        return v.Modell->headerData(col, Qt::Horizontal).toString().toStdString();
    }
    static std::string t(const TLabel *l) { return l->caption().toStdString(); }
};

TEST_F(ProtokollView, ShowsTheCallsTheCounterLoggedWithTheirSums)
{
    TFMain &w = mitProtokoll();
    // Switching on the online surcharge adds two columns, the surcharge and the total, to the nine
    // written by default. That makes the eleven fields expected below.
    MitOnlinekosten = true;
    // Two City calls at 10:00, 90 s a unit: 100 s (2 units) and 1000 s (12 units).
    for (int s : {100, 1000}) {
        // The first starten() begins a call and the second ends it, which writes its record. At
        // 0,12 DM a unit, 2 units give 0,24 and 12 units give 1,44, together 1,68.
        starten();
        sekunden(s);
        starten();
    }
    ASSERT_TRUE(w.MProtokollBetrachten->isEnabled());
    ansehen([&](TFProtokollView &v) {
        const std::string pfad = folder + "log/MEINLOG.TXT";
        EXPECT_EQ(v.Caption().toStdString(), "Datei: " + pfad);
        EXPECT_EQ(v.ColCount(), 12); // the line numbers and eleven fields
        EXPECT_EQ(kopf(v, 0), "Verbindungsziel");
        EXPECT_EQ(kopf(v, 8), "Verbindungskosten [DM]");
        // Vertical section 1 reads "2": records are numbered from 1 and the header line is not
        // counted.
        EXPECT_EQ(v.Modell->headerData(1, Qt::Vertical).toString().toStdString(), "2");
        ASSERT_EQ(v.Modell->rowCount(), 2);
        EXPECT_EQ(zelle(v, 0, 2), "City");
        EXPECT_EQ(zelle(v, 0, 8), "0,24");
        EXPECT_EQ(zelle(v, 1, 8), "1,44");
        EXPECT_EQ(t(v.Label1), "Verbindungskosten: 1,68 DM");
        EXPECT_EQ(t(v.Label3), "Onlinezuschlag: 0,00 DM");
        // The log has no T-Onlinezuschlag column, so its label stays empty, whereas the online
        // column exists and sums to 0,00. Label2 and Label3 stand in the opposite order to their
        // columns.
        EXPECT_EQ(t(v.Label2), "");
        EXPECT_EQ(t(v.Label4), "Gesamtkosten: 1,68 DM");
        for (int i = 1; i < v.ColCount(); ++i)
            EXPECT_EQ(v.ColWidth(i), 75) << i;
        EXPECT_EQ(hint(v.SpeedOpen).toStdString(), "Öffnet anderes \rProtkoll");
        EXPECT_EQ(hint(v.SpeedExit).toStdString(), "");
        EXPECT_TRUE(isStayOnTop(&v));
    });
    // The global pointer has to be null again after closing, or later code could reach a viewer
    // that is gone.
    EXPECT_EQ(FProtokollView, nullptr);
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(ProtokollView, SumsCarryThousandsSeparatorsAndBadCellsAreNamedOnce)
{
    mitProtokoll();
    // The viewer splits at this global and does not detect the separator from the file, so a log
    // written with semicolons needs it set before opening.
    Trennzeichen = ';';
    logSchreiben("MEINLOG.TXT", "Ziel;Verbindungskosten [DM];Onlinezuschlag [DM];T-Onlinezuschlag [DM];"
                                "Gesamtkosten [DM]\r\n"
                                "A;1234,50;1,00;2,00;1237,50\r\nB;;;;\r\nC;1000;x;0,5;1000,5\r\n");
    ansehen([&](TFProtokollView &v) {
        // 1234,50 + 1000 gives 2.234,50, with the blank cell of record B counting 0. The "x" is
        // left out of its own column alone: the 1000, 0,5 and 1000,5 beside it still count.
        EXPECT_EQ(t(v.Label1), "Verbindungskosten: 2.234,50 DM");
        EXPECT_EQ(t(v.Label3), "Onlinezuschlag: 1,00 DM");
        EXPECT_EQ(t(v.Label2), "T-Onlinezuschlag: 2,50 DM");
        EXPECT_EQ(t(v.Label4), "Gesamtkosten: 2.238,00 DM");
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString(),
                  "In Zeile 3, Spalte 3 der Protokolldatei steht keine Zahl: \"x\".\r"
                  "Diese Zelle ist in den Summen nicht enthalten.");
        EXPECT_EQ(dialogs.last().type, mtInformation);
        EXPECT_EQ(dialogs.last().pos, QPoint(v.Left(), v.Top() + 115));
    });
}

TEST_F(ProtokollView, SumsOfAYearFitBesideTheButtonsAtTheFirstSize)
{
    mitProtokoll();
    Trennzeichen = ';';
    logSchreiben("MEINLOG.TXT", "Verbindungskosten [DM];Onlinezuschlag [DM];T-Onlinezuschlag [DM];"
                                "Gesamtkosten [DM]\r\n"
                                "37036,80;930,00;960,00;38926,80\r\n");
    ansehen([&](TFProtokollView &v) {
        // No place is stored in this test, so the viewer opens at its designed width, the
        // narrowest case the long sums are checked against.
        EXPECT_EQ(v.Width(), 554);
        EXPECT_EQ(t(v.Label4), "Gesamtkosten: 38.926,80 DM");
        EXPECT_EQ(clippedTexts(v), std::vector<std::string>{});
        for (const TLabel *l : {v.Label1, v.Label3, v.Label4}) {
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_LE(l->geometry().right(), v.SpeedOpen->x());
        }
        // The labels are transparent: what must not meet is their texts (the
        // surcharges right-aligned, the others left-aligned).
        const auto text = [](const TLabel *l) { return QFontMetrics(l->font()).horizontalAdvance(l->caption()); };
        // A left-aligned text ends at x plus its advance, and a right-aligned one starts at the
        // right edge minus its advance. Comparing the label rectangles instead would report
        // overlaps that nobody sees.
        EXPECT_LT(v.Label1->x() + text(v.Label1), v.Label3->geometry().right() - text(v.Label3));
        EXPECT_LT(v.Label1->x() + text(v.Label1), v.Label2->geometry().right() - text(v.Label2));
        EXPECT_LT(v.Label3->geometry().right(), v.Label4->x());
        EXPECT_EQ(v.Label2->geometry().right(), v.Label3->geometry().right());
    });
}

TEST_F(ProtokollView, ABadCellIsReportedOverTheStoredPlace)
{
    mitProtokoll();
    Trennzeichen = ';';
    logSchreiben("MEINLOG.TXT", "Gesamtkosten [DM]\r\nx\r\n");
    // The section is appended to the current settings text, so what the main window needs is kept.
    // Fenster holds left, top, width and height.
    writeIni(iniText() + "[Protokoll]\nFenster=20,30,400,250\n");
    ansehen([&](TFProtokollView &v) {
        ASSERT_EQ(dialogs.count(), 1);
        // 30 + 115 = 145 proves that the stored place is applied before the message appears.
        // Loading the file first would put the message over the default place.
        EXPECT_EQ(dialogs.last().pos, QPoint(20, 30 + 115));
        EXPECT_EQ(v.Left(), 20);
    });
}

TEST_F(ProtokollView, ALogWithAnotherSeparatorShowsEachLineInOneColumn)
{
    mitProtokoll();
    logSchreiben("MEINLOG.TXT", "Ziel;Verbindungskosten [DM]\r\nA;0,24\r\n");
    ansehen([&](TFProtokollView &v) {
        // The separator is still the default here, so the semicolon line is a single field beside
        // the line numbers. Its whole header text matches no money column, which leaves the sums
        // blank and not 0,00.
        EXPECT_EQ(v.ColCount(), 2);
        EXPECT_EQ(zelle(v, 0, 0), "A;0,24");
        for (const TLabel *l : {v.Label1, v.Label2, v.Label3, v.Label4})
            EXPECT_EQ(t(l), "");
    });
}

TEST_F(ProtokollView, AHeaderOnlyLogShowsAnEmptyTableWithZeroSums)
{
    mitProtokoll();
    Trennzeichen = ';';
    logSchreiben("MEINLOG.TXT", "Ziel;Verbindungskosten [DM];Gesamtkosten [DM]\r\n");
    ansehen([&](TFProtokollView &v) {
        EXPECT_EQ(v.Modell->rowCount(), 0);
        EXPECT_EQ(t(v.Label1), "Verbindungskosten: 0,00 DM");
        EXPECT_EQ(t(v.Label4), "Gesamtkosten: 0,00 DM");
    });
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(ProtokollView, AMissingLogIsNamedAndAnotherCanBeOpened)
{
    mitProtokoll();
    Trennzeichen = ';';
    logSchreiben("ANDERES.TXT", "Ziel;Gesamtkosten [DM]\r\nA;0,36\r\n");
    // Collects what the viewer asks for, so the checks below can look at the filter, extension and
    // starting folder of the request.
    std::vector<OpenFileRequest> gefragt;
    setOpenFilePicker([&](QWidget *, const OpenFileRequest &r) -> std::optional<QString> {
        gefragt.push_back(r);
        return QString::fromStdString(folder + "log/ANDERES.TXT");
    });
    ansehen([&](TFProtokollView &v) {
        // The message has already been recorded when act starts, because the viewer tries the
        // current log while opening. It stays open with an empty model, from which another file
        // can be chosen.
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString(), "Die Protokolldatei " + folder +
                                                         "log/MEINLOG.TXT konnte nicht gelesen werden.\r"
                                                         "Die Datei ist nicht vorhanden.");
        EXPECT_EQ(v.Modell->rowCount(), 0);
        EXPECT_EQ(v.Modell->columnCount(), 0);
        v.SpeedOpen->click();
        ASSERT_EQ(gefragt.size(), 1u);
        EXPECT_EQ(gefragt[0].filterName.toStdString(), "Protkolldatei (TXT)");
        EXPECT_EQ(gefragt[0].pattern.toStdString(), "*.TXT");
        EXPECT_EQ(gefragt[0].defaultExt.toStdString(), "TXT");
        EXPECT_EQ(gefragt[0].initialDir.toStdString(), folder + "log/");
        EXPECT_EQ(v.Caption().toStdString(), "Datei: " + folder + "log/ANDERES.TXT");
        EXPECT_EQ(zelle(v, 0, 1), "0,36");
        EXPECT_EQ(t(v.Label4), "Gesamtkosten: 0,36 DM");
    });
}

TEST_F(ProtokollView, AFolderInPlaceOfTheLogIsNamedInTheUsersLanguage)
{
    mitProtokoll();
    // A directory under the log's name exists but cannot be read as a file, which separates this
    // reason from that of a missing one.
    std::filesystem::create_directory(folder + "log/MEINLOG.TXT");
    ansehen([&](TFProtokollView &v) {
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString(), "Die Protokolldatei " + folder +
                                                         "log/MEINLOG.TXT konnte nicht gelesen werden.\r"
                                                         "Das ist ein Verzeichnis, keine Datei.");
        EXPECT_EQ(v.Modell->rowCount(), 0);
    });
}

TEST_F(ProtokollView, ASecondFileStartsFromAnEmptyTable)
{
    mitProtokoll();
    Trennzeichen = ';';
    logSchreiben("MEINLOG.TXT", "A;B;C\r\n1;2;3\r\n4;5;6\r\n");
    logSchreiben("KURZ.TXT", "X\r\n");
    setOpenFilePicker([&](QWidget *, const OpenFileRequest &) -> std::optional<QString> {
        return QString::fromStdString(folder + "log/KURZ.TXT");
    });
    ansehen([&](TFProtokollView &v) {
        EXPECT_EQ(v.Modell->rowCount(), 2);
        v.SpeedOpen->click();
        // Neither the two records nor columns B and C may survive from the first file. The short
        // file leaves one field plus the line numbers, hence 2.
        EXPECT_EQ(v.Modell->rowCount(), 0);
        EXPECT_EQ(v.ColCount(), 2);
    });
}

TEST_F(ProtokollView, ColumnWidthsAndPlaceAreKeptButNotThoseOfAMaximisedWindow)
{
    mitProtokoll();
    Trennzeichen = ';';
    logSchreiben("MEINLOG.TXT", "A;B\r\n1;2\r\n");
    // ColWidth starts with the line-number column. Its 10 is ignored on loading, and closing the
    // viewer writes the actual 50 back as item 0.
    writeIni(iniText() + "[Protokoll]\nColWidth=10,120,30,\nFenster=20,30,400,250\n");
    ansehen([&](TFProtokollView &v) {
        EXPECT_EQ(v.ColWidth(0), 50); // the line numbers keep the grid's width
        EXPECT_EQ(v.ColWidth(1), 120);
        EXPECT_EQ(v.ColWidth(2), 30);
        EXPECT_EQ(v.Left(), 20);
        EXPECT_EQ(v.Top(), 30);
        EXPECT_EQ(v.Width(), 400);
        EXPECT_EQ(v.Height(), 250);
        v.setColWidth(2, 66);
        v.setBounds(40, 50, 500, 280);
        v.SpeedExit->click();
    });
    EXPECT_EQ(IniReadItemInteger("Protokoll", "ColWidth", 0, -1), 50);
    EXPECT_EQ(IniReadItemInteger("Protokoll", "ColWidth", 2, -1), 66);
    IniRect r;
    ASSERT_TRUE(IniReadRect("Protokoll", "Fenster", r));
    EXPECT_EQ(r.Left, 40);
    // Despite its name, Right holds the width: 500 comes straight from setBounds(40, 50, 500,
    // 280), not 40 + 500. Bottom is the height in the same way.
    EXPECT_EQ(r.Right, 500);

    ansehen([&](TFProtokollView &v) {
        // Closing while maximised must leave the earlier rectangle in the settings, so the next
        // opening does not get the screen's size as its normal size.
        v.showMaximized();
        v.Close();
    });
    ASSERT_TRUE(IniReadRect("Protokoll", "Fenster", r));
    EXPECT_EQ(r.Left, 40);
    EXPECT_EQ(r.Bottom, 280);
}

TEST_F(ProtokollView, EveryOpenerShowsTheViewer)
{
    TFMain &w = mitProtokoll();
    w.MProtokollsymbol->setChecked(true);
    w.ProtokollSymbolAktualisieren();
    logSchreiben("MEINLOG.TXT", "A\r\n");
    ModalRecorder rec([](QDialog &) { return int(mrCancel); });
    w.MProtokollBetrachten->trigger();
    w.PopUpProtokollbetrachten->trigger();
    w.SpeedProtokoll->click();
    ASSERT_NE(w.ImageProtokollAnzeige->OnDblClick, nullptr);
    // The handler is called directly with the image as its sender. The assertion before it matters
    // because calling an empty handler would end the test abruptly.
    w.ImageProtokollAnzeige->OnDblClick(w.ImageProtokollAnzeige);
    EXPECT_EQ(rec.classNames(), std::vector<QString>(4, QStringLiteral("qb::TFProtokollView")));
}

} // namespace
} // namespace qb::testing
