// The connection-information dialog: its saved lists, adding and deleting,
// its three buttons and what each hands over, and the texts kept in "V-Info".
#include <QMenu>
#include <QPushButton>
#include "calllogfixture.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/hints.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/speedbutton.h"

namespace qb::testing {
namespace {

using Liste = std::vector<std::string>;

// Enabled states of add, delete and their two menu items for one list.
struct Knoepfe {
    // Buttons and menu items are held apart, so a menu item out of step with its button fails the
    // comparison.
    bool hinzu, loeschen, mHinzu, mLoeschen;
    bool operator==(const Knoepfe &) const = default;
};
std::ostream &operator<<(std::ostream &o, const Knoepfe &k)
{
    return o << "add " << k.hinzu << " delete " << k.loeschen << " menu add " << k.mHinzu
             << " menu delete " << k.mLoeschen;
}
// The order must match the fields of Knoepfe, as four bools swapped among themselves would still
// compile.
Knoepfe ziele(const TFVerbindungsInfo &d)
{
    return {d.Speed1Hinzu->enabledFlag(), d.Speed1Loeschen->enabledFlag(), d.MZHinzufuegen->isEnabled(),
            d.MZEntfernen->isEnabled()};
}
Knoepfe kostenstellen(const TFVerbindungsInfo &d)
{
    return {d.Speed2Hinzu->enabledFlag(), d.Speed2Loeschen->enabledFlag(), d.MKHinzufuegen->isEnabled(),
            d.MKEntfernen->isEnabled()};
}
std::string text(const TComboBox *c) { return c->Text().toStdString(); }

using VerbindungsInfo = CalllogWindowTest;

TEST_F(VerbindungsInfo, OpensWithTheSavedListsAndTheLastTexts)
{
    TFMain &w = hauptfenster();
    // The file is Windows-1252 with CRLF line ends, its names out of order; byte FC is the ü. The
    // list has to come out converted and sorted.
    writeBytes("ZIELE.DAT", "M\xFCller\r\nAbel\r\nzoo\r\n");
    auto s = verbindungsInfo([&](TFVerbindungsInfo &d) {
        EXPECT_EQ(d.Caption().toStdString(), "Verbindungsinformation");
        EXPECT_EQ(d.ButtonOK->text().toStdString(), "&Ok");
        EXPECT_EQ(eintraege(d.ComboZiele), (Liste{"Abel", "Müller", "zoo"}));
        EXPECT_EQ(text(d.ComboZiele), "Geben Sie hier das Ziel ein...");
        // A filled list opens with delete on and add off, although the prompt shown is no entry;
        // it takes typing to switch add on.
        EXPECT_EQ(ziele(d), (Knoepfe{false, true, false, true}));
        // No KOSTELL.DAT: the built-in cost centres, nothing to delete yet.
        EXPECT_EQ(eintraege(d.ComboKostenstellen),
                  (Liste{"Kostenstelle 1", "Kostenstelle 2", "Kostenstelle 3"}));
        EXPECT_EQ(text(d.ComboKostenstellen), "...und hier eine Kostenstelle.");
        EXPECT_EQ(kostenstellen(d), (Knoepfe{false, false, false, false}));
        EXPECT_TRUE(isStayOnTop(&d));
        EXPECT_EQ(d.ButtonOK->objectName().toStdString(), "ButtonOK");
        EXPECT_EQ(hint(d.ButtonProtokollUeberspringen).toStdString(),
                  "Die aktuelle Verbindung wird NICHT\rin das Protokoll eingetragen");
        // The right margin equals the left one: the right edge of the delete button plus the x of
        // the combo box. The height ends 2 pixels below the OK button.
        EXPECT_EQ(d.ClientWidth(), d.ComboZiele->x() + d.Speed1Loeschen->x() + d.Speed1Loeschen->width());
        EXPECT_EQ(d.ClientHeight(), d.ButtonOK->y() + d.ButtonOK->height() + 2);
        EXPECT_EQ(d.Top(), ZentriertTop(d, w));
        EXPECT_EQ(d.Left(), ZentriertLeft(d, w));
        d.ButtonProtokollUeberspringen->click();
    });
    EXPECT_EQ(s.className.toStdString(), "qb::TFVerbindungsInfo");
    EXPECT_EQ(FVerbindungsInfo, nullptr); // released
}

// Two openings: first a text typed but not added is handed over and leaves the file as it was,
// then the same text is added with the button and reaches the file with OK.
TEST_F(VerbindungsInfo, TypedTextEntersTheListOnlyByTheAddButton)
{
    hauptfenster();
    writeBytes("ZIELE.DAT", "Abel\r\nM\xFCller\r\n");
    verbindungsInfo([&](TFVerbindungsInfo &d) {
        tippen(d.ComboZiele, QStringLiteral("Zander"));
        EXPECT_EQ(ziele(d), (Knoepfe{true, false, true, false}));
        EXPECT_EQ(eintraege(d.ComboZiele), (Liste{"Abel", "Müller"}));
        QTest::keyClick(d.ComboZiele->lineEdit(), Qt::Key_Return); // Return is the OK button's
        EXPECT_EQ(eintraege(d.ComboZiele), (Liste{"Abel", "Müller"}));
        EXPECT_EQ(d.ModalResult(), mrOk);
    });
    EXPECT_EQ(VerbindungsZiel, "Zander");
    EXPECT_EQ(bytes("ZIELE.DAT"), "Abel\r\nM\xFCller\r\n");

    verbindungsInfo([&](TFVerbindungsInfo &d) {
        EXPECT_EQ(text(d.ComboZiele), "Zander"); // the last text, from "V-Info"
        // Typing the text anew switches add on; a dialog just opened has it off, as in the test
        // above.
        tippen(d.ComboZiele, QStringLiteral("Zander"));
        d.Speed1Hinzu->click();
        EXPECT_EQ(eintraege(d.ComboZiele), (Liste{"Abel", "Müller", "Zander"}));
        EXPECT_EQ(text(d.ComboZiele), "Zander");
        EXPECT_EQ(ziele(d), (Knoepfe{false, true, false, true}));
        // A text that differs only in case is a new entry.
        tippen(d.ComboZiele, QStringLiteral("müller"));
        EXPECT_EQ(ziele(d), (Knoepfe{true, false, true, false}));
        d.Speed1Hinzu->click();
        // Sorting puts "müller" before "Zander", which plain byte order would not, as 'm' (109)
        // follows 'Z' (90). Case decides just between the two otherwise equal names.
        EXPECT_EQ(eintraege(d.ComboZiele), (Liste{"Abel", "Müller", "müller", "Zander"}));
        // An empty text can be neither added nor deleted.
        tippen(d.ComboZiele, QString());
        EXPECT_EQ(ziele(d), (Knoepfe{false, false, false, false}));
        d.Speed1Hinzu->click();
        EXPECT_EQ(eintraege(d.ComboZiele).size(), 4u);
        tippen(d.ComboZiele, QStringLiteral("Zander"));
        d.ButtonOK->click();
    });
    EXPECT_EQ(bytes("ZIELE.DAT"), "Abel\r\nM\xFCller\r\nm\xFCller\r\nZander\r\n");
}

// Deletes at the end, at the front and finally the last entry left, because the text shown next is
// chosen by position: deleting index 2 shows index 1, deleting index 0 shows the new index 0.
TEST_F(VerbindungsInfo, PickingAnEntryAllowsItsDeletion)
{
    hauptfenster();
    writeBytes("KOSTELL.DAT", utf8ToCp1252("Büro\r\nAußendienst\r\nLabor\r\n"));
    verbindungsInfo([&](TFVerbindungsInfo &d) {
        EXPECT_EQ(eintraege(d.ComboKostenstellen), (Liste{"Außendienst", "Büro", "Labor"}));
        waehlen(d.ComboKostenstellen, QStringLiteral("Labor"));
        EXPECT_EQ(text(d.ComboKostenstellen), "Labor");
        EXPECT_EQ(kostenstellen(d), (Knoepfe{false, true, false, true}));
        // A later entry: its predecessor is shown.
        d.Speed2Loeschen->click();
        EXPECT_EQ(eintraege(d.ComboKostenstellen), (Liste{"Außendienst", "Büro"}));
        EXPECT_EQ(text(d.ComboKostenstellen), "Büro");
        EXPECT_EQ(kostenstellen(d), (Knoepfe{false, true, false, true}));
        // The first entry: the new first one is shown.
        waehlen(d.ComboKostenstellen, QStringLiteral("Außendienst"));
        d.Speed2Loeschen->click();
        EXPECT_EQ(eintraege(d.ComboKostenstellen), (Liste{"Büro"}));
        EXPECT_EQ(text(d.ComboKostenstellen), "Büro");
        // The only entry: an empty list, an empty text, nothing enabled.
        d.Speed2Loeschen->click();
        EXPECT_EQ(eintraege(d.ComboKostenstellen), Liste{});
        EXPECT_EQ(text(d.ComboKostenstellen), "");
        EXPECT_EQ(kostenstellen(d), (Knoepfe{false, false, false, false}));
        // An empty list takes any text typed.
        tippen(d.ComboKostenstellen, QStringLiteral("Neu"));
        EXPECT_EQ(kostenstellen(d), (Knoepfe{true, false, true, false}));
        d.ButtonOK->click();
    });
    // The file held three names before, so empty content means the deletions were saved. "Neu" was
    // typed but not added, and is therefore handed over without being in the file.
    EXPECT_EQ(bytes("KOSTELL.DAT"), "");
    EXPECT_EQ(VerbindungsKostenstelle, "Neu");
}

// Each list has its own pair of keys: Ctrl+H and Ctrl+E add and delete a destination, Ctrl+Z and
// Ctrl+F a cost centre.
TEST_F(VerbindungsInfo, MenuShortcutsWorkWhileTheEditFieldHasTheFocus)
{
    hauptfenster();
    verbindungsInfo([&](TFVerbindungsInfo &d) {
        // Qt resolves shortcuts against the active window, so this has to come before the key
        // clicks.
        aktivieren(d);
        d.ComboZiele->lineEdit()->setFocus();
        tippen(d.ComboZiele, QStringLiteral("Oma"));
        QTest::keyClick(d.ComboZiele->lineEdit(), Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(eintraege(d.ComboZiele), (Liste{"Oma"}));
        EXPECT_EQ(text(d.ComboZiele), "Oma");
        QTest::keyClick(d.ComboZiele->lineEdit(), Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(eintraege(d.ComboZiele), Liste{});

        d.ComboKostenstellen->lineEdit()->setFocus();
        tippen(d.ComboKostenstellen, QStringLiteral("Kostenstelle 4"));
        // Ctrl+Z is also the undo key of a Qt line edit; the menu's add has to win while the field
        // has the focus.
        QTest::keyClick(d.ComboKostenstellen->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(eintraege(d.ComboKostenstellen),
                  (Liste{"Kostenstelle 1", "Kostenstelle 2", "Kostenstelle 3", "Kostenstelle 4"}));
        EXPECT_EQ(text(d.ComboKostenstellen), "Kostenstelle 4");
        QTest::keyClick(d.ComboKostenstellen->lineEdit(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(eintraege(d.ComboKostenstellen),
                  (Liste{"Kostenstelle 1", "Kostenstelle 2", "Kostenstelle 3"}));
        EXPECT_EQ(text(d.ComboKostenstellen), "Kostenstelle 3");
        EXPECT_EQ(d.MZHinzufuegen->text().toStdString(), "&Hinzufügen\tStrg+H");
        EXPECT_EQ(d.MKEntfernen->text().toStdString(), "Ent&fernen\tStrg+F");
        QTest::keyClick(d.ComboKostenstellen->lineEdit(), Qt::Key_Escape);
    });
}

// Each row leaves the dialog in one way with the same two texts set, and compares the skip flag,
// the texts handed over, whether the list files were written and what "V-Info" keeps.
TEST_F(VerbindungsInfo, TheThreeButtonsHandOver)
{
    hauptfenster();
    struct Row {
        const char *name;
        std::function<void(TFVerbindungsInfo &)> verlassen;
        bool kein;
        const char *ziel, *kostenstelle;
        bool listenGeschrieben;
    } rows[] = {
        {"ok_hands_both_texts", [](TFVerbindungsInfo &d) { d.ButtonOK->click(); }, false, "Oma",
         "Kostenstelle 2", true},
        {"no_info_hands_empty_texts", [](TFVerbindungsInfo &d) { d.ButtonAbbrechen->click(); },
         false, "", "", false},
        {"escape_is_no_info",
         [](TFVerbindungsInfo &d) { QTest::keyClick(d.ComboZiele->lineEdit(), Qt::Key_Escape); },
         false, "", "", false},
        {"skip_keeps_the_texts",
         [](TFVerbindungsInfo &d) { d.ButtonProtokollUeberspringen->click(); }, true, "vorher",
         "alt", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Removed before each row, or the files saved by the first row would still exist for the
        // later ones.
        std::filesystem::remove(folder + "ZIELE.DAT");
        std::filesystem::remove(folder + "KOSTELL.DAT");
        // The old texts tell keeping from clearing: skip leaves "vorher" and "alt", while leaving
        // without information overwrites both with empty texts.
        VerbindungsZiel = "vorher";
        VerbindungsKostenstelle = "alt";
        // Preset to the opposite of the expected value, so the dialog has to set the flag on each
        // of these ways out, to false as well as to true.
        KeinProtokolleintrag = !r.kein;
        verbindungsInfo([&](TFVerbindungsInfo &d) {
            tippen(d.ComboZiele, QStringLiteral("Oma"));
            waehlen(d.ComboKostenstellen, QStringLiteral("Kostenstelle 2"));
            r.verlassen(d);
        });
        EXPECT_EQ(KeinProtokolleintrag, r.kein);
        EXPECT_EQ(VerbindungsZiel, r.ziel);
        EXPECT_EQ(VerbindungsKostenstelle, r.kostenstelle);
        EXPECT_EQ(exists("ZIELE.DAT"), r.listenGeschrieben);
        EXPECT_EQ(exists("KOSTELL.DAT"), r.listenGeschrieben);
        // Every way out keeps the texts shown for the next opening.
        std::string vinfo;
        IniReadString("Protokoll", "V-Info", "", vinfo, 600);
        EXPECT_EQ(vinfo, "Oma,Kostenstelle 2,");
    }
}

// OK without a change still saves: the built-in cost centres become a file of their own, and the
// untouched prompts are handed over as if they had been typed.
TEST_F(VerbindungsInfo, FirstConfirmationSavesTheBuiltInCostCentres)
{
    hauptfenster();
    verbindungsInfo([](TFVerbindungsInfo &d) { d.ButtonOK->click(); });
    EXPECT_EQ(bytes("KOSTELL.DAT"), "Kostenstelle 1\r\nKostenstelle 2\r\nKostenstelle 3\r\n");
    EXPECT_EQ(bytes("ZIELE.DAT"), "");
    EXPECT_EQ(VerbindungsZiel, "Geben Sie hier das Ziel ein...");
    EXPECT_EQ(VerbindungsKostenstelle, "...und hier eine Kostenstelle.");
}

// The columns are switched off in turn. A column that is off must lose neither its saved list nor
// its text in "V-Info", even though OK is pressed and the dialog shows "Nicht aktiviert" in its
// place.
TEST_F(VerbindungsInfo, ColumnSwitchedOffLeavesItsListAndTextAlone)
{
    hauptfenster();
    writeBytes("ZIELE.DAT", "Abel\r\n");
    writeIni("[Protokoll]\nV-Info=Oma,Labor,\n");
    MitVerbindungsziel = false;
    verbindungsInfo([&](TFVerbindungsInfo &d) {
        EXPECT_FALSE(d.ComboZiele->enabledFlag());
        EXPECT_EQ(text(d.ComboZiele), "Nicht aktiviert");
        EXPECT_EQ(eintraege(d.ComboZiele), Liste{});
        EXPECT_TRUE(d.ComboKostenstellen->enabledFlag());
        EXPECT_EQ(text(d.ComboKostenstellen), "Labor");
        tippen(d.ComboKostenstellen, QStringLiteral("Garten"));
        d.ButtonOK->click();
    });
    EXPECT_EQ(VerbindungsZiel, "Nicht aktiviert");
    EXPECT_EQ(bytes("ZIELE.DAT"), "Abel\r\n");
    std::string vinfo;
    IniReadString("Protokoll", "V-Info", "", vinfo, 600);
    // The second item alone changed; "Oma" stays and is not replaced by "Nicht aktiviert". The
    // next opening relies on it.
    EXPECT_EQ(vinfo, "Oma,Garten,");

    MitVerbindungsziel = true;
    MitKostenstelle = false;
    // The OK of the first part wrote the cost centres, so the file is set to a known content
    // before the check that it stays untouched.
    writeBytes("KOSTELL.DAT", "Labor\r\n");
    verbindungsInfo([&](TFVerbindungsInfo &d) {
        EXPECT_EQ(text(d.ComboKostenstellen), "Nicht aktiviert");
        EXPECT_FALSE(d.ComboKostenstellen->enabledFlag());
        EXPECT_EQ(text(d.ComboZiele), "Oma");
        waehlen(d.ComboZiele, QStringLiteral("Abel"));
        d.ButtonOK->click();
    });
    EXPECT_EQ(bytes("KOSTELL.DAT"), "Labor\r\n");
    EXPECT_EQ(VerbindungsKostenstelle, "Nicht aktiviert");
    IniReadString("Protokoll", "V-Info", "", vinfo, 600);
    EXPECT_EQ(vinfo, "Abel,Garten,");
}

// "V-Info" separates its items by commas, so "Meier, Hamburg" is split when read back and the next
// opening shows item 0, "Meier". The value handed over at once does not take that way and stays
// whole.
TEST_F(VerbindungsInfo, ACommaInTheTextSurvivesOnlyUntilTheNextOpening)
{
    hauptfenster();
    verbindungsInfo([&](TFVerbindungsInfo &d) {
        tippen(d.ComboZiele, QStringLiteral("Meier, Hamburg"));
        d.ButtonOK->click();
    });
    EXPECT_EQ(VerbindungsZiel, "Meier, Hamburg");
    verbindungsInfo([&](TFVerbindungsInfo &d) {
        EXPECT_EQ(text(d.ComboZiele), "Meier");
        d.ButtonProtokollUeberspringen->click();
    });
}

TEST_F(VerbindungsInfo, AListThatCannotBeSavedIsReportedAndTheValuesHandedOver)
{
    TFMain &w = hauptfenster();
    // A directory under the list's name keeps the file from being opened for writing, for which
    // the system's message is "Is a directory".
    std::filesystem::create_directory(folder + "ZIELE.DAT");
    verbindungsInfo([&](TFVerbindungsInfo &d) {
        tippen(d.ComboZiele, QStringLiteral("Oma"));
        d.Speed1Hinzu->click();
        d.ButtonOK->click();
        // Exactly one dialog: meeting the directory at the opening was silent, and the failed
        // saving is what gets reported. A failing ASSERT ends just this lambda; the checks after
        // the call still run.
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().type, mtWarning);
        EXPECT_EQ(dialogs.last().text.toStdString(),
                  "Die Liste konnte nicht in der Datei " + folder + "ZIELE.DAT gespeichert werden: Is a directory");
        EXPECT_EQ(dialogs.last().pos, QPoint(d.Left(), d.Top() + 115));
    });
    // A failed save stops neither the hand-over nor the saving of the other list.
    EXPECT_EQ(VerbindungsZiel, "Oma");
    EXPECT_EQ(bytes("KOSTELL.DAT"), "Kostenstelle 1\r\nKostenstelle 2\r\nKostenstelle 3\r\n");
    (void)w;
}

TEST_F(VerbindungsInfo, HintsFollowTheirCheckBoxAndTheMainWindowTakesItsStayOnTop)
{
    TFMain &w = hauptfenster();
    w.MImVordergrund->setChecked(true);
    // Takes the main window off the top while its menu setting stays on, so that finding it on top
    // at the end shows the dialog has brought the setting back into force.
    FensterImVordergrund(&w, false);
    verbindungsInfo([&](TFVerbindungsInfo &d) {
        EXPECT_TRUE(d.ShowHint());
        d.CBShowHint->setChecked(false);
        EXPECT_FALSE(d.ShowHint());
        EXPECT_FALSE(hintShown(d.ButtonOK));
        d.ButtonOK->click();
    }, "&Speichern");
    EXPECT_TRUE(isStayOnTop(&w));
}

} // namespace
} // namespace qb::testing
