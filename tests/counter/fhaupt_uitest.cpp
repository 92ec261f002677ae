// The main window's creation, first show, settings round trip and closing.
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include "platform/ui/speedbutton.h"
#include "counterfixture.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/fonts.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/tabset.h"
#include "platform/ui/timer.h"

namespace qb::testing {
namespace {

// Replaces the first occurrence only, and returns the text unchanged if there is none.
std::string replaced(std::string text, const std::string &what, const std::string &with)
{
    const auto at = text.find(what);
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

// A file written by this version: no upgrade note.
const std::string thisVersion = "[Systemwerte]\nVersion= 2.00000000000000E+0000\n";

// The form in which the save stores the place: left, top, right, bottom, not width and height. A
// window of 300 by 200 at 10,20 gives "10,20,310,220".
std::string fensterText(const TFMain &w)
{
    return std::to_string(w.Left()) + "," + std::to_string(w.Top()) + "," +
           std::to_string(w.Left() + w.Width()) + "," + std::to_string(w.Top() + w.Height());
}

// What the first save writes: every key, in the order of the save.
const char *const firstSave = R"([Farben]
Balken=65280,16776960,65535,16711935,255,255, 5.00000000000000E+0000,Ja,Ja,
Balkenhintergrund=15269887

[Schriften]
Schriften1=0,MS Sans Serif,10,1000,15269887,
Schriften2=8388608,MS Sans Serif,10,1000,15269887,
Schriften3=8388608,MS Sans Serif,10,1000,
Schriften4=255,MS Sans Serif,10,1000,
Schriften5=8388608,MS Sans Serif,10,1000,
Schriften6=8388608
Schriften7=255
Schriften8=15269887

[Extras]
Vordergrund=Nein
Symbolleiste=Ja
Mausinfo=Ja
Mausinfo2=Ja
Fenster speichern=Ja
Restzeit=Ja
Oldstyle=Nein
Menü=Ja
Groß=Nein
Auto=Nein
Start=Nein
Töne=Ja
Fenster={FENSTER}

[Tarifbereich]
Bereich=0,0,0,0,0,0,0,0,0,0,

[Optionen]
CityTarife=Nein,Nein,Nein,Nein,128,6250335,400,21,Nein,3,Nein,
LED=Ja,65280,16384,500,
Warn-LED=Ja,255,64,250,
Format=0
Online Zuschläge=6,2,7,5,60,10,Nein,Nein,
Sliding=3,3,3,3,Ja,Ja,Ja,Ja,

[Systemwerte]
Last= 7.29277000000000E+0005
Version= 2.00000000000000E+0000
iVersion= 2.00000000000000E+0000

[Protokoll]
Protokoll=QUORBAN,TXT,{DIR},9,0,1,0,0,0,Nein,Nein,Ja,Ja,1,Nein,
)";

using FirstStart = CounterWindowTest;

// No settings file exists here, so what is checked are the built-in defaults, the same ones that
// firstSave lists as text.
TEST_F(FirstStart, ShowsTheDefaultsWithoutAnyBox)
{
    TFMain &w = open();

    EXPECT_EQ(dialogs.count(), 0); // no upgrade note, no billing reminder, no resolution note
    EXPECT_EQ(w.Caption().toStdString(), "Quorbis 2.0");
    EXPECT_EQ(application().Title().toStdString(), "Quorbis 2.0");
    // The counter displays share one font and one background, stored as Schriften1: "0,MS Sans
    // Serif,10,1000,15269887". The digits 1000 stand for the four style flags, here the first one
    // alone, and 15269887 is 0xE8FFFF.
    for (TPanel *p : w.zaehlerAnzeigen()) {
        SCOPED_TRACE(p->objectName().toStdString());
        const TFont f = fontOf(p);
        EXPECT_EQ(f.name().toStdString(), "MS Sans Serif");
        EXPECT_EQ(f.size(), 10);
        EXPECT_EQ(f.style(), (TFontStyles{true, false, false, false}));
        EXPECT_EQ(f.color(), clBlack);
        EXPECT_EQ(p->color(), 0xE8FFFF);
    }
    // Colours keep blue in the high byte and red in the low one: clNavy is 0x800000, stored as
    // 8388608, and clRed is 0x0000FF, stored as 255.
    EXPECT_EQ(fontOf(w.PInfo).color(), clNavy);
    EXPECT_EQ(fontOf(w.LTime).color(), clNavy);
    EXPECT_EQ(w.DatumSchriftWerktag.color(), clNavy);
    EXPECT_EQ(w.DatumSchriftSonntag.color(), clRed);
    EXPECT_EQ(fontColorOf(w.ButtonStart), clNavy);
    EXPECT_EQ(w.Gauge1->backColor(), 0xE8FFFF);
    EXPECT_EQ(w.PDatumZeit->color(), 0xE8FFFF);

    // Lamps shown in their off colours, menu bar and tool bar shown, tariff panel cut off.
    EXPECT_TRUE(visibleFlag(w.PLED));
    EXPECT_TRUE(visibleFlag(w.PWarnLED));
    // The third field of each LED line is the colour of the unlit lamp: 16384 is 0x004000, a dark
    // green, and 64 is 0x000040, a dark red.
    EXPECT_EQ(w.PLED->color(), 0x004000);
    EXPECT_EQ(w.PWarnLED->color(), 0x000040);
    EXPECT_FALSE(w.MainMenu->isHidden());
    for (QMenu *m : {w.MDatei, w.MGebhrenrechner, w.MInformationen, w.MExtras, w.MHilfe})
        EXPECT_TRUE(m->menuAction()->isVisible()) << m->objectName().toStdString();
    EXPECT_TRUE(visibleFlag(w.PSymbol));
    // 33 pixels of tool bar and 168 of main area. The open tariff panel would add 137, as later
    // tests show.
    EXPECT_EQ(w.ClientHeight(), 33 + 168);
    EXPECT_EQ(w.PHaupt->y(), 33);
    EXPECT_TRUE(visibleFlag(w.ButtonArrowDown));
    EXPECT_FALSE(visibleFlag(w.ButtonArrowUp));
    EXPECT_FALSE(w.MTarifbereichzeigen->checked());
    // The client is 4 + 1 pixels wider than the right edge of the exit button at 96 ppi.
    EXPECT_EQ(w.ClientWidth(), w.SpeedExit->x() + w.SpeedExit->width() + 5);

    // The window opens centred on the screen and, by the default, not on top.
    const QRect screen = w.screen()->geometry();
    // Whole-number division, as in the window's own placing; an odd remainder is dropped.
    EXPECT_EQ(w.Left(), (screen.width() - w.Width()) / 2);
    EXPECT_EQ(w.Top(), (screen.height() - w.Height()) / 2);
    EXPECT_FALSE(isStayOnTop(&w));

    EXPECT_TRUE(w.MSignaltoene->checked());
    EXPECT_TRUE(w.MMausinfoZeigen->checked());
    EXPECT_TRUE(w.ShowHint());
    // Follows Format=0 in the settings; Format=3 checks PopUp240Sek instead, as the Restart test
    // shows.
    EXPECT_TRUE(w.PopUp000400->checked());
    EXPECT_FALSE(w.PopUp240Sek->checked());
    EXPECT_EQ(w.TabSet->tabIndex(), 0);
    EXPECT_EQ(w.Notebook1->pageIndex(), 0);
    EXPECT_FALSE(w.MGewinnspiel->isVisible()); // the prize draw ended on 7 September 1997
}

TEST_F(FirstStart, ClosingWritesEveryKeyOfTheSave)
{
    TFMain &w = open();
    ASSERT_TRUE(closeWindow());

    // The log folder defaults to the working directory. It is asked for through Qt again because
    // it may be spelled differently from dir.path() if the temporary folder is reached through a
    // link.
    std::string expected = replaced(firstSave, "{DIR}", QDir::currentPath().toStdString());
    // The window is closed but not destroyed, so its edges can still be read.
    expected = replaced(expected, "{FENSTER}", fensterText(w));
    // Compares the whole text, so a missing key, an extra key or a change of order fails.
    EXPECT_EQ(iniText(), expected);
}

TEST_F(FirstStart, TheGlyphsAreLoadedOnlyAsAPair)
{
    const QString resources = QStringLiteral(QUORBIS_TEST_DATA "/../../resources/");
    struct Row {
        const char *name;
        bool up, down, glyph;
    };
    for (const Row &row : {Row{"both", true, true, true}, Row{"up only", true, false, false},
                           Row{"down only", false, true, false}, Row{"none", false, false, false}}) {
        SCOPED_TRACE(row.name);
        // Clears the files of the row before. Without this "up only" would still find both, and
        // QFile::copy does not overwrite an existing file. The bare names lie in the temporary
        // folder, which is the working directory.
        QFile::remove(QStringLiteral("phoneup.bmp"));
        QFile::remove(QStringLiteral("phonedwn.bmp"));
        if (row.up) {
            ASSERT_TRUE(QFile::copy(resources + "phoneup.bmp", QStringLiteral("phoneup.bmp")));
        }
        if (row.down) {
            ASSERT_TRUE(QFile::copy(resources + "phonedwn.bmp", QStringLiteral("phonedwn.bmp")));
        }
        TFMain &w = open();
        // With one file of the two missing, the button has no icon and both pictures stay empty,
        // so a picture for one state never appears without the other.
        EXPECT_EQ(!w.ButtonStart->icon().isNull(), row.glyph);
        EXPECT_EQ(!w.PhoneUpBild.isNull(), row.glyph);
        EXPECT_EQ(!w.PhoneDownBild.isNull(), row.glyph);
        window.reset();
    }
}

TEST_F(FirstStart, ScreenshotOfTheWindowAsItOpens)
{
    const QString resources = QStringLiteral(QUORBIS_TEST_DATA "/../../resources/");
    QFile::copy(resources + "phoneup.bmp", QStringLiteral("phoneup.bmp"));
    QFile::copy(resources + "phonedwn.bmp", QStringLiteral("phonedwn.bmp"));
    TFMain &w = open();
    // Draws the window into a picture without the frame, which is why its width is compared with
    // the client width.
    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), w.ClientWidth());
    // Saved to the build folder, where it outlives the temporary folder and can be looked at.
    EXPECT_TRUE(shot.save(QStringLiteral(QUORBIS_BINARY_DIR "/counter_mainwindow.png")));
}

TEST_F(FirstStart, ScreenshotWithTheTariffPanelOnEveryPage)
{
    // Groß=Ja opens the tariff panel, and the first two fields of CityTarife show the city weekend
    // and CityPlus controls, so that the pictures include them.
    writeIni(thisVersion + "[Extras]\nGroß=Ja\n[Optionen]\nCityTarife=Ja,Ja,Nein,Nein,128,6250335,400,"
                           "21,Ja,3,Nein,\n");
    TFMain &w = open();
    // Tool bar, main area and the 137 pixels of the open tariff panel.
    EXPECT_EQ(w.ClientHeight(), 33 + 168 + 137);
    for (int tab = 0; tab < 8; ++tab) {
        w.TabSet->setTabIndex(tab);
        const QImage shot = w.grab().toImage();
        EXPECT_TRUE(shot.save(QStringLiteral(QUORBIS_BINARY_DIR "/counter_mainwindow_tab%1.png").arg(tab)));
    }
}

// A settings file in which nothing has its default value.
const char *const everyKeySet = R"([Farben]
Balken=255,65535,65280,16711680,8421504,16711935, 7.50000000000000E+0000,Nein,Nein,
Balkenhintergrund=16777215

[Schriften]
Schriften1=32768,Arial,12,1100,12632256,
Schriften2=128,Courier New,9,10,16777215,
Schriften3=0,Times New Roman,11,100,
Schriften4=16711680,Arial,11,1001,
Schriften5=255,Arial,14,0,
Schriften6=32768
Schriften7=16711935
Schriften8=12648447

[Extras]
Vordergrund=Ja
Symbolleiste=Nein
Mausinfo=Nein
Mausinfo2=Nein
Fenster speichern=Ja
Restzeit=Nein
Oldstyle=Ja
Menü=Nein
Groß=Ja
Auto=Nein
Start=Ja
Töne=Nein
Fenster={FENSTER}
Nur eine Instanz=Ja

[Tarifbereich]
Bereich=6,6,2,1,1,2,8,1,3,2,

[Optionen]
CityTarife=Ja,Ja,Ja,Ja,255,8421504,123,15,Ja,5,Ja,
LED=Nein,65535,8421376,300,
Warn-LED=Nein,16711935,4194304,150,
Format=3
Online Zuschläge=8,3,9,6,30,5,Ja,Ja,
Sliding=5,6,7,8,Nein,Ja,Nein,Ja,
PixelHinweis=Ja

[Systemwerte]
Last= 7.29277000000000E+0005
Version= 2.00000000000000E+0000
iVersion= 2.00000000000000E+0000

[Protokoll]
Protokoll=ANRUFE,LOG,/var/log/quorbis,35,2,15,3,2,1,Ja,Ja,Nein,Nein,7,Ja,
Kosten= 7.29000000000000E+0005, 1.20000000000000E+0000,0,0, 1.20000000000000E+0000,10,Nein, 2.46000000000000E+0001,Nein,Nein,

[Mein Tarif]
Mein Tarif= 6.00000000000000E+0001, 9.00000000000000E+0001,0, 3.75000000000000E+0000,
Mein Tarif 1=Büro
Mein Tarif 2=Oma & Opa
)";

using Restart = CounterWindowTest;

TEST_F(Restart, EverySettingIsReadAndWrittenBackUnchanged)
{
    // Only left and top are given here: they are what places the window. The save writes all four
    // edges, so the placeholder is filled differently for reading and for comparing.
    writeIni(replaced(everyKeySet, "{FENSTER}", "10,20"));
    TFMain &w = open();
    // Billing day 15 is 5 days away and the reminder is set to 5 days, but Last already holds
    // 729277, today's number. This is not the first start of the day, so no reminder comes.
    EXPECT_EQ(dialogs.count(), 0);

    // What was read is on the screen and in the variables.
    EXPECT_EQ(w.Left(), 10);
    EXPECT_EQ(w.Top(), 20);
    // The style number is read as four digits with leading zeros dropped. 1100 sets the first two
    // flags; the 10 of Schriften2 is 0010 and sets the third. 32768 is 0x008000.
    EXPECT_EQ(fontOf(w.PSummeDM), TFont(QStringLiteral("Arial"), 12, TFontStyles{true, true}, 0x008000));
    EXPECT_EQ(w.PEinheiten->color(), 0xC0C0C0);
    EXPECT_EQ(fontOf(w.PInfo), TFont(QStringLiteral("Courier New"), 9, TFontStyles{false, false, true}, 0x000080));
    EXPECT_EQ(SchriftfarbeNormal, 0x008000);
    EXPECT_EQ(StartknopfFarbeAus, 0x008000);
    EXPECT_EQ(fontColorOf(w.ButtonStart), 0x008000);
    EXPECT_EQ(DatumHintergrund, 0xC0FFFF);
    EXPECT_TRUE(isStayOnTop(&w));
    EXPECT_FALSE(visibleFlag(w.PSymbol));
    EXPECT_TRUE(w.MainMenu->isHidden());
    EXPECT_EQ(w.ClientHeight(), 168 + 137); // tariff panel shown, tool bar hidden
    EXPECT_TRUE(visibleFlag(w.ButtonArrowUp));
    // The first field of Bereich is the tab and the second the tariff family, here both 6. The
    // zones follow: the seventh field sets RGZone0190 to 8, the ninth RGZoneWelt to 3.
    EXPECT_EQ(w.TabSet->tabIndex(), 6);
    EXPECT_EQ(w.Notebook1->pageIndex(), 6);
    EXPECT_EQ(Tarifart, 6);
    EXPECT_EQ(MeinTarifNr, 2);
    EXPECT_EQ(w.RGZone0190->itemIndex(), 8);
    EXPECT_EQ(w.RGZoneWelt->itemIndex(), 3);
    EXPECT_TRUE(visibleFlag(w.PPCityWeekend));
    EXPECT_TRUE(visibleFlag(w.PPCityPlus));
    EXPECT_TRUE(w.PopUpCityPlus->isVisible());
    EXPECT_TRUE(visibleFlag(w.PPOnline));
    EXPECT_TRUE(w.CBOnlineZuschlag->checked());
    EXPECT_TRUE(w.MOnlineZuschlag->checked());
    EXPECT_EQ(CityPlusBudget, 123);
    EXPECT_EQ(AbrechnungsTag, 15);
    EXPECT_EQ(TageVorAbrechnung, 5);
    // A lamp can be hidden and still take its colours and interval, so these are checked even with
    // LED=Nein.
    EXPECT_FALSE(visibleFlag(w.PLED));
    EXPECT_EQ(w.PLED->color(), 0x808000);
    EXPECT_EQ(w.TimerLED->Interval(), 300);
    EXPECT_EQ(w.TimerWarnLED->Interval(), 150);
    EXPECT_EQ(TitelFormat, 3);
    EXPECT_EQ(OnlineTaktSekunden, 30);
    EXPECT_TRUE(TOnlineNutzung);
    EXPECT_EQ(GleitSchritte[3], 8);
    EXPECT_FALSE(GleitAnimation[2]);
    // The value is compared exactly, without a tolerance. That works because 3.75 has an exact
    // binary form.
    EXPECT_EQ(static_cast<long double>(PersTarifTakt[4]), 3.75L);
    EXPECT_EQ(PersTarifName[1].toStdString(), "Büro");
    EXPECT_EQ(PersTarifName[2].toStdString(), "Oma & Opa");
    // The file names tariffs 1 and 2 only; a tariff without a key keeps its built-in name.
    EXPECT_EQ(PersTarifName[3].toStdString(), "Mein Tarif 3");
    // The file stores the character as its code: 35 is '#'. The default 9 is the tab.
    EXPECT_EQ(UserZeichen, '#');
    EXPECT_EQ(Trennzeichen, '#');
    // The seventh field of the log line, the same one that the log mode tests vary.
    EXPECT_EQ(ProtokollModus, 3);
    EXPECT_TRUE(w.MInofZuGespraechsbeginn->checked());
    EXPECT_FALSE(w.MInfoKeine->checked());
    EXPECT_TRUE(visibleFlag(w.ImageProtokollAnzeige));
    EXPECT_EQ(w.MPopUpProtokollName->caption().toStdString(), "ANRUFE.LOG");
    EXPECT_EQ(w.MPopUpProtokollPfad->caption().toStdString(), "/var/log/quorbis");
    EXPECT_TRUE(w.MNurEineInstanz->checked());
    EXPECT_TRUE(StartAlsSymbol);
    EXPECT_FALSE(w.MSignaltoene->checked());
    EXPECT_TRUE(w.PopUp240Sek->checked());

    // The edges are read before closing, because the window fills in the right and bottom that the
    // file did not give.
    const std::string fenster = fensterText(w);
    ASSERT_TRUE(closeWindow());
    // Also covers keys that a first save leaves out, such as PixelHinweis, Kosten and the personal
    // tariffs. Last and the two version values match only because the file already holds today's
    // number and this version.
    EXPECT_EQ(iniText(), replaced(everyKeySet, "{FENSTER}", fenster));
}

TEST_F(Restart, AFirstSaveReadsBackAsTheSameWindow)
{
    open();
    ASSERT_TRUE(closeWindow());
    const std::string first = iniText();
    // Imitates a new program start: the window goes, then the variables return to their defaults.
    // If they kept their values, a key that is written but not read back would go unnoticed.
    window.reset();
    resetFhaupt();
    resetLogSettings();
    resetFarben();
    open();
    ASSERT_TRUE(closeWindow());
    EXPECT_EQ(iniText(), first);
}

TEST_F(Restart, TheWarningColourOfACallIsNeverStored)
{
    TFMain &w = open();
    // Puts one display into the warning colour by hand. The displays share Schriften1, so a save
    // that took the colour from this one would turn them all red at the next start.
    applyFontColor(w.PVerbindungsDauer, clRed);
    EinstellungenSpeichern();
    EXPECT_NE(iniText().find("Schriften1=0,MS Sans Serif,10,1000,"), std::string::npos);
    // The save also changes the window itself: the display has its normal colour again afterwards.
    EXPECT_EQ(fontColorOf(w.PVerbindungsDauer), clBlack);
}

using WindowPlace = CounterWindowTest;

TEST_F(WindowPlace, IsRestoredOnlyWhileItIsToBeSaved)
{
    writeIni(thisVersion + "[Extras]\nFenster speichern=Nein\nFenster=10,20\n");
    TFMain &w = open();
    const QRect screen = w.screen()->geometry();
    // The stored place 10,20 is ignored and the window is centred, as on a first start.
    EXPECT_EQ(w.Left(), (screen.width() - w.Width()) / 2);
    ASSERT_TRUE(closeWindow());
    // The place is written even with Fenster speichern=Nein; the setting governs only whether it
    // is used when the window opens.
    EXPECT_NE(iniText().find("Fenster=" + fensterText(w) + "\n"), std::string::npos);

    window.reset();
    writeIni(thisVersion + "[Extras]\nFenster speichern=Ja\nFenster=10,20\n");
    TFMain &w2 = open();
    EXPECT_EQ(w2.Left(), 10);
    EXPECT_EQ(w2.Top(), 20);
}

// A place that would leave the window off every screen (-40000 reads as 25536
// in 16 bits) centres it, as no stored place does; the boxes placed at the
// window then show on the screen too.
TEST_F(WindowPlace, OffEveryScreenTheWindowIsCentred)
{
    // One coordinate off the screen is enough: 3000 lies to the right of it and -3000 above it,
    // each paired with a usable second value.
    for (const char *fenster : {"-40000,-40000", "3000,20", "10,-3000"}) {
        SCOPED_TRACE(fenster);
        // Does nothing in the first round; later it removes the window of the round before, ahead
        // of the next start.
        window.reset();
        writeIni(thisVersion + "[Extras]\nFenster speichern=Ja\nFenster=" + fenster + "\n");
        TFMain &w = open();
        const QRect screen = w.screen()->geometry();
        EXPECT_EQ(w.Left(), (screen.width() - w.Width()) / 2);
        EXPECT_EQ(w.Top(), (screen.height() - w.Height()) / 2);
    }
    window.reset();
    writeIni(thisVersion + "[Extras]\nFenster speichern=Ja\nFenster=-40,-10\n");
    TFMain &w = open();
    EXPECT_EQ(w.Left(), -40); // partly on the screen: kept
    EXPECT_EQ(w.Top(), -10);
}

TEST_F(WindowPlace, APersonalTariffKeepsTheTariffPanelHidden)
{
    // The second field of Bereich picks family 8, a personal tariff, while Groß=Ja asks for the
    // open panel.
    writeIni(thisVersion + "[Extras]\nGroß=Ja\n[Tarifbereich]\nBereich=0,8,0,0,0,0,0,0,0,1,\n");
    TFMain &w = open();
    // The 137 pixels of the tariff panel are missing, so the personal tariff wins over the
    // setting.
    EXPECT_EQ(w.ClientHeight(), 33 + 168);
    EXPECT_FALSE(visibleFlag(w.ButtonArrowUp));
    EXPECT_EQ(Tarifart, 8);
    ASSERT_TRUE(closeWindow());
    // The save stores the state the window really has, so the Ja of the file turns into Nein.
    EXPECT_NE(iniText().find("Groß=Nein\n"), std::string::npos);
}

TEST_F(WindowPlace, OldstyleLooksFlatAndSitsLower)
{
    TFMain &normal = open();
    // Copied as a number because the reference normal no longer refers to a window after the
    // reset.
    const int top = normal.PDatumZeit->y();
    EXPECT_EQ(normal.PDatumZeit->borderStyle(), TBorderStyle::bsSingle);
    window.reset();
    writeIni(thisVersion + "[Extras]\nOldstyle=Ja\n");
    TFMain &old = open();
    // The old style moves the panel down by 4 pixels.
    EXPECT_EQ(old.PDatumZeit->y(), top + 4);
    EXPECT_EQ(old.PDatumZeit->borderStyle(), TBorderStyle::bsNone);
    EXPECT_EQ(old.PDatumZeit->bevelInner(), TPanelBevel::bvNone);
    // Without border and bevel, and in the colour of the panel beneath, it no longer stands out as
    // a box.
    EXPECT_EQ(old.PDatumZeit->color(), old.PHaupt->color());
}

TEST(AutoStart, TheFirstParameterAloneStartsCounting)
{
    struct Row {
        QStringList args;
        bool start;
    };
    // The first entry is the program name, so the parameter that counts is the second. Case does
    // not matter, but the word has to match in full, with its slash, and a later position does not
    // count.
    const Row rows[] = {
        {{"QUORBAN", "/AUTO"}, true},        {{"QUORBAN", "/auto"}, true},
        {{"QUORBAN", "/Auto"}, true},        {{"QUORBAN"}, false},
        {{"QUORBAN", "x", "/AUTO"}, false},  {{"QUORBAN", "/AUTOX"}, false},
        {{"QUORBAN", "AUTO"}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(TFMain::AutoParameter(row.args), row.start);
    }
}

TEST_F(CounterWindowTest, TheAutoSettingStartsCountingWhenTheWindowShows)
{
    // Counting begins while open shows the window, without a click on the start button.
    writeIni(thisVersion + "[Extras]\nAuto=Ja\n");
    TFMain &w = open();
    EXPECT_TRUE(w.zaehltGerade());
    EXPECT_TRUE(w.MAutostartfunktion->checked());
}

using UpgradeNote = CounterWindowTest;

TEST_F(UpgradeNote, IsShownOnceAfterAnOlderVersion)
{
    // Version 1.2 is older than the running 2.0. A first start, with no file at all, shows no
    // note.
    writeIni("[Systemwerte]\nVersion= 1.20000000000000E+0000\n");
    open();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text.toStdString(),
              "Bitte lesen Sie die Datei \"QUORBAN.WRI\", um Informationen\rzu den neuen "
              "Funktionen des Programmes zu erhalten!");
    EXPECT_EQ(dialogs.last().type, mtInformation);
    EXPECT_EQ(dialogs.last().buttons, mbOK);
    // This note is centred, unlike the error and reminder boxes, which are placed at the window.
    EXPECT_TRUE(dialogs.last().centred);
    ASSERT_TRUE(closeWindow());
    // The save raises the stored version to 2.0, and that is what keeps the second start silent.
    EXPECT_NE(iniText().find("Version= 2.00000000000000E+0000\n"), std::string::npos);

    window.reset();
    dialogs.clear();
    open();
    EXPECT_EQ(dialogs.count(), 0);
}

// --- the CityPlus billing reminder ------------------------------------------

struct ReminderRow {
    const char *name;
    int billingDay;
    int year, month, day;
    const char *expected; // nullptr: no reminder
    // The two defaults let most rows end after the expected words; only the rows about an empty
    // budget set them.
    int budget = 400;
    bool alsoWithoutBudget = false;
};

// Runs the same test for each row, every time with a fresh window, folder and clock.
class BillingReminder : public CounterWindowTest, public ::testing::WithParamInterface<ReminderRow> {};

TEST_P(BillingReminder, NamesTheDaysLeft)
{
    const ReminderRow &row = GetParam();
    // The date has to be set before open, because the reminder is worked out during the start.
    clock.clock.set(EncodeDate(row.year, row.month, row.day) + EncodeTime(9, 0, 0, 0), 1.0);
    // The reminder is switched on by the Ja in the third field. The 3 near the end is how many
    // days ahead it may come, and the last field asks for it even with a budget of 0.
    writeIni(thisVersion + "[Optionen]\nCityTarife=Nein,Ja,Ja,Nein,128,6250335," + std::to_string(row.budget) +
             "," + std::to_string(row.billingDay) + ",Nein,3," +
             (row.alsoWithoutBudget ? "Ja" : "Nein") + ",\n");
    QPoint at;
    // The box comes up inside open, before the test has a reference to the window, so the expected
    // place is noted while it shows. The window member is already set by then, because open
    // assigns it before calling Show.
    dialogs.onShow([&](const DialogRequest &) { at = QPoint(window->Left(), window->Top() + 115); });
    open();
    if (!row.expected) {
        // Without a reminder there must be no tone either.
        EXPECT_EQ(dialogs.count(), 0);
        EXPECT_EQ(beeps.count(), 0);
        return;
    }
    ASSERT_EQ(dialogs.count(), 1);
    // The expected words start with a blank and "läuft " ends with one, so the text really has two
    // blanks at that point.
    EXPECT_EQ(dialogs.last().text.toStdString(),
              std::string("Der Abrechnungszeitraum für Ihr CityPlus Einheiten-Budget\rläuft ") +
                  row.expected + " ab.");
    EXPECT_EQ(dialogs.last().type, mtInformation);
    EXPECT_EQ(dialogs.last().buttons, mbOK);
    EXPECT_FALSE(dialogs.last().centred);
    EXPECT_EQ(dialogs.last().pos, at);
    EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_ICONASTERISK});
}

// The limit of 3 days is included: 21 - 18 = 3 reminds, 21 - 17 = 4 does not. Once the day has
// passed, the next month counts, so the 22nd is 29 days early. Day 31 becomes 30 in April, and 30
// - 29 gives "morgen". Over the turn of the year, 30 December is 6 days before 5 January, 1
// January 4 and 2 January 3.
INSTANTIATE_TEST_SUITE_P(
    Days, BillingReminder,
    ::testing::Values(ReminderRow{"day21_on_17th_too_early", 21, 1997, 9, 17, nullptr},
                      ReminderRow{"day21_on_18th_in_3_days", 21, 1997, 9, 18, " in 3 Tagen"},
                      ReminderRow{"day21_on_20th_tomorrow", 21, 1997, 9, 20, " morgen"},
                      ReminderRow{"day21_on_21st_today", 21, 1997, 9, 21, " heute"},
                      ReminderRow{"day21_on_22nd_next_month_too_far", 21, 1997, 9, 22, nullptr},
                      ReminderRow{"day31_on_29_april_bills_on_30th", 31, 1997, 4, 29, " morgen"},
                      ReminderRow{"day5_on_30_december_too_far", 5, 1997, 12, 30, nullptr},
                      ReminderRow{"day5_on_1_january_too_far", 5, 1998, 1, 1, nullptr},
                      ReminderRow{"day5_on_2_january_in_3_days", 5, 1998, 1, 2, " in 3 Tagen"},
                      ReminderRow{"empty_budget_no_reminder", 21, 1997, 9, 20, nullptr, 0},
                      ReminderRow{"empty_budget_reminder_when_wanted", 21, 1997, 9, 20, " morgen", 0,
                                  true},
                      ReminderRow{"billing_day_0_names_no_day", 0, 1997, 9, 20, nullptr}),
    [](const ::testing::TestParamInfo<ReminderRow> &info) { return std::string(info.param.name); });

// Uses two starts at the same date, with the save of the first one between them.
TEST_F(CounterWindowTest, BillingReminderComesOnlyAtTheFirstStartOfADay)
{
    // One day before billing day 21, well within the 3 days.
    clock.clock.set(EncodeDate(1997, 9, 20) + EncodeTime(9, 0, 0, 0), 2.0);
    writeIni(thisVersion + "[Optionen]\nCityTarife=Nein,Ja,Ja,Nein,128,6250335,400,21,Nein,3,Nein,\n");
    {
        TFMain &w = open();
        EXPECT_EQ(dialogs.count(), 1);
        // Closing stores today's number as Last. The second start compares with it, so without
        // this save the reminder would come again.
        ASSERT_TRUE(closeWindow());
        (void)w;
    }
    window.reset();
    dialogs.clear();
    // The settings and the date are unchanged; only the stored Last now differs.
    open();
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(CounterWindowTest, BillingReminderLeavesStayOnTopWhileItShows)
{
    clock.clock.set(EncodeDate(1997, 9, 21) + EncodeTime(9, 0, 0, 0), 2.0);
    // Vordergrund=Ja puts the window on top during the start, so it already has that state when
    // the reminder comes up.
    writeIni(thisVersion + "[Extras]\nVordergrund=Ja\n[Optionen]\nCityTarife=Nein,Ja,Ja,Nein,128,6250335,400,21,"
             "Nein,3,Nein,\n");
    // Begins as true, so the check fails if the callback does not run.
    bool topWhileShown = true;
    // Uses the member because the box shows inside open, before w exists.
    dialogs.onShow([&](const DialogRequest &) { topWhileShown = isStayOnTop(window.get()); });
    TFMain &w = open();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_FALSE(topWhileShown);
    // The state has to return once the box is answered; otherwise the reminder would quietly undo
    // the user's setting.
    EXPECT_TRUE(isStayOnTop(&w));
}

} // namespace
} // namespace qb::testing
