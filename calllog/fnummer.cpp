/*
 * Asks for the destination and cost centre of a connection and hands the answer on through the
 * globals VerbindungsZiel, VerbindungsKostenstelle and KeinProtokolleintrag. FormCreate loads the
 * two lists from their files and the last texts from the settings; typing, the plus and minus
 * buttons and the menu then work on the lists in memory. The enabled state of the speed buttons is
 * the master that MenueAbgleichen copies to the menu items, so it has to run after each change of
 * that state. Only ButtonOKClick writes the list files, while FormClose stores the texts.
 */
#include "calllog/fnummer.h"
#include "platform/ui/control.h"

#include <memory>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include "calllog/combobox.h"
#include "calllog/fnummer_listen.h"
#include "calllog/calloghost.h"
#include "counter/state/logsettings.h"
#include "platform/core/cp1252.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/slots.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/stayontop.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

TFVerbindungsInfo *FVerbindungsInfo = nullptr;

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }
// Applies the same limit of 255 that FormCreate uses when it reads these texts from the settings.
std::string s(const QString &text) { return utf8Left(text.toStdString(), 255); }

// Starts disabled: only ListeLaden and KnoepfeAktualisieren enable such a button, so a field that
// is switched off leaves its pair off.
TSpeedButton *speed(QWidget *parent, const char *name, const char *caption, const char *hint,
                    int x, int y)
{
    auto *b = named(new TSpeedButton(parent), name);
    b->setCaption(u(caption));
    b->setHint(u(hint));
    b->setGeometry(x, y, 23, 23);
    b->setEnabled(false);
    return b;
}

QPushButton *knopf(QWidget *parent, const char *name, const char *caption, const char *hint,
                   int x, int y, int w)
{
    auto *b = named(new QPushButton(u(caption), parent), name);
    b->setGeometry(x, y, w, 25);
    b->setAutoDefault(false);
    setHint(b, u(hint));
    return b;
}

TMenuItem *eintrag(QMenu *menu, const char *name, const char *caption, QKeyCombination key)
{
    // The menu is passed as parent because addAction alone does not take ownership of an action.
    auto *m = named(new TMenuItem(u(caption), menu), name);
    m->setShortCut(QKeySequence(key));
    menu->addAction(m);
    return m;
}


} // namespace

TFVerbindungsInfo::TFVerbindungsInfo(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FVerbindungsInfo"));
    setCaption(u("Verbindungsinformation"));
    setBorderStyle(bsDialog);
    setBorderIcons(0);
    applyFont(this, TFont(u("MS Sans Serif"), 8));

    auto *bar = new QMenuBar(this);
    MZiel = named(new QMenu(u("&Ziel"), this), "MZiel");
    MZHinzufuegen = eintrag(MZiel, "MZHinzufuegen", "&Hinzufügen", Qt::CTRL | Qt::Key_H);
    MZEntfernen = eintrag(MZiel, "MZEntfernen", "&Entfernen", Qt::CTRL | Qt::Key_E);
    MKostenstelle = named(new QMenu(u("&Kostenstelle"), this), "MKostenstelle");
    MKHinzufuegen = eintrag(MKostenstelle, "MKHinzufuegen", "Hin&zufügen", Qt::CTRL | Qt::Key_Z);
    MKEntfernen = eintrag(MKostenstelle, "MKEntfernen", "Ent&fernen", Qt::CTRL | Qt::Key_F);
    bar->addMenu(MZiel);
    bar->addMenu(MKostenstelle);
    setMenuBar(bar);

    // The controls sit in the client area, below the menu bar.
    QWidget *client = ClientArea();
    ComboZiele = named(new TComboBox(client), "ComboZiele");
    ComboZiele->setGeometry(8, 24, 393, 21);
    Label1 = named(new TLabel(client), "Label1");
    Label1->setCaption(u("&Geben Sie das das Ziel Ihrer Verbindung ein oder wählen Sie es aus der "
                         "Liste aus:"));
    Label1->move(8, 8);
    Label1->setFocusControl(ComboZiele);
    Speed1Hinzu = speed(client, "Speed1Hinzu", "+", "Fügt Eintrag der Liste hinzu\rShortcut: Strg+H",
                        408, 23);
    Speed1Loeschen = speed(client, "Speed1Loeschen", "-",
                           "Löscht Eintrag aus der Liste\rShortcut: Strg+E", 433, 23);

    ComboKostenstellen = named(new TComboBox(client), "ComboKostenstellen");
    ComboKostenstellen->setGeometry(8, 72, 393, 21);
    // These three stand until ListeLaden replaces them with the file's entries; they remain if the
    // file cannot be read.
    ComboKostenstellen->setItems({u("Kostenstelle 1"), u("Kostenstelle 2"), u("Kostenstelle 3")});
    Label2 = named(new TLabel(client), "Label2");
    Label2->setCaption(u("Geben Sie eine Kostenstelle ein oder &wählen Sie eine aus der Liste aus:"));
    Label2->move(8, 56);
    Label2->setFocusControl(ComboKostenstellen);
    Speed2Hinzu = speed(client, "Speed2Hinzu", "+", "Fügt Eintrag der Liste hinzu\rShortcut: Strg+Z",
                        408, 71);
    Speed2Loeschen = speed(client, "Speed2Loeschen", "-",
                           "Löscht Eintrag aus der Liste\rShortcut: Strg+F", 433, 71);

    ButtonOK = knopf(client, "ButtonOK", "Info &eintragen",
                     "Die aktuelle Verbindung wird vollständig\rin das Protokoll eingetragen", 8,
                     108, 121);
    ButtonAbbrechen = knopf(client, "ButtonAbbrechen", "Keine I&nfo eintragen",
                            "Die aktuelle Verbindung wird ohne\rInformationen zum "
                            "Verbindungsziel\rin das Protokoll eingetragen",
                            135, 108, 129);
    ButtonProtokollUeberspringen =
        knopf(client, "ButtonProtokollUeberspringen", "Kein &Protokolleintrag",
              "Die aktuelle Verbindung wird NICHT\rin das Protokoll eingetragen", 270, 108, 129);
    setDefaultButton(ButtonOK);
    setCancelButton(ButtonAbbrechen);
    CBShowHint = named(new TCheckBox(client), "CBShowHint");
    CBShowHint->setCaption(u("&?"));
    CBShowHint->setGeometry(414, 112, 41, 17);
    CBShowHint->setChecked(true);
    setShowHint(true);

    // The menu keys must reach the menu also while an edit field has the
    // focus: the edit would take Strg+Z as undo. The key may come to the edit
    // or to its combo box, which hands it on past any filter of the edit.
    for (TComboBox *c : {ComboZiele, ComboKostenstellen}) {
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }

    OnCreate = [this] { FormCreate(this); };
    OnClose = [this](CloseAction &) { FormClose(this); };
    ComboZiele->OnChange = [this](QObject *Sender) { ComboZieleChange(Sender); };
    ComboKostenstellen->OnChange = [this](QObject *Sender) { ComboKostenstellenChange(Sender); };
    Speed1Hinzu->OnClick = [this](QObject *Sender) { Speed1HinzuClick(Sender); };
    Speed1Loeschen->OnClick = [this](QObject *Sender) { Speed1LoeschenClick(Sender); };
    Speed2Hinzu->OnClick = [this](QObject *Sender) { Speed2HinzuClick(Sender); };
    Speed2Loeschen->OnClick = [this](QObject *Sender) { Speed2LoeschenClick(Sender); };
    MZHinzufuegen->OnClick = [this](QObject *Sender) { Speed1HinzuClick(Sender); };
    MZEntfernen->OnClick = [this](QObject *Sender) { Speed1LoeschenClick(Sender); };
    MKHinzufuegen->OnClick = [this](QObject *Sender) { Speed2HinzuClick(Sender); };
    MKEntfernen->OnClick = [this](QObject *Sender) { Speed2LoeschenClick(Sender); };
    CBShowHint->OnClick = [this](QObject *Sender) { CBShowHintClick(Sender); };
    connectGuarded(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(ButtonOK); });
    connectGuarded(ButtonAbbrechen, &QPushButton::clicked, this,
                   [this] { ButtonAbbrechenClick(ButtonAbbrechen); });
    connectGuarded(ButtonProtokollUeberspringen, &QPushButton::clicked, this,
                   [this] { ButtonProtokollUeberspringenClick(ButtonProtokollUeberspringen); });

    setStayOnTop(this, true);
    // FormCreate runs from here, so the controls, the menu items and OnCreate must all be in place
    // before.
    DoCreate();
}

// Clears the global only if it still names this window, so no pointer to the released dialog
// remains after showOverMainWindow.
TFVerbindungsInfo::~TFVerbindungsInfo()
{
    DoDestroy();
    if (FVerbindungsInfo == this)
        FVerbindungsInfo = nullptr;
}

// Qt sends ShortcutOverride to ask the focused widget whether it wants a key before shortcuts are
// tried. Returning true keeps the question from the edit, so it cannot claim the key. Other events
// go the usual way.
bool TFVerbindungsInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *k = static_cast<QKeyEvent *>(event);
        const int key = k->key();
        // Control must be the sole modifier apart from the keypad flag: Strg+Z matches, while
        // Strg+Shift+Z does not and stays with the edit field.
        if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier &&
            (key == Qt::Key_H || key == Qt::Key_E || key == Qt::Key_Z || key == Qt::Key_F))
            return true; // left unaccepted: the menu's shortcut runs
    }
    return TForm3D::eventFilter(watched, event);
}

void TFVerbindungsInfo::FormCreate(QObject *)
{
    // The left margin of 8 is repeated on the right: 8 + 433 + 23 = 464. The height is 108 + 25 +
    // 2 = 135. Both must be set before the centring.
    setClientWidth(ComboZiele->x() + Speed1Loeschen->x() + Speed1Loeschen->width());
    setClientHeight(ButtonOK->y() + ButtonOK->height() + 2);
    if (TForm3D *haupt = hostWindow()) {
        setTop(ZentriertTop(*this, *haupt));
        setLeft(ZentriertLeft(*this, *haupt));
    }

    ComboZiele->setEnabled(MitVerbindungsziel);
    ComboKostenstellen->setEnabled(MitKostenstelle);

    // ProgrammPfad is joined without a separator, so it has to end in one. ButtonOKClick uses both
    // paths again for saving.
    ZielePfad = ProgrammPfad + "ZIELE.DAT";
    KostenstellenPfad = ProgrammPfad + "KOSTELL.DAT";

    std::string text;
    if (MitVerbindungsziel) {
        // Setting the text does not run OnChange, so the plus button stays off until the user
        // edits the field or picks an entry, even if the stored text is not in the list.
        ListeLaden(ComboZiele, Speed1Hinzu, Speed1Loeschen, ZielePfad);
        IniReadItemString("Protokoll", "V-Info", 0, "Geben Sie hier das Ziel ein...", text, 255);
        ComboZiele->setText(q(text));
    } else {
        // For display only: FormClose skips a field that is switched off, so this text does not
        // replace the stored one.
        ComboZiele->setText(u("Nicht aktiviert"));
    }
    if (MitKostenstelle) {
        ListeLaden(ComboKostenstellen, Speed2Hinzu, Speed2Loeschen, KostenstellenPfad);
        IniReadItemString("Protokoll", "V-Info", 1, "...und hier eine Kostenstelle.", text, 255);
        ComboKostenstellen->setText(q(text));
    } else {
        ComboKostenstellen->setText(u("Nicht aktiviert"));
    }
    MenueAbgleichen();
}

// A failed read leaves the entries and the button as they were. A list with entries enables
// removal at once, although the text shown need not be one of them; EintragEntfernen checks for
// that.
void TFVerbindungsInfo::ListeLaden(TComboBox *Combo, TSpeedButton *, TSpeedButton *Delete,
                                   const std::string &Path)
{
    std::vector<std::string> eintraege;
    if (!ListeLesen(Path, eintraege))
        return;
    QStringList items;
    for (const std::string &e : eintraege)
        items << q(e);
    Combo->setItems(items);
    if (!items.isEmpty())
        Delete->setEnabled(true);
}

// Decides by exact comparison whether the text is an entry, which can be removed, or not, which
// can be added: with "Berlin" in the list, "berlin" counts as new. An empty list leaves Delete
// alone, since EintragEntfernen switches it off with the last entry.
void TFVerbindungsInfo::KnoepfeAktualisieren(TComboBox *Combo, TSpeedButton *Add,
                                             TSpeedButton *Delete)
{
    const QString text = Combo->Text();
    if (Combo->count() == 0) {
        Add->setEnabled(true);
    } else {
        for (const QString &e : Combo->Items()) {
            if (e == text) {
                Delete->setEnabled(true);
                Add->setEnabled(false);
                // Leaving at the first match is needed, as the next differing entry would reverse
                // both states.
                return;
            }
            Delete->setEnabled(false);
            Add->setEnabled(true);
        }
    }
    // Overrides the result above: an empty text cannot be added, not even to an empty list.
    if (text.isEmpty())
        Add->setEnabled(false);
}

// Button and menu item both end here, so the button's flag guards both. After the insertion the
// text is an entry, and KnoepfeAktualisieren turns Add off, which keeps a second click from adding
// it twice.
void TFVerbindungsInfo::EintragHinzufuegen(TComboBox *Combo, TSpeedButton *Add,
                                           TSpeedButton *Delete)
{
    if (Add->enabledFlag()) {
        Combo->addSorted(Combo->Text());
        KnoepfeAktualisieren(Combo, Add, Delete);
    }
    MenueAbgleichen();
}

void TFVerbindungsInfo::EintragEntfernen(TComboBox *Combo, TSpeedButton *, TSpeedButton *Delete)
{
    if (Delete->enabledFlag()) {
        // The first match is taken. The result is -1 when ListeLaden enabled the button while the
        // text is no entry; nothing is removed then.
        const int i = static_cast<int>(Combo->Items().indexOf(Combo->Text()));
        if (i >= 0) {
            Combo->deleteItem(i);
            if (Combo->count() == 0) {
                Delete->setEnabled(false);
                Combo->setText(QString());
            } else {
                // Shows the entry before the removed one, or the new first: removing index 2 shows
                // entry 1, removing index 0 shows entry 0. The text is again an entry, so Delete
                // can stay enabled.
                Combo->setText(Combo->itemText(i == 0 ? 0 : i - 1));
            }
        }
    }
    MenueAbgleichen();
}

// A disabled action does not answer its shortcut either, so these flags also govern the four Strg
// keys.
void TFVerbindungsInfo::MenueAbgleichen()
{
    MZHinzufuegen->setEnabled(Speed1Hinzu->enabledFlag());
    MZEntfernen->setEnabled(Speed1Loeschen->enabledFlag());
    MKHinzufuegen->setEnabled(Speed2Hinzu->enabledFlag());
    MKEntfernen->setEnabled(Speed2Loeschen->enabledFlag());
}

void TFVerbindungsInfo::ComboZieleChange(QObject *)
{
    KnoepfeAktualisieren(ComboZiele, Speed1Hinzu, Speed1Loeschen);
    MenueAbgleichen();
}

void TFVerbindungsInfo::ComboKostenstellenChange(QObject *)
{
    KnoepfeAktualisieren(ComboKostenstellen, Speed2Hinzu, Speed2Loeschen);
    MenueAbgleichen();
}

void TFVerbindungsInfo::Speed1HinzuClick(QObject *)
{
    EintragHinzufuegen(ComboZiele, Speed1Hinzu, Speed1Loeschen);
}

void TFVerbindungsInfo::Speed2HinzuClick(QObject *)
{
    EintragHinzufuegen(ComboKostenstellen, Speed2Hinzu, Speed2Loeschen);
}

void TFVerbindungsInfo::Speed1LoeschenClick(QObject *)
{
    EintragEntfernen(ComboZiele, Speed1Hinzu, Speed1Loeschen);
}

void TFVerbindungsInfo::Speed2LoeschenClick(QObject *)
{
    EintragEntfernen(ComboKostenstellen, Speed2Hinzu, Speed2Loeschen);
}

void TFVerbindungsInfo::CBShowHintClick(QObject *) { setShowHint(CBShowHint->checked()); }

// The failure is not passed back, so ButtonOKClick goes on and closes the dialog after the
// message.
void TFVerbindungsInfo::listeSpeichern(TComboBox *Combo, const std::string &Path)
{
    std::vector<std::string> eintraege;
    for (const QString &e : Combo->Items())
        eintraege.push_back(e.toStdString());
    std::string grund;
    if (ListeSchreiben(Path, eintraege, &grund))
        return;
    // A list that cannot be saved is reported; the values are handed over all the same.
    FensterImVordergrund(this, false);
    MessageDlgPos(u("Die Liste konnte nicht in der Datei ") + q(Path) + u(" gespeichert werden: ") +
                      q(grund),
                  mtWarning, mbOK, 0, Left(), Top() + 115);
    FensterImVordergrund(this, hostStayOnTop());
}

// The text is handed over whether or not it is in the list. Saving writes only the entries, so a
// new destination enters the file only if it was added before.
void TFVerbindungsInfo::ButtonOKClick(QObject *)
{
    KeinProtokolleintrag = false;
    VerbindungsZiel = s(ComboZiele->Text());
    VerbindungsKostenstelle = s(ComboKostenstellen->Text());
    if (MitVerbindungsziel)
        listeSpeichern(ComboZiele, ZielePfad);
    if (MitKostenstelle)
        listeSpeichern(ComboKostenstellen, KostenstellenPfad);
    setModalResult(mrOk);
}

// Clearing both texts keeps those of an earlier connection from being taken for this one.
void TFVerbindungsInfo::ButtonAbbrechenClick(QObject *)
{
    KeinProtokolleintrag = false;
    VerbindungsZiel.clear();
    VerbindungsKostenstelle.clear();
    setModalResult(mrCancel);
}

// The two texts keep their former values; the flag and mrIgnore alone carry the choice.
void TFVerbindungsInfo::ButtonProtokollUeberspringenClick(QObject *)
{
    KeinProtokolleintrag = true;
    setModalResult(mrIgnore);
}

// Takes the fields rather than the globals, which ButtonAbbrechenClick has emptied, so a typed
// text is still there for the next FormCreate.
void TFVerbindungsInfo::FormClose(QObject *)
{
    if (MitVerbindungsziel)
        IniWriteItemString("Protokoll", "V-Info", 0, s(ComboZiele->Text()));
    if (MitKostenstelle)
        IniWriteItemString("Protokoll", "V-Info", 1, s(ComboKostenstellen->Text()));
}

// The caption is set after construction, when FormCreate has already run, and before the dialog
// shows. On return the dialog is gone, so its results are found in the globals.
void VerbindungsInfoZeigen(const QString &OkCaption)
{
    showOverMainWindow(FVerbindungsInfo, [&](TFVerbindungsInfo &d) { d.ButtonOK->setText(OkCaption); });
}

} // namespace qb
