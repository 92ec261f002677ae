// The menus and the tool bar: captions and key texts, the fixed messages
// with their beeps and stay-on-top, the log commands, the national
// calculator opened twice and destroyed with the main window, the modal
// openers, and the two program-end commands.
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include "calculators/calchost.h"
#include "calculators/calcnati.h"
#include "calculators/calcopen.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/label.h"
#include "calllog/fkosten.h"
#include "calllog/fnummer.h"
#include "counterfixture.h"
#include "platform/core/format.h"
#include "platform/ui/hints.h"
#include "platform/ui/image.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/modal.h"
#include "platform/ui/panel.h"
#include "platform/ui/spinedit.h"

namespace qb::testing {
namespace {

// Triggers the main window's menu items and tool bar buttons and checks the effects on messages,
// beeps, modal windows, the national calculator and the settings file. The usual path is to write
// the settings file, open the window, act, and then read either the window or, after closing or
// destroying it, the file. Messages and beeps arrive in the recorders dialogs and beeps, modal
// windows in a ModalRecorder, and call time passes through scheduler without waiting. Some state
// is global, such as FRechnerNational, RechnerOffen and InfoModus. A loop that opens the window
// several times therefore destroys it at the end of each pass.
class Menues : public CounterWindowTest {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
    }
    void TearDown() override
    {
        // The base class goes first, because the check after it is about what is left once its
        // clean-up is done: no national calculator may survive into the next test.
        CounterWindowTest::TearDown();
        ASSERT_EQ(FRechnerNational, nullptr);
    }
    static std::string text(const QAction *a) { return a->text().toStdString(); }
};

// --- captions, key texts, tool bar -------------------------------------------------

TEST_F(Menues, TheMenusShowTheirGermanKeyTexts)
{
    TFMain &w = open();
    // The part after the tab is the key text shown in the menu's right column. A single ampersand
    // marks the access letter, a double one stands for a real ampersand, as in the emergency call
    // item, which has no key.
    const std::pair<TMenuItem *, const char *> items[] = {
        {w.MZaehlerstarten, "Zähler &starten\tStrg+S"},
        {w.MProtokollBetrachten, "Pr&otokoll betrachten...\tStrg+P"},
        {w.Gesamtkostenbetrachten1, "&Kostenübersicht betrachten...\tStrg+U"},
        {w.Beenden1, "&Beenden\tAlt+F4"},
        {w.MNational, "&Deutschland...\tStrg+F1"},
        {w.MMobilfunk, "&Mobilfunk...\tStrg+F2"},
        {w.M0137, "013&7 u. 0138...\tStrg+F3"},
        {w.M0180x, "01&80x...\tStrg+F4"},
        {w.M0190x, "01&90x...\tStrg+F5"},
        {w.MTOnline, "&T-Online (01910 )...\tStrg+F6"},
        {w.MEuropa, "&Europa...\tStrg+F7"},
        {w.MWelt, "&Welt...\tStrg+F8"},
        {w.MPersnlicherTarif, "&Persönliche Tarife...\tStrg+F9"},
        {w.MCityPlusundCityWeenkend, "&CityPlus + CityWeekend...\tStrg+F10"},
        {w.Optionen1, "&Optionen...\tStrg+O"},
        {w.MenueVerbergen, "&Menü verbergen\tStrg+M"},
        {w.MSymbolleiste, "Symbolleiste &zeigen\tStrg+L"},
        {w.MTarifbereichzeigen, "&Tarifbereiche zeigen\tStrg+T"},
        {w.MImVordergrund, "Im &Vordergrund\tStrg+V"},
        {w.MSignaltoene, "A&kustische Signale\tStrg+G"},
        {w.MAutostartfunktion, "&Autostartfunktion\tStrg+A"},
        {w.MStartalsSymbol, "Start als S&ymbol\tStrg+Y"},
        {w.MFensterSpeichern, "&Fensterposition speichern\tStrg+F"},
        {w.MNotruf, "&Notruf (110 && 112)..."},
    };
    for (const auto &[item, erwartet] : items)
        EXPECT_EQ(text(item), erwartet);
    // Every key also works while the menu bar is hidden: the window has them.
    for (const auto &[item, erwartet] : items)
        if (!item->shortcut().isEmpty()) {
            // Qt does not fire a shortcut through a hidden menu bar alone. The action must also
            // belong to the window itself, which is what this looks for.
            EXPECT_TRUE(w.actions().contains(item)) << erwartet;
        }
}

TEST_F(Menues, TheToolBarHasFifteenButtonsWithHints)
{
    TFMain &w = open();
    const std::vector<std::pair<TSpeedButton *, const char *>> knoepfe = {
        {w.SpeedNational, "SpeedNational"},     {w.SpeedMobil, "SpeedMobil"},
        {w.Speed0137, "Speed0137"},             {w.Speed0180, "Speed0180"},
        {w.Speed0190, "Speed0190"},             {w.SpeedTOnline, "SpeedTOnline"},
        {w.SpeedEuropa, "SpeedEuropa"},         {w.SpeedWelt, "SpeedWelt"},
        {w.SpeedMeinTarif, "SpeedMeinTarif"},   {w.SpeedCityTarife, "SpeedCityTarife"},
        {w.SpeedButtonKosten, "SpeedButtonKosten"}, {w.SpeedProtokoll, "SpeedProtokoll"},
        {w.SpeedButtonOptionen, "SpeedButtonOptionen"}, {w.SpeedInfo, "SpeedInfo"},
        {w.SpeedExit, "SpeedExit"},
    };
    // The total catches a sixteenth button that the list above does not name; the loop then checks
    // the named ones.
    EXPECT_EQ(w.PSymbol->findChildren<TSpeedButton *>().size(), 15);
    for (const auto &[b, name] : knoepfe) {
        SCOPED_TRACE(name);
        EXPECT_EQ(b->objectName().toStdString(), name);
        EXPECT_EQ(b->parentWidget(), w.PSymbol);
        EXPECT_FALSE(GetShortHint(b->hint()).isEmpty());
        // The right edge must lie inside the client area, or the button would be cut off.
        EXPECT_LE(b->x() + b->width(), w.ClientWidth());
    }
    EXPECT_EQ(w.SpeedExit->hint().toStdString(), "Programmende|");
    EXPECT_EQ(w.SpeedNational->hint().toStdString(), "Rechner Deutschland|");
}

// --- fixed messages -----------------------------------------------------------------

struct Meldung {
    const char *name;
    std::function<void(TFMain &)> waehlen;
    // One entry per message box, in the order of showing. Most commands show one, the
    // Komfortauskunft row two in a row.
    std::vector<const char *> texte;
    // True if the command beeps, which it does only while the signal tones are switched on.
    bool ton;
};

// Each text is compared character by character, including the \r line breaks and the blanks in
// front of them, so a change of wording in the program has to be made here too.
const Meldung meldungen[] = {
    {"Info0137", [](TFMain &w) { w.ButtonInfo0137->click(); },
     {"Bereits die Herstellung der Verbindung kostet ZWEI Einheiten!\rAlle 20 Sek. wird eine weitere "
      "Einheit fällig."},
     false},
    {"Standardauskunft", [](TFMain &w) { w.MInlandsauskunft->trigger(); },
     {"Die Verbindung zur Standardauskunft (01188) wird mit 0,60 DM berechnet. \rEs werden maximal "
      "zwei Telefonnummern mitgeteilt."},
     false},
    {"Komfortauskunft", [](TFMain &w) { w.MKomfortauskunft2->trigger(); },
     {"Unter 01189 erhalten Sie beliebig viele Telefonnummern, Adressen und PLZ.\rSie können auch "
      "Informationen zu Notdiensten von Ärzten und Apotheken,\rzu Wetter, Sport, Umwelt u.a.m. erhalten "
      "(auch per Fax, Brief oder eMail).\rEine Minute kostet 1,92 DM.",
      "Nutzen Sie den speziellen Tarif des Zählers zur Kontrolle.\rSie finden ihn unter "
      "\"Tarifbereiche-Andere-Komfortauskunft\" (rechte Maustaste)."},
     false},
    {"Auslandsauskunft", [](TFMain &w) { w.MAuslandsauskunft->trigger(); },
     {"Für den Anruf bei der Auslandsauskunft (00118)\rwerden 0,96 DM berechnet."}, false},
    {"Handvermittlung", [](TFMain &w) { w.MAnmeldunghandvermittelterVerbindungen1->trigger(); },
     {"Die Anmeldung handvermittelter Verbindungen ist kostenlos."}, false},
    {"Stoerungsannahme", [](TFMain &w) { w.MStoerungsannahme->trigger(); },
     {"Anrufe bei der Störungsannahme (01171) sind kostenlos."}, false},
    {"Telegrammaufnahme", [](TFMain &w) { w.MTelegrammaufnahme->trigger(); },
     {"Anrufe bei der Telegrammaufnahme sind kostenlos."}, false},
    {"Telefonzellen", [](TFMain &w) { w.MTelefonzellen->trigger(); },
     {"An öffentlichen Fernsprechern gelten dieselben Zeiteinheiten wie an privaten Anschlüssen.\rBei "
      "Verwendung von Münzen bzw. einer 12 DM Telefonkarte: 20 Pf pro Tarifeinheit.\rBei Verwendung "
      "einer 50 DM Telefonkarte: 19 Pf pro Tarifeinheit."},
     false},
    {"Zaehlimpuls", [](TFMain &w) { w.MGebuehrenimpuls->trigger(); },
     {"Die Einrichtung des Zählimpulses kostet im Normalfall einmalig 19 DM.\rIn den Folgemonaten "
      "werden 0,99 DM pro Monat berechnet."},
     false},
    {"EVUE", [](TFMain &w) { w.MEinzelverbindungsuebersicht->trigger(); },
     {"Die Einrichtung der EVÜ kostet im Normalfall einmalig 19 DM.\rEs fallen keine weiteren Kosten an."},
     false},
    {"N0130", [](TFMain &w) { w.M130->trigger(); },
     {"Anrufe bei Telefonnummern, die mit \"0130\" beginnen,\rsind kostenlos."}, false},
    {"Seelsorge", [](TFMain &w) { w.MSeelsorge->trigger(); },
     {"Für die Telefonnummern 11101 (evangelisch), 11102 (katholisch) und 11103 (Wohlfahrtspflege) "
      "wird eine Gebühreneinheit berechnet.\rDie Umstellung auf kostenfreie Anrufmöglichkeit ist "
      "geplant."},
     false},
    {"Notruf", [](TFMain &w) { w.MNotruf->trigger(); },
     {"Anrufe bei Polizei (110) und Feuerwehr (112) sind kostenlos."}, false},
    {"RechteMaustaste", [](TFMain &w) { w.RechteMaustaste1->trigger(); },
     {"Zur Änderung von Eigenschaften bzw. zur schnellen\rTarifbereichswahl erreichen Sie auf vielen "
      "Objekten\rmit der rechten Maustaste ein Kontextmenü."},
     true},
};

class Meldungen : public Menues, public ::testing::WithParamInterface<Meldung> {};

TEST_P(Meldungen, ShowTheirTextAtTheWindowOutOfStayOnTop)
{
    const Meldung &m = GetParam();
    // Each row runs with tones on and off, every pass on a new window, so nothing carries over
    // from the first to the second.
    for (bool toene : {true, false}) {
        SCOPED_TRACE(toene ? "signal tones on" : "signal tones off");
        TFMain &w = open();
        w.MImVordergrund->setChecked(true);
        // The window starts on top, so that both leaving that state during the message and
        // returning to it afterwards can be seen.
        FensterImVordergrund(&w, true);
        w.MSignaltoene->setChecked(toene);
        // Whatever opening the window may have recorded is dropped; only the command's own
        // messages and beeps count from here.
        dialogs.clear();
        beeps.clear();
        std::vector<bool> obenWaehrend;
        // Notes the window's state at the moment a message is up, which cannot be found out
        // afterwards. The handler holds references to w and to a local vector, so it must be taken
        // off before either goes.
        dialogs.onShow([&](const DialogRequest &) { obenWaehrend.push_back(isStayOnTop(&w)); });

        m.waehlen(w);

        // Stops on a wrong number, because the loop uses the same index for the recorded messages
        // and for the expected texts.
        ASSERT_EQ(dialogs.count(), static_cast<int>(m.texte.size()));
        for (int i = 0; i < dialogs.count(); ++i) {
            EXPECT_EQ(dialogs.at(i).text.toStdString(), m.texte[static_cast<std::size_t>(i)]);
            EXPECT_EQ(dialogs.at(i).type, mtInformation);
            EXPECT_EQ(dialogs.at(i).buttons, mbOK);
            EXPECT_EQ(dialogs.at(i).pos, QPoint(w.Left(), w.Top() + 115));
        }
        // One false per message: with two boxes the window must be out of stay-on-top for the
        // second one as well.
        EXPECT_EQ(obenWaehrend, std::vector<bool>(m.texte.size(), false));
        EXPECT_TRUE(isStayOnTop(&w));
        // For the RechteMaustaste row this means one MB_ICONASTERISK with tones on and none with
        // tones off; the other rows expect silence in both passes.
        EXPECT_EQ(beeps.beeps(), (m.ton && toene) ? std::vector<unsigned>{MB_ICONASTERISK}
                                                  : std::vector<unsigned>{});
        // Takes the handler off while the objects it refers to still exist.
        dialogs.onShow({});
        // Destroys the window before the next pass calls open() again.
        window.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Texte, Meldungen, ::testing::ValuesIn(meldungen),
                         [](const ::testing::TestParamInfo<Meldung> &i) { return std::string(i.param.name); });

TEST_F(Menues, WithoutStayOnTopTheWindowStaysNormalAfterAMessage)
{
    TFMain &w = open();
    w.MImVordergrund->setChecked(false);
    FensterImVordergrund(&w, false);
    w.MNotruf->trigger();
    // The counterpart to the stay-on-top case: after a message the window takes the setting of its
    // menu item and is not simply put on top.
    EXPECT_FALSE(isStayOnTop(&w));
}

// --- log commands -------------------------------------------------------------------

TEST_F(Menues, TheLogModeItemsCheckOnlyTheirOwnAndAreSaved)
{
    TFMain &w = open();
    struct Row {
        TMenuItem *item;
        int modus;
    };
    // The first row comes again at the end, so the window closes with mode 2 after modes 1 and 0
    // have been through. A value saved too early would differ from the 2 read below.
    for (const Row &r : {Row{w.MInofZuGespraechsbeginn, 2}, Row{w.MInfoBeiGespraechsende, 1},
                         Row{w.MInfoKeine, 0}, Row{w.MInofZuGespraechsbeginn, 2}}) {
        SCOPED_TRACE(r.modus);
        r.item->trigger();
        EXPECT_EQ(InfoModus, r.modus);
        EXPECT_EQ(w.MInfoKeine->checked(), r.modus == 0);
        EXPECT_EQ(w.MInfoBeiGespraechsende->checked(), r.modus == 1);
        EXPECT_EQ(w.MInofZuGespraechsbeginn->checked(), r.modus == 2);
    }
    ASSERT_TRUE(closeWindow());
    // The default of -1 is no valid mode here, so a missing entry cannot pass for a saved one.
    EXPECT_EQ(IniReadItemInteger("Protokoll", "Protokoll", 7, -1), 2);
}

TEST_F(Menues, TheLogSymbolShowsOnlyWithLoggingAndItsCheck)
{
    // Replaces the file from SetUp() and must be written before open(), which starts the window
    // with these log settings.
    writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n[Protokoll]\nProtokoll=QUORBAN,TXT," +
             folder + ",9,0,1,1,0,0,Nein,Nein,Ja,Ja,1,Nein,\n");
    TFMain &w = open();
    ASSERT_FALSE(visibleFlag(w.ImageProtokollAnzeige));
    w.MProtokollsymbol->trigger();
    EXPECT_TRUE(w.MProtokollsymbol->checked());
    EXPECT_TRUE(visibleFlag(w.ImageProtokollAnzeige));
    w.MPopUpProtokollsymbolverbergen1->trigger();
    EXPECT_FALSE(w.MProtokollsymbol->checked());
    EXPECT_FALSE(visibleFlag(w.ImageProtokollAnzeige));
    // Besides the popup command, which hides the symbol, the menu item works both ways: this
    // trigger shows it and the next one hides it.
    w.MProtokollsymbol->trigger();
    EXPECT_TRUE(visibleFlag(w.ImageProtokollAnzeige));
    w.MProtokollsymbol->trigger();
    EXPECT_FALSE(visibleFlag(w.ImageProtokollAnzeige));

    // Without logging the symbol never shows.
    ProtokollModus = 0;
    // The item was unchecked before, so a mere toggle would check it now. With logging off, the
    // command has to leave the item unchecked and the symbol hidden.
    w.MProtokollsymbol->trigger();
    EXPECT_FALSE(visibleFlag(w.ImageProtokollAnzeige));
    EXPECT_FALSE(w.MProtokollsymbol->checked());
}

// --- the national calculator ---------------------------------------------------------

TEST_F(Menues, TheNationalCalculatorOpenedTwiceIsOneWindow)
{
    TFMain &w = open();
    w.MNational->trigger();
    TFRechnerNational *erster = FRechnerNational;
    ASSERT_NE(erster, nullptr);
    EXPECT_TRUE(RechnerOffen[0]);
    EXPECT_TRUE(erster->isVisible());
    // A value the user might have typed. It serves as a marker: if the second opening built a new
    // window or read the settings again, the 7 could be lost.
    erster->SpinEditMin->setValue(7);

    w.SpeedNational->click();

    EXPECT_EQ(FRechnerNational, erster);
    EXPECT_EQ(erster->SpinEditMin->value(), 7);
    // An unchanged pointer alone would not reveal a second window left open beside the first, so
    // the top-level windows of this type are counted.
    int fenster = 0;
    for (QWidget *t : QApplication::topLevelWidgets())
        fenster += qobject_cast<TFRechnerNational *>(t) != nullptr;
    EXPECT_EQ(fenster, 1);

    // Closed, it goes; the next opening is a new window that reads what it saved.
    erster->Close();
    // The flag falls as soon as the window is closed, while the object lives on until its deferred
    // deletion is delivered. The global pointer is therefore checked only after sendPostedEvents.
    EXPECT_FALSE(RechnerOffen[0]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FRechnerNational, nullptr);
    // Closing wrote the value; the default -1 would show that nothing was saved.
    EXPECT_EQ(IniReadInteger("Calculator, Deutschland", "Minuten", -1), 7);

    w.MNational->trigger();
    ASSERT_NE(FRechnerNational, nullptr);
    EXPECT_TRUE(RechnerOffen[0]);
    EXPECT_EQ(FRechnerNational->SpinEditMin->value(), 7);
    // Different from the 7 already in the file, so the last check can only succeed if the
    // destruction saved again.
    FRechnerNational->SpinEditMin->setValue(9);

    // Still open when the main window goes: destroyed first, so it saves.
    window.reset();
    EXPECT_EQ(FRechnerNational, nullptr);
    EXPECT_FALSE(RechnerOffen[0]);
    EXPECT_EQ(IniReadInteger("Calculator, Deutschland", "Minuten", -1), 9);
}

TEST_F(Menues, TheNationalCalculatorTakesTheMainWindowsSettings)
{
    TFMain &w = open();
    w.MImVordergrund->setChecked(true);
    OnlineTaktSekunden = 30;
    OnlineTaktPfennig = 5;
    // The main window acts as host for the calculators. The pointer is good only as long as that
    // window lives; after the reset below calculatorHost() gives null.
    CalculatorHost *wirt = calculatorHost();
    ASSERT_NE(wirt, nullptr);
    EXPECT_EQ(wirt->mainWindow(), &w);
    EXPECT_TRUE(wirt->stayOnTop());
    // The online step reaches the calculator through the counter's state.
    TFRechnerNational *n = openCalculator(FRechnerNational);
    n->SpinEditMin->setValue(1);
    n->KDFUZuschlag->setChecked(true);
    // A minute holds two steps of 30 s at 5 Pf, so 10 Pf are added to the unit of 12 Pf, which
    // makes 22 Pf.
    EXPECT_EQ(n->LKosten->caption().toStdString(), "0,22 DM"); // one unit and two steps of 30 s at 5 Pf
    EXPECT_TRUE(RechnerOffen[0]);
    window.reset();
    EXPECT_EQ(calculatorHost(), nullptr);
}

// --- modal openers ---------------------------------------------------------------------

TEST_F(Menues, TheCostOverviewOpensFromMenuAndToolBar)
{
    TFMain &w = open();
    w.MImVordergrund->setChecked(true);
    ModalRecorder modal;
    w.Gesamtkostenbetrachten1->trigger();
    w.SpeedButtonKosten->click();
    EXPECT_EQ(modal.classNames(), (std::vector<QString>{QStringLiteral("qb::TFKostenAnzeige"),
                                                        QStringLiteral("qb::TFKostenAnzeige")}));
    // Checked after two modal windows in a row, so the setting must have survived both the menu
    // and the tool bar way.
    EXPECT_TRUE(isStayOnTop(&w));
}

TEST_F(Menues, TheConnectionDialogOpensWithItsOkButton)
{
    TFMain &w = open();
    QString knopf;
    ModalRecorder modal([&](QDialog &d) {
        // If some other dialog opened, the cast gives null, knopf stays empty and the comparison
        // of the caption fails.
        if (auto *v = qobject_cast<TFVerbindungsInfo *>(&d))
            knopf = v->ButtonOK->text();
        // Ends the dialog as cancelled, since only its opening is of interest.
        return int(mrCancel);
    });
    w.MVerbindugnsInfoVerwalten->trigger();
    ASSERT_EQ(modal.count(), 1);
    EXPECT_EQ(knopf.toStdString(), "&Ok");
}

// --- program end -------------------------------------------------------------------------

TEST_F(Menues, BothEndCommandsCloseTheWindowAndSave)
{
    for (int weg : {0, 1}) {
        SCOPED_TRACE(weg ? "SpeedExit" : "Beenden1");
        // Written anew for each way out, so that the section looked for below can only come from
        // the close in this pass.
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
        TFMain &w = open();
        if (weg)
            w.SpeedExit->click();
        else
            w.Beenden1->trigger();
        // Lets events still waiting from the closing run before the window's state is read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.isHidden());
        EXPECT_NE(iniText().find("[Tarifbereich]"), std::string::npos);
        window.reset();
    }
}

TEST_F(Menues, ACallCountedByKeysIsInTheTotalsAfterTheEnd)
{
    // As a user: Strg+S, three seconds, Strg+S, "&Beenden".
    TFMain &w = open();
    w.activateWindow();
    // Without an active window the key presses would not reach the shortcuts, and the test would
    // fail for a reason outside the program.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(w.zaehltGerade());
    // Moves the test's time on by 3000 ms without waiting.
    scheduler.advance(3000);
    EXPECT_EQ(w.PVerbindungsDauer->caption().toStdString(), "00:00:04"); // one second ahead
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.zaehltGerade());
    w.Beenden1->trigger();
    EXPECT_TRUE(w.isHidden());

    EXPECT_EQ(IniReadItemFloat("Protokoll", "Kosten", 0, 0), EncodeDate(1997, 9, 10));
    // Formatting to two places keeps tiny binary fractions from spoiling the comparison, and the
    // expected text has the German decimal comma. The three seconds cost one unit, 0,12 DM, and
    // both sums must hold it.
    EXPECT_EQ(FormatFloat("0.00", IniReadItemFloat("Protokoll", "Kosten", 1, 0)), "0,12");
    EXPECT_EQ(FormatFloat("0.00", IniReadItemFloat("Protokoll", "Kosten", 4, 0)), "0,12");
    EXPECT_EQ(IniReadItemInteger("Protokoll", "Kosten", 5, 0), 1);
}

TEST_F(Menues, TheCostOverviewComesAtTheEndWhenSoConfigured)
{
    for (bool zeigen : {true, false}) {
        SCOPED_TRACE(zeigen);
        // The seventh entry, item 6 counted from zero, switches the overview at the end of the
        // program on or off; the other entries are the same in both passes.
        writeIni(std::string("[Systemwerte]\nVersion= 2.00000000000000E+0000\n[Protokoll]\nKosten=") +
                 "0,0,0,0,0,0," + (zeigen ? "Ja" : "Nein") + ",0,Nein,Nein,\n");
        // A new recorder for each pass, so its count starts at zero and the 1 or 0 expected below
        // belongs to this pass alone.
        ModalRecorder modal;
        TFMain &w = open();
        w.Beenden1->trigger();
        EXPECT_TRUE(w.isHidden());
        EXPECT_EQ(modal.count(), zeigen ? 1 : 0);
        window.reset();
    }
}

} // namespace
} // namespace qb::testing
