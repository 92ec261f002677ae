// The log definition window: its page flow in each mode, the create button
// with a new file, an existing one and a failure, Cancel after changes, the
// folder choice and the inputs it refuses.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include "calllog/fprotkol_def.h"
#include "calllog/fprotkol_zaehler.h"
#include "calllog/fverzwal.h"
#include "counter/zaehlerfixture.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dirbox.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/modal.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"
#include "support/captionfit.h"

namespace qb::testing {
namespace {

// Opens the log definition window as the user would, from the main window's menu item, and works
// its widgets while it shows modally. hauptfenster has to come first: it opens the main window and
// sets up the log folder whose menu item verwalten then triggers. The test's function gets the
// window through the recorder, and a folder dialog opened from inside it goes to verzeichnis on
// the same route. What the window took is read back from the global settings, the main window's
// menu and the files in the test folder. Questions raised on the way are answered and looked up
// through dialogs.
class Protokollverwaltung : public ZaehlerTest {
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

    // Starts from empty settings, so the tests can count on the defaults: mode 0, name QUORBAN,
    // ending TXT and change day 1. The path is set once the main window is open, and the dialogs
    // are cleared last so that a later count of 1 means the test's own question.
    TFMain &hauptfenster()
    {
        einstellungenSchreiben("");
        TFMain &w = open();
        std::filesystem::create_directory(folder + "log");
        ProtokollPfad = folder + "log";
        dialogs.clear();
        return w;
    }

    // Opens the window from its menu item; act works on it while it shows.
    ModalRecorder::Showing verwalten(const std::function<void(TFProtokoll &)> &act)
    {
        // The recorder is handed each dialog that shows while it lives, also one opened by a click
        // inside act, so the type decides who works on it. An empty verzeichnis is tested first
        // because calling an empty std::function throws.
        ModalRecorder rec([&](QDialog &d) {
            if (auto *p = qobject_cast<TFProtokoll *>(&d))
                act(*p);
            else if (auto *v = qobject_cast<TFVerzeichnisAuswahl *>(&d); v && verzeichnis)
                verzeichnis(*v);
            // Adds no result of its own. The button clicked in act decides it, which is why the
            // first test can still read mrOk from the showing.
            return int(mrNone);
        });
        window->Protokollverwaltung1->trigger();
        // An empty Showing is returned when no dialog came up, so front() is not called on an
        // empty list.
        return rec.count() ? rec.showings().front() : ModalRecorder::Showing{};
    }
    // Must be set before verwalten. It runs again for every folder dialog opened, so state kept
    // between openings lives in locals captured by reference, which have to outlive the verwalten
    // call.
    std::function<void(TFVerzeichnisAuswahl &)> verzeichnis;

    // Qt disables children together with their parent, so this is the state the user meets and not
    // just the widget's own flag.
    static bool an(const QWidget *w) { return w->isEnabled(); }
    static std::string t(const TPanel *p) { return p->caption().toStdString(); }
    static std::string t(const TLabel *l) { return l->caption().toStdString(); }
};

TEST_F(Protokollverwaltung, WithoutALogOkConfirmsOnTheFirstPage)
{
    hauptfenster();
    auto s = verwalten([&](TFProtokoll &p) {
        EXPECT_EQ(p.Caption().toStdString(), "Protokollverwaltung für Quorbis");
        EXPECT_EQ(p.Notebook1->pageIndex(), 0);
        EXPECT_TRUE(p.RBKeinProtokoll->isChecked());
        EXPECT_FALSE(an(p.ButtonWeiter));
        EXPECT_FALSE(an(p.ButtonZurueck));
        EXPECT_TRUE(an(p.ButtonOk));
        EXPECT_TRUE(p.ButtonOk->isDefault());
        // The client area ends as far right of GB3 as GB3 starts from the left: at x 8 and 400
        // wide it would be 416.
        EXPECT_EQ(p.ClientWidth(), 2 * p.GB3->x() + p.GB3->width());
        EXPECT_EQ(p.ClientHeight(), p.ButtonOk->y() + p.ButtonOk->height() + 4);
        EXPECT_TRUE(isStayOnTop(&p));
        // In Qt click() emits clicked(), which setChecked() does not, so the mode buttons are
        // pressed the way a user presses them. Choosing a log moves the default from OK to Weiter,
        // and going back to no log has to free OK again, or the last click would do nothing.
        p.RBVollautomatisch->click();
        EXPECT_TRUE(an(p.ButtonWeiter));
        EXPECT_TRUE(p.ButtonWeiter->isDefault());
        EXPECT_FALSE(an(p.ButtonOk));
        p.RBKeinProtokoll->click();
        p.ButtonOk->click();
    });
    EXPECT_EQ(s.result, mrOk);
    EXPECT_EQ(ProtokollModus, 0);
    // OK has the main window write every setting.
    EXPECT_NE(iniText().find("Protokoll="), std::string::npos);
}

TEST_F(Protokollverwaltung, TheNumberedSchemeTakesItsChangeDayWithOk)
{
    hauptfenster();
    // Set after the main window has opened and before the definition window reads it. Mode 2
    // preselects the middle button and page 1 of Notebook2; mode 3 goes with page 2.
    ProtokollModus = 2;
    verwalten([&](TFProtokoll &p) {
        EXPECT_TRUE(p.RBHalbautomatisch->isChecked());
        EXPECT_EQ(p.Notebook2->pageIndex(), 1);
        EXPECT_FALSE(an(p.ButtonOk));
        p.ButtonWeiter->click();
        EXPECT_EQ(p.Notebook1->pageIndex(), 1);
        EXPECT_TRUE(an(p.ButtonZurueck));
        EXPECT_FALSE(p.SpinEditWechselTag->isEnabled());
        // One button does both jobs: the first click unlocks the day field and turns the caption
        // to Setzen, the second locks the field again and frees OK.
        p.ButtonSetzeTag->click();
        EXPECT_EQ(p.ButtonSetzeTag->text().toStdString(), "&Setzen");
        EXPECT_TRUE(p.SpinEditWechselTag->isEnabled());
        p.SpinEditWechselTag->setValue(31);
        p.ButtonSetzeTag->click();
        EXPECT_EQ(p.ButtonSetzeTag->text().toStdString(), "&Ändern");
        EXPECT_FALSE(p.SpinEditWechselTag->isEnabled());
        EXPECT_TRUE(an(p.ButtonOk));
        EXPECT_EQ(WechselTag, 1); // nothing is taken before OK
        p.ButtonWeiter->click();   // a page change disables OK again
        EXPECT_FALSE(an(p.ButtonOk));
        p.ButtonZurueck->click();
        // Locking the day in a second time without touching it is enough to get OK back, and the
        // 31 entered before the page change is still the value taken.
        p.ButtonSetzeTag->click();
        p.ButtonSetzeTag->click();
        p.ButtonOk->click();
    });
    EXPECT_EQ(WechselTag, 31);
    EXPECT_EQ(ProtokollModus, 2);
}

TEST_F(Protokollverwaltung, WeiterAndZurueckWalkThePagesToTheEnd)
{
    hauptfenster();
    verwalten([&](TFProtokoll &p) {
        p.RBManuell->click();
        EXPECT_EQ(p.Notebook2->pageIndex(), 2);
        // Five steps lead from page 0 to page 5, the last one. click() does nothing on a disabled
        // button, so a Weiter that got locked on the way would show as an index that stays behind.
        for (int i = 1; i <= 5; ++i) {
            p.ButtonWeiter->click();
            EXPECT_EQ(p.Notebook1->pageIndex(), i);
        }
        EXPECT_FALSE(an(p.ButtonWeiter));
        for (int i = 4; i >= 0; --i) {
            p.ButtonZurueck->click();
            EXPECT_EQ(p.Notebook1->pageIndex(), i);
        }
        EXPECT_FALSE(an(p.ButtonZurueck));
        EXPECT_TRUE(an(p.ButtonWeiter));
        p.ButtonAbbrechen->click();
    });
}

TEST_F(Protokollverwaltung, CreatingANewFileTakesEveryChoiceAndLeavesOnlyOk)
{
    TFMain &w = hauptfenster();
    verwalten([&](TFProtokoll &p) {
        p.RBManuell->click();
        // The capitals reach the disk: mein becomes MEIN, and with the default ending the file is
        // log/MEIN.TXT. On a file system that tells case apart the check below would miss a file
        // named mein.TXT.
        p.EDateiNamen->setText(QStringLiteral("mein"));
        EXPECT_EQ(p.EDateiNamen->text().toStdString(), "MEIN"); // capitals
        p.RBVorGespraech->setChecked(true);
        p.RBSemikolon->setChecked(true);
        p.CBKostenstelle->setChecked(false);
        p.CBProtokollAnzeigen->setChecked(true);
        p.RGZeitFormat->setItemIndex(1);
        // Once the file exists there is no way back: Cancel and Zurueck are locked, and OK is the
        // one exit checked as open.
        p.ButtonAnlegen->click();
        EXPECT_EQ(t(p.Panel1), "Protokolldatei erfolgreich angelegt.");
        EXPECT_FALSE(p.LSchliessen->isHidden());
        EXPECT_TRUE(an(p.ButtonOk));
        EXPECT_FALSE(an(p.ButtonAbbrechen));
        EXPECT_FALSE(an(p.ButtonZurueck));
        p.ButtonOk->click();
    });
    EXPECT_TRUE(std::filesystem::exists(folder + "log/MEIN.TXT"));
    EXPECT_EQ(ProtokollModus, 3);
    EXPECT_EQ(DateiName, "MEIN");
    // Mode 2 goes with RBVorGespraech and its menu line, mode 0 with MInfoKeine. The menu marks
    // have to follow the setting, so the old mark must go when the new one comes.
    EXPECT_EQ(InfoModus, 2);
    EXPECT_TRUE(w.MInofZuGespraechsbeginn->checked());
    EXPECT_FALSE(w.MInfoKeine->checked());
    EXPECT_EQ(Trennzeichen, ';');
    EXPECT_FALSE(MitKostenstelle);
    EXPECT_EQ(ZeitFormat, 1);
    EXPECT_TRUE(w.MProtokollsymbol->checked());
    EXPECT_FALSE(w.ImageProtokollAnzeige->isHidden());
    EXPECT_EQ(w.MPopUpProtokollName->caption().toStdString(), "MEIN.TXT");
    EXPECT_TRUE(w.MProtokollBetrachten->isEnabled());
}

// One answer to the question and its outcome. name becomes part of the test name, where GoogleTest
// takes only letters, digits and underscores; neu tells whether a new file is expected.
struct Vorhanden {
    const char *name;
    int antwort;
    bool neu;
};

class ExistingFile : public Protokollverwaltung, public ::testing::WithParamInterface<Vorhanden> {};

TEST_P(ExistingFile, AnsweringTheOverwriteQuestion)
{
    hauptfenster();
    // Binary mode keeps the carriage return and line feed exactly as written, so the first line
    // can be compared later byte by byte.
    std::ofstream(folder + "log/ALT.TXT", std::ios::binary) << "alt\r\n";
    dialogs.answer(GetParam().antwort);
    verwalten([&](TFProtokoll &p) {
        p.RBManuell->click();
        p.EDateiNamen->setText(QStringLiteral("ALT"));
        p.ButtonAnlegen->click();
        // A failing ASSERT leaves only this lambda; the checks after verwalten still run.
        ASSERT_EQ(dialogs.count(), 1);
        // The question sits at the window's left edge and 115 below its top: a window at 100, 80
        // gets it at 100, 195.
        EXPECT_EQ(dialogs.last().pos, QPoint(p.Left(), p.Top() + 115));
        // The yes case clicks no button after the creation, so the mode and name checked at the
        // end are taken without a click on OK.
        if (GetParam().neu) {
            EXPECT_EQ(t(p.Panel1), "Protokolldatei erfolgreich angelegt.");
            EXPECT_TRUE(an(p.ButtonOk));
        } else {
            EXPECT_EQ(t(p.Panel1), "Die Datei wurde nicht neu angelegt.");
            EXPECT_EQ(t(p.Label20),
                      "Wenn Sie die Struktur des Protokolles geändert haben, MUSS die Datei neu "
                      "angelegt werden. Sonst kann zu Fehlern in der Datenstruktur kommen!");
            EXPECT_EQ(t(p.Label23),
                      "Tip: Benennen Sie die bestehende Datei um und klicken Sie erneut auf \"Anlegen\"");
            EXPECT_FALSE(an(p.ButtonOk));
            EXPECT_TRUE(an(p.ButtonAbbrechen));
            p.ButtonAbbrechen->click();
        }
    });
    std::ifstream in(folder + "log/ALT.TXT", std::ios::binary);
    std::string erste;
    std::getline(in, erste);
    // getline drops only the line feed, so a kept file gives "alt" with its carriage return. With
    // No both sides are true; with Yes the old line is gone and both are false.
    EXPECT_EQ(erste == "alt\r", !GetParam().neu);
    // A refused creation and Cancel leave the settings as they were.
    EXPECT_EQ(ProtokollModus, GetParam().neu ? 3 : 0);
    EXPECT_EQ(DateiName, GetParam().neu ? "ALT" : "QUORBAN");
}

INSTANTIATE_TEST_SUITE_P(Protokollverwaltung, ExistingFile,
                         ::testing::Values(Vorhanden{"yes_empties_it", mrYes, true},
                                           Vorhanden{"no_keeps_it", mrNo, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Protokollverwaltung, AFailedCreationSaysSoAndCancelPutsEverythingBack)
{
    TFMain &w = hauptfenster();
    std::filesystem::create_directory(folder + "log/ORDNER.TXT"); // a folder where the file should be
    verwalten([&](TFProtokoll &p) {
        p.RBManuell->click();
        p.EDateiNamen->setText(QStringLiteral("ORDNER"));
        p.RBNachGespraech->setChecked(true);
        p.RBSemikolon->setChecked(true);
        p.CBVerbindungsziel->setChecked(false);
        p.CBProtokollAnzeigen->setChecked(true);
        // The folder already bears the file's name, so Yes is queued for the overwrite question;
        // the creation then fails because a folder cannot be opened for writing as a file.
        dialogs.answer(mrYes);
        p.ButtonAnlegen->click();
        EXPECT_EQ(t(p.Panel1), "Die Datei wurde nicht neu angelegt.");
        EXPECT_FALSE(an(p.ButtonOk));
        p.ButtonAbbrechen->click();
    });
    // Every choice made above differs from its default, so a value that was not put back shows. 9
    // is the tab character, the default separator. The menu marks and the log symbol are checked
    // as well, since they have to agree with the settings.
    EXPECT_EQ(ProtokollModus, 0);
    EXPECT_EQ(DateiName, "QUORBAN");
    EXPECT_EQ(InfoModus, 0);
    EXPECT_TRUE(w.MInfoKeine->checked());
    EXPECT_FALSE(w.MInfoBeiGespraechsende->checked());
    EXPECT_EQ(Trennzeichen, 9);
    EXPECT_TRUE(MitVerbindungsziel);
    EXPECT_FALSE(w.MProtokollsymbol->checked());
    EXPECT_TRUE(w.ImageProtokollAnzeige->isHidden());
}

TEST_F(Protokollverwaltung, CancelAfterChangesChangesNothing)
{
    hauptfenster();
    // Taken after the main window has opened, so anything written at the start is already in it
    // and a later difference comes from the definition window.
    const std::string vorher = iniText();
    verwalten([&](TFProtokoll &p) {
        p.RGZeitFormat->setItemIndex(1);
        p.CBKostenstelle->setChecked(false);
        p.CBVerbindungsziel->setChecked(false);
        p.RBHalbautomatisch->click();
        p.ButtonSetzeTag->click();
        p.SpinEditWechselTag->setValue(20);
        // The day is locked in with the second click, not left half edited, and Cancel still has
        // to drop it.
        p.ButtonSetzeTag->click();
        p.ButtonAbbrechen->click();
    });
    EXPECT_EQ(ZeitFormat, 0);
    EXPECT_TRUE(MitKostenstelle);
    EXPECT_TRUE(MitVerbindungsziel);
    EXPECT_EQ(WechselTag, 1);
    EXPECT_EQ(ProtokollModus, 0);
    EXPECT_EQ(iniText(), vorher);
}

TEST_F(Protokollverwaltung, TheFolderChoiceWritesOnlyTheWindowsFieldAndOkTakesIt)
{
    hauptfenster();
    std::filesystem::create_directory(folder + "anders");
    const std::string neu = folder + "neu";
    // Counts the openings of the folder dialog: the first picks an existing folder, the second
    // tries two that do not exist.
    int runde = 0;
    verzeichnis = [&](TFVerzeichnisAuswahl &v) {
        EXPECT_EQ(v.Caption().toStdString(), "Verzeichnis wählen");
        if (runde == 0) {
            EXPECT_EQ(v.EPfad->text().toStdString(), folder + "log");
            // Moving the list has to carry the path field along, because the test reads the chosen
            // folder from that field.
            v.DirectoryListBox1->setDirectory(QString::fromStdString(folder + "anders"));
            EXPECT_EQ(v.EPfad->text().toStdString(), folder + "anders");
            v.ButtonOK->click();
        } else {
            // A folder that does not exist: No keeps the dialog open, a
            // failed creation closes it; neither is taken.
            v.EPfad->setText(QString::fromStdString(neu));
            dialogs.answer(mrNo);
            v.ButtonOK->click();
            EXPECT_FALSE(v.isHidden());
            EXPECT_EQ(dialogs.last().text.toStdString(),
                      "Verzeichnis existiert nicht.\rSoll es erzeugt werden?");
            // QUORBAN.INI is a file, so no folder can be made below it, whatever rights the test
            // runs with.
            v.EPfad->setText(QString::fromStdString(folder + "QUORBAN.INI/x"));
            dialogs.answer(mrYes);
            v.ButtonOK->click();
            EXPECT_EQ(dialogs.last().text.toStdString(), "Verzeichnis konnte nicht erzeugt werden.");
        }
        ++runde;
    };
    verwalten([&](TFProtokoll &p) {
        // The click returns only after the folder dialog has closed, so the field can be checked
        // on the next line. The global path still holds the old folder until OK.
        p.ButtonVerzeichnisauswahl->click();
        EXPECT_EQ(p.EPfad->text().toStdString(), folder + "anders");
        EXPECT_EQ(ProtokollPfad, folder + "log");
        p.ButtonVerzeichnisauswahl->click();
        EXPECT_EQ(p.EPfad->text().toStdString(), folder + "anders");
        EXPECT_FALSE(std::filesystem::exists(neu));
        p.ButtonOk->click();
    });
    EXPECT_EQ(ProtokollPfad, folder + "anders");
}

TEST_F(Protokollverwaltung, ACommaInTheFolderIsRefusedBeforeTheFolderIsMade)
{
    hauptfenster();
    const std::string mitKomma = folder + "a,b";
    verzeichnis = [&](TFVerzeichnisAuswahl &v) {
        v.EPfad->setText(QString::fromStdString(mitKomma));
        // Yes is ready in case the question about creating the folder comes. If the comma were
        // looked at only after that question, the count would be off or the folder would exist at
        // the end.
        dialogs.answer(mrYes);
        v.ButtonOK->click();
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString(),
                  "Das Verzeichnis darf kein Komma enthalten,\rdenn die Einstellungen der "
                  "Protokolldatei werden durch Kommas getrennt gespeichert.");
        // The refusal is placed by the definition window, not by the folder dialog it came from.
        EXPECT_EQ(dialogs.last().pos, QPoint(FProtokoll->Left(), FProtokoll->Top() + 115));
        EXPECT_FALSE(v.isHidden());
        v.ButtonAbbrechen->click();
    };
    verwalten([&](TFProtokoll &p) {
        p.ButtonVerzeichnisauswahl->click();
        EXPECT_EQ(p.EPfad->text().toStdString(), folder + "log");
        p.ButtonOk->click();
    });
    EXPECT_FALSE(std::filesystem::exists(mitKomma));
    EXPECT_EQ(ProtokollPfad, folder + "log");
}

TEST_F(Protokollverwaltung, EveryPageShowsItsTextsWhole)
{
    hauptfenster();
    std::ofstream(folder + "log/ALT.TXT", std::ios::binary) << "alt\r\n";
    int verzeichnisse = 0;
    verzeichnis = [&](TFVerzeichnisAuswahl &v) {
        // Comparing with an empty list instead of testing for emptiness makes a failure print the
        // cut texts themselves.
        EXPECT_EQ(clippedTexts(v), std::vector<std::string>{});
        ++verzeichnisse;
        v.ButtonAbbrechen->click();
    };
    verwalten([&](TFProtokoll &p) {
        auto seite = [&](const std::string &wo) {
            SCOPED_TRACE(wo);
            // Lets pending show and layout events run first, since the texts are measured against
            // the widgets' current sizes.
            QCoreApplication::processEvents();
            EXPECT_EQ(clippedTexts(p), std::vector<std::string>{});
        };
        seite("Protokollart");
        for (QRadioButton *modus : {p.RBVollautomatisch, p.RBHalbautomatisch, p.RBManuell}) {
            modus->click();
            // Calling the handler directly skips the enabled check that click() makes, so the walk
            // does not hang on the button's state.
            p.ButtonWeiterClick(p.ButtonWeiter);
            seite("Dateibearbeitung " + modus->objectName().toStdString());
            p.ButtonZurueckClick(p.ButtonZurueck);
        }
        // The loop above ended back on page 0 with RBManuell chosen. Five steps reach page 5; from
        // there the test goes back to 3 and 2, forward to 4 and again to 5.
        for (int i = 1; i <= 5; ++i)
            p.ButtonWeiterClick(p.ButtonWeiter);
        p.EDateiNamen->setText(QStringLiteral("ALT"));
        dialogs.answer(mrNo);
        p.ButtonAnlegen->click();
        EXPECT_EQ(t(p.Panel1), "Die Datei wurde nicht neu angelegt.");
        seite("Abschluss, not made");
        p.ButtonZurueckClick(p.ButtonZurueck);
        p.ButtonZurueckClick(p.ButtonZurueck);
        seite("DateiInfos");
        p.ButtonVerzeichnisauswahl->click();
        p.ButtonZurueckClick(p.ButtonZurueck);
        seite("Informationen");
        p.ButtonWeiterClick(p.ButtonWeiter);
        p.ButtonWeiterClick(p.ButtonWeiter);
        seite("Formatierung");
        p.ButtonWeiterClick(p.ButtonWeiter);
        // No file NEU.TXT exists, so this creation needs no answer, unlike the one for ALT.
        p.EDateiNamen->setText(QStringLiteral("NEU"));
        p.ButtonAnlegen->click();
        EXPECT_EQ(t(p.Panel1), "Protokolldatei erfolgreich angelegt.");
        seite("Abschluss, made");
        p.ButtonOk->click();
    });
    // Without this count, a folder dialog that did not open would leave its texts unchecked and
    // the test would still pass.
    EXPECT_EQ(verzeichnisse, 1);
}

// One refused input. An empty zeichen leaves the separator alone, and text is the start of the
// message expected.
struct Verweigert {
    const char *name;
    const char *endung;
    const char *zeichen;
    const char *text;
};

class Refusal : public Protokollverwaltung, public ::testing::WithParamInterface<Verweigert> {};

TEST_P(Refusal, IsNamedAndNothingIsTaken)
{
    hauptfenster();
    verwalten([&](TFProtokoll &p) {
        // The inputs are checked even when no log is wanted; this choice also keeps OK usable on
        // the first page.
        p.RBKeinProtokoll->click();
        p.EDateiEndung->setText(QString::fromUtf8(GetParam().endung));
        // Looks at the first character: an empty literal holds only its terminator, so the
        // separator is left untouched. The pointer must not be null.
        if (*GetParam().zeichen) {
            p.RBUserZeichen->setChecked(true);
            p.EUserZeichen->setText(QString::fromUtf8(GetParam().zeichen));
        }
        p.ButtonOk->click();
        ASSERT_EQ(dialogs.count(), 1);
        // Both texts are cut to 30 bytes, which is enough to tell the messages apart: one ends
        // after "Dateie", the other after "als ".
        EXPECT_EQ(dialogs.last().text.toStdString().substr(0, 30), std::string(GetParam().text).substr(0, 30));
        EXPECT_EQ(dialogs.last().pos, QPoint(p.Left(), p.Top() + 115));
        EXPECT_FALSE(p.isHidden());
        p.ButtonAbbrechen->click();
    });
    // The ending matters for the first case and the separator for the other five; each case leaves
    // the other value at its default anyway.
    EXPECT_EQ(DateiEndung, "TXT");
    EXPECT_EQ(Trennzeichen, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Protokollverwaltung, Refusal,
    ::testing::Values(
        Verweigert{"comma_in_the_extension", "T,X", "", "Das Verzeichnis und die Dateiendung dürfen kein Komma"},
        Verweigert{"comma_as_separator", "TXT", ",", "Dieses Zeichen kann nicht als Feldtrennzeichen"},
        Verweigert{"point_as_separator", "TXT", ".", "Dieses Zeichen kann nicht als Feldtrennzeichen"},
        Verweigert{"colon_as_separator", "TXT", ":", "Dieses Zeichen kann nicht als Feldtrennzeichen"},
        Verweigert{"digit_as_separator", "TXT", "7", "Dieses Zeichen kann nicht als Feldtrennzeichen"},
        Verweigert{"blank_as_separator", "TXT", " ", "Dieses Zeichen kann nicht als Feldtrennzeichen"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Protokollverwaltung, ACommaInTheFileNameIsRefusedByTheCreateButton)
{
    hauptfenster();
    verwalten([&](TFProtokoll &p) {
        p.RBManuell->click();
        p.EDateiNamen->setText(QStringLiteral("A,B"));
        p.ButtonAnlegen->click();
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString().substr(0, 34), "Der Dateiname darf kein Komma enth");
        // The message panel stays hidden because the name is refused before a creation is tried; a
        // creation that was declined or failed does show it.
        EXPECT_TRUE(p.Panel1->isHidden());
        p.ButtonAbbrechen->click();
    });
    EXPECT_EQ(DateiName, "QUORBAN");
    EXPECT_FALSE(std::filesystem::exists(folder + "log/A,B.TXT"));
}

TEST_F(Protokollverwaltung, AnEmptyUserSeparatorKeepsTheStoredOne)
{
    hauptfenster();
    // A stored user separator that is not in use: the tab stays the active one, so the two have to
    // be told apart.
    UserZeichen = '#';
    verwalten([&](TFProtokoll &p) {
        EXPECT_EQ(p.EUserZeichen->text().toStdString(), ""); // shown only with its button
        p.RBKeinProtokoll->click();
        p.ButtonOk->click();
    });
    EXPECT_EQ(UserZeichen, '#');
    EXPECT_EQ(Trennzeichen, 9);

    // Kind 2 selects the user's own separator. Only then is the field filled on opening, so
    // clearing it here is a real change, and OK has to fall back on the stored character instead
    // of taking none.
    TrennzeichenArt = 2;
    Trennzeichen = '#';
    verwalten([&](TFProtokoll &p) {
        EXPECT_TRUE(p.RBUserZeichen->isChecked());
        EXPECT_EQ(p.EUserZeichen->text().toStdString(), "#");
        p.EUserZeichen->clear();
        p.ButtonOk->click();
    });
    EXPECT_EQ(Trennzeichen, '#');
}

} // namespace
} // namespace qb::testing
