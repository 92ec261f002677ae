/*
 * Runs the wizard in which the user sets up the call log: mode, file name, call information,
 * folder, separator and columns. FormShow takes a snapshot of the settings and of the main
 * window's log display, then fills the controls from them. The controls hold all choices until OK
 * or the create button calls ProtokollUebernehmen, which checks them and writes the shared
 * settings. Closing without m_fertig puts the snapshot back, so even settings already taken over
 * for a failed creation are undone.
 */
#include "calllog/fprotkol_def.h"
#include "platform/ui/control.h"

#include <functional>
#include <memory>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "calllog/fprotkol_fenster.h"
#include "calllog/fverzwal.h"
#include "calllog/calloghost.h"
#include "counter/state/logsettings.h"
#include "platform/core/cp1252.h"
#include "platform/ui/beep.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/slots.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stayontop.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

// The destructor clears this only when it still points to the dialog being destroyed.
TFProtokoll *FProtokoll = nullptr;

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

// --- what the wizard changes in the main window ----------------------------------
bool protokollsymbolGewaehlt()
{
    // Without a host this and the helpers below answer false or an empty string, or do nothing, so
    // the wizard needs no main window to run.
    const CallLogHost *h = callLogHost();
    return h && h->logSymbolChosen();
}
void infoMenueSetzen(std::int16_t modus)
{
    if (CallLogHost *h = callLogHost())
        h->showInfoMode(modus);
}
void protokollsymbolSetzen(bool an)
{
    if (CallLogHost *h = callLogHost())
        h->setLogSymbolChosen(an);
}
QString popupName()
{
    const CallLogHost *h = callLogHost();
    return h ? h->shownLogName() : QString();
}
QString popupPfad()
{
    const CallLogHost *h = callLogHost();
    return h ? h->shownLogFolder() : QString();
}
void popupSetzen(const QString &name, const QString &pfad)
{
    if (CallLogHost *h = callLogHost()) {
        h->showLogName(name);
        h->showLogFolder(pfad);
    }
}
void alleEinstellungenSpeichern()
{
    if (CallLogHost *h = callLogHost())
        h->saveAllSettings();
}
void protokollSymbolAktualisieren()
{
    if (CallLogHost *h = callLogHost())
        h->updateLogControls();
}

// --- building the pages ------------------------------------------------------

QGroupBox *gruppe(QWidget *parent, const char *name, const char *caption, int x, int y, int w, int h)
{
    auto *g = named(new QGroupBox(u(caption), parent), name);
    g->setGeometry(x, y, w, h);
    return g;
}

TLabel *text(QWidget *parent, const char *name, const char *caption, int x, int y, int w, int h = 0)
{
    auto *l = named(new TLabel(parent), name);
    l->setCaption(u(caption));
    // With the default h of 0 the label keeps its own size and only its position is set; a height
    // makes it a fixed box with wrapped lines.
    if (h > 0) {
        l->setAutoSize(false);
        l->setWordWrap(true);
        l->setGeometry(x, y, w, h);
    } else {
        l->move(x, y);
    }
    return l;
}

QRadioButton *radio(QWidget *parent, const char *name, const char *caption, int x, int y, int w)
{
    auto *r = named(new QRadioButton(u(caption), parent), name);
    r->setGeometry(x, y, w, 17);
    return r;
}

TCheckBox *box(QWidget *parent, const char *name, const char *caption, int x, int y, int w)
{
    auto *cb = named(new TCheckBox(parent), name);
    cb->setCaption(u(caption));
    cb->setGeometry(x, y, w, 17);
    return cb;
}

QPushButton *knopf(QWidget *parent, const char *name, const char *caption, int x, int y, int w,
                   int h = 25)
{
    auto *b = named(new QPushButton(u(caption), parent), name);
    b->setGeometry(x, y, w, h);
    // Qt makes buttons in a QDialog auto-default, so the focused one would take the Enter key.
    // Switched off, Enter stays with the button chosen by setDefaultButton.
    b->setAutoDefault(false);
    return b;
}

QLineEdit *edit(QWidget *parent, const char *name, int x, int y, int w)
{
    auto *e = named(new QLineEdit(parent), name);
    e->setGeometry(x, y, w, 21);
    return e;
}

// An edit that holds capitals only, at most maxLen characters (the old
// upper-case edit): typed letters turn into capitals at once.
void grossbuchstaben(QLineEdit *e, int maxLen)
{
    e->setMaxLength(maxLen);
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString &t) {
        const QString gross = t.toUpper();
        // setText emits textChanged again; on that second run the text is already in capitals and
        // the comparison ends the recursion.
        if (gross != t) {
            // setText moves the cursor to the end. Keeping its position lets the user type in the
            // middle: "AxB" with the cursor after the x becomes "AXB" with the cursor still there.
            const int pos = e->cursorPosition();
            e->setText(gross);
            e->setCursorPosition(pos);
        }
    });
}

// A separator that a fixed column holds would split it: the money amounts
// carry "," and ".", date and time "." and ":", every number digits, the
// date-time column a blank.
bool trennzeichenMoeglich(char c)
{
    return c != ',' && c != '.' && c != ':' && c != ' ' && (c < '0' || c > '9');
}

char ersteZeichen(const QString &t)
{
    // The separator is a single code-page byte, so only the first character counts and it is
    // converted before use. An empty field gives a zero byte, which callers must replace or avoid.
    const std::string b = utf8ToCp1252(t.left(1).toStdString());
    return b.empty() ? '\0' : b[0];
}

// A mouse click on a control that has no click of its own (the edit of the
// user's separator).
class KlickFilter : public QObject {
public:
    // The parent owns the filter, so it lives exactly as long as the control it watches when that
    // control is passed as parent.
    KlickFilter(QObject *parent, std::function<void()> klick) : QObject(parent), m_klick(std::move(klick)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            guarded(m_klick);
        // The event is passed on, so the edit still handles the click itself, for instance to
        // place its cursor.
        return false;
    }

private:
    std::function<void()> m_klick;
};

} // namespace

// Builds the six pages in the order in which the wizard walks through them, then the buttons, and
// connects the handlers last. The order of the pages in Notebook2 matters as well: the mode
// handlers select them by number. Since the radio buttons get their first state before the
// connections exist, those presets run no handler.
TFProtokoll::TFProtokoll(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FProtokoll"));
    setBorderStyle(bsDialog);
    setBorderIcons(biSystemMenu);
    applyFont(this, TFont(u("MS Sans Serif"), 8));

    GB3 = gruppe(this, "GB3", "", 8, 4, 448, 300);
    Notebook1 = named(new TNotebook(GB3), "Notebook1");
    Notebook1->setGeometry(8, 12, 432, 280);
    constexpr int W = 432, H = 280;

    // page 0
    QWidget *p0 = Notebook1->addPage(u("Protokollart"));
    QGroupBox *g0 = gruppe(p0, "GBProtokollart", "Protokoll-Dateiverwaltung festlegen", 0, 0, W, H);
    RBKeinProtokoll = radio(g0, "RBKeinProtokoll", "&KEIN Protokoll führen", 12, 22, 300);
    RBVollautomatisch = radio(g0, "RBVollautomatisch", "&VOLLAUTOMATISCH   (empfohlen)", 12, 50, 300);
    text(g0, "Label1",
         "Das Programm legt für jeden Monat eine eigenständige Datei an.                 Die "
         "Dateinamen spiegeln den Monat wider (z.B. ZQ199706.TXT für Juni 97).  Sie müssen sich um "
         "nichts weiter kümmern.",
         30, 70, 390, 44);
    RBHalbautomatisch = radio(g0, "RBHalbautomatisch", "&HALBAUTOMATISCH", 12, 122, 300);
    text(g0, "Label2",
         "Sie legen den monatlichen Zeitraum für die Protokolldatei fest. Die Dateien werden "
         "fortlaufend numeriert (z.B. QUOR0001.TXT für die erste Datei) .",
         30, 142, 390, 44);
    RBManuell = radio(g0, "RBManuell", "&MANUELL", 12, 194, 300);
    text(g0, "Label3",
         "Sie geben den Dateinamen der jeweils aktuellen Protokolldatei ein. Sie können so eine "
         "einzige Datei erzeugen, die sämtliche Informationen enthält.",
         30, 214, 390, 44);
    // This preset agrees with the start state of the buttons below: OK enabled, Weiter disabled.
    RBKeinProtokoll->setChecked(true);

    // page 1
    QWidget *p1 = Notebook1->addPage(u("Dateibearbeitung"));
    QGroupBox *g1 = gruppe(p1, "GBZusammenfassung", "Zusammenfassung", 0, 0, W, 190);
    Notebook2 = named(new TNotebook(g1), "Notebook2");
    Notebook2->setGeometry(8, 16, W - 16, 168);
    QWidget *n0 = Notebook2->addPage(u("vollautomatisch"));
    text(n0, "Label4",
         "Sie haben sich für die vollautomatische Protokollführung entschieden. Es wird für jeden "
         "Monat eine spezielle Datei angelegt, in der die Informationen des entsprechenden Monats "
         "gespeichert sind.",
         4, 4, W - 24, 58);
    text(n0, "Label5",
         "Wenn Sie es wünschen, können Sie die Dateiendung für Ihre Protokolldateien hier festlegen.",
         4, 70, W - 24, 30);
    QWidget *n1 = Notebook2->addPage(u("halbautomatisch"));
    text(n1, "Label6",
         "Sie haben sich für die halbautomatische Protokollführung entschieden. Die Protokolldateien "
         "werden fortlaufend numeriert; an dem Tag des Monats, den Sie hier festlegen, beginnt eine "
         "neue Datei.",
         4, 4, W - 24, 58);
    QGroupBox *gTag = gruppe(n1, "GBZeitpunkt", "Zeitpunkt festlegen", 0, 66, W - 16, 100);
    TLabel *lTag = text(gTag, "Label7",
                        "&Bitte geben Sie ein, an welchem Tag des Monats eine neue Protokolldatei "
                        "angelegt werden soll:",
                        8, 18, W - 36, 30);
    SpinEditWechselTag = named(new TSpinEdit(gTag), "SpinEditWechselTag");
    SpinEditWechselTag->setGeometry(8, 56, 50, 22);
    SpinEditWechselTag->setMinValue(1);
    SpinEditWechselTag->setMaxValue(31);
    lTag->setFocusControl(SpinEditWechselTag);
    ButtonSetzeTag = knopf(gTag, "ButtonSetzeTag", "&Ändern", 70, 55, 75);
    QWidget *n2 = Notebook2->addPage(u("manuell"));
    text(n2, "Label8",
         "Sie haben sich für die manuelle Protokollführung entschieden. Alle Verbindungen werden in "
         "die Datei geschrieben, deren Namen Sie hier festlegen.",
         4, 4, W - 24, 58);
    QGroupBox *gName = gruppe(n2, "GBDateiname", "Protokolldateiname", 0, 66, W - 16, 100);
    text(gName, "Label9",
         "Bitte geben Sie den Dateinamen für Ihre Protokolldatei ein (max. 8 Zeichen):", 8, 18,
         W - 36, 30);
    EDateiNamen = edit(gName, "EDateiNamen", 8, 56, 100);
    // The edit enforces the limit of 8 characters named in the label; the extension field does the
    // same with 3.
    grossbuchstaben(EDateiNamen, 8);
    QGroupBox *gEndung = gruppe(p1, "GBDateiendung", "Dateiendung", 0, 196, W, 84);
    text(gEndung, "Label10",
         "Bitte geben Sie die Dateiendung für Ihre Protokolldatei(en) ein, z.B. TXT oder LOG: "
         "(max. 3 Zeichen)",
         8, 18, W - 90, 44);
    EDateiEndung = edit(gEndung, "EDateiEndung", W - 70, 28, 56);
    grossbuchstaben(EDateiEndung, 3);

    // page 2
    QWidget *p2 = Notebook1->addPage(u("Informationen"));
    QGroupBox *g2 = gruppe(p2, "GBInformationen", "Informationen zur Verbindung eingeben", 0, 0, W, H);
    RBKeineGespraechsInfo = radio(g2, "RBKeineGespraechsInfo", "&keine Informationen", 12, 22, 300);
    text(g2, "Label11",
         "Es werden keine Angaben zur Verbindung erfragt.",
         30, 42, 390, 30);
    RBNachGespraech = radio(g2, "RBNachGespraech", "&nach der Verbindung", 12, 82, 300);
    text(g2, "Label12",
         "Nach dem Ende jeder Verbindung geben Sie das Ziel und die Kostenstelle ein.", 30, 102, 390,
         30);
    RBVorGespraech = radio(g2, "RBVorGespraech", "zu &Beginn der Verbindung", 12, 142, 300);
    text(g2, "Label13",
         "Zu Beginn jeder Verbindung geben Sie das Ziel und die Kostenstelle ein.", 30, 162, 390, 30);
    text(g2, "Label14", "Diese Einstellung läßt sich jederzeit im Menü verändern.", 12, 230, 400);
    RBKeineGespraechsInfo->setChecked(true);

    // page 3
    QWidget *p3 = Notebook1->addPage(u("DateiInfos"));
    QGroupBox *g3 = gruppe(p3, "GBDateiInfos", "Protokollinformationen", 0, 0, W, H);
    QGroupBox *gPfad = gruppe(g3, "GBVerzeichnis", "Verzeichnis für die Protokolldatei(en)", 8, 18,
                              W - 16, 56);
    EPfad = edit(gPfad, "EPfad", 8, 22, W - 70);
    EPfad->setReadOnly(true);
    ButtonVerzeichnisauswahl = knopf(gPfad, "ButtonVerzeichnisauswahl", "...", W - 56, 21, 32, 23);
    QGroupBox *gTrenner = gruppe(g3, "GBFeldtrennzeichen", "Feldtrennzeichen", 8, 82, W - 16, 96);
    RBTabulator = radio(gTrenner, "RBTabulator", "&Tabulator", 12, 20, 200);
    RBSemikolon = radio(gTrenner, "RBSemikolon", "&Semikolon", 12, 44, 200);
    RBUserZeichen = radio(gTrenner, "RBUserZeichen", "&anderes Zeichen:", 12, 68, 130);
    EUserZeichen = edit(gTrenner, "EUserZeichen", 150, 66, 32);
    RBTabulator->setChecked(true);
    QGroupBox *gSonst = gruppe(g3, "GBSonstiges", "Sonstiges", 8, 186, W - 16, 86);
    text(gSonst, "Label15",
         "Soll im Hauptfenster ein Symbol angezeigt werden, wenn die Protokollfunktion aktiv ist?",
         8, 18, W - 36, 30);
    CBProtokollAnzeigen = box(gSonst, "CBProtokollAnzeigen", "S&ymbol anzeigen", 8, 56, 200);

    // page 4
    QWidget *p4 = Notebook1->addPage(u("Formatierung"));
    QGroupBox *g4 = gruppe(p4, "GBFormatierung", "Datenstruktur und Protokollformatierung", 0, 0, W, H);
    QGroupBox *gSpalten = gruppe(g4, "GBDatenstruktur",
                                 "Diese Informationen in die Datenstruktur aufnehmen", 8, 18, W - 16, 112);
    CBVerbindungsziel = box(gSpalten, "CBVerbindungsziel", "&Verbindungsziel", 12, 20, 300);
    CBKostenstelle = box(gSpalten, "CBKostenstelle", "&Kostenstelle", 12, 42, 300);
    CBOnlinekosten = box(gSpalten, "CBOnlinekosten", "Kosten für einen O&nlinedienst", 12, 64, 300);
    CBTOnlinekosten = box(gSpalten, "CBTOnlinekosten", "Kosten für &T-Online", 12, 86, 300);
    RGZeitFormat = named(new TRadioGroup(g4), "RGZeitFormat");
    RGZeitFormat->setCaption(u("Zeitformatierung im Protokoll"));
    RGZeitFormat->setItems({u("&00:12:15"), u("&12,25")});
    RGZeitFormat->setGeometry(8, 138, 200, 70);
    text(g4, "Label16",
         "Das untere Format ist günstiger, wenn Sie mit der Gesprächsdauer Berechnungen vornehmen "
         "möchten.",
         220, 146, W - 232, 58);

    // page 5
    QWidget *p5 = Notebook1->addPage(u("Abschluß"));
    QGroupBox *g5 = gruppe(p5, "GBAnlegen", "Anlegen der Protokolldatei", 0, 0, W, H);
    text(g5, "Label17", "Die Protokolldatei ist jetzt definiert.", 12, 22, W - 24);
    text(g5, "Label18", "Klicken Sie auf Anlegen, um die Protokolldatei anzulegen.", 12, 42, W - 24);
    ButtonAnlegen = knopf(g5, "ButtonAnlegen", "&Anlegen", 12, 66, 90);
    Panel1 = named(new TPanel(g5), "Panel1");
    Panel1->setGeometry(12, 102, W - 24, 28);
    Panel1->setBevelOuter(TPanelBevel::bvLowered);
    Label20 = text(g5, "Label20", "", 12, 138, W - 24, 44);
    Label23 = text(g5, "Label23", "", 12, 186, W - 24, 44);
    LSchliessen = text(g5, "LSchliessen", "Mit OK beenden Sie die Protokolldefinition.", 12, 240, W - 24);
    // These show the outcome of a creation and stay hidden until ergebnisZeigen has something to
    // report.
    for (QWidget *w : {static_cast<QWidget *>(Panel1), static_cast<QWidget *>(Label20),
                       static_cast<QWidget *>(Label23), static_cast<QWidget *>(LSchliessen)})
        w->hide();

    // the buttons below the notebook
    ButtonAbbrechen = knopf(this, "ButtonAbbrechen", "&Abbrechen", 8, 312, 100);
    ButtonZurueck = knopf(this, "ButtonZurueck", "<  &Zurück", 132, 312, 100);
    ButtonWeiter = knopf(this, "ButtonWeiter", "&Weiter  >", 240, 312, 100);
    ButtonOk = knopf(this, "ButtonOk", "&OK", 356, 312, 100);
    // Must fit the preset RBKeinProtokoll. When FormShow finds mode 0 it checks a button that is
    // already checked; Qt then emits no toggled signal, okAlsStandard does not run, and the state
    // set here remains.
    ButtonZurueck->setEnabled(false);
    ButtonWeiter->setEnabled(false);
    setDefaultButton(ButtonOk);
    setCancelButton(ButtonAbbrechen);

    OnShow = [this] { FormShow(this); };
    OnClose = [this](CloseAction &) { FormClose(this); };
    // Joins a button to a member function and passes the button as Sender.
    auto klick = [this](QPushButton *b, void (TFProtokoll::*h)(QObject *)) {
        connectGuarded(b, &QPushButton::clicked, this, [this, b, h] { (this->*h)(b); });
    };
    klick(ButtonWeiter, &TFProtokoll::ButtonWeiterClick);
    klick(ButtonZurueck, &TFProtokoll::ButtonZurueckClick);
    klick(ButtonSetzeTag, &TFProtokoll::ButtonSetzeTagClick);
    klick(ButtonVerzeichnisauswahl, &TFProtokoll::ButtonVerzeichnisauswahlClick);
    klick(ButtonAnlegen, &TFProtokoll::ButtonAnlegenClick);
    klick(ButtonOk, &TFProtokoll::ButtonOkClick);
    klick(ButtonAbbrechen, &TFProtokoll::ButtonAbbrechenClick);
    // A radio button's click runs when it becomes checked, by the user or the program.
    auto gewaehlt = [this](QRadioButton *r, void (TFProtokoll::*h)(QObject *)) {
        connectGuarded(r, &QRadioButton::toggled, this, [this, r, h](bool an) {
            // toggled also fires for the button that loses its mark. Without this test its handler
            // would run too and could set Notebook2 or the buttons for the mode just left.
            if (an)
                (this->*h)(r);
        });
    };
    gewaehlt(RBKeinProtokoll, &TFProtokoll::RBKeinProtokollClick);
    gewaehlt(RBVollautomatisch, &TFProtokoll::RBVollautomatischClick);
    gewaehlt(RBHalbautomatisch, &TFProtokoll::RBHalbautomatischClick);
    gewaehlt(RBManuell, &TFProtokoll::RBManuellClick);
    // The click selects the option beside the edit, so a typed character is not left without
    // effect because another separator is still marked.
    EUserZeichen->installEventFilter(new KlickFilter(EUserZeichen, [this] { EUserZeichenClick(EUserZeichen); }));

    setStayOnTop(this, true);
    DoCreate();
}

TFProtokoll::~TFProtokoll()
{
    DoDestroy();
    // The test keeps a pointer that already names another dialog.
    if (FProtokoll == this)
        FProtokoll = nullptr;
}

void TFProtokoll::FormShow(QObject *)
{
    // Comes first, so that the snapshot holds the state before this session; FormClose falls back
    // on it.
    standMerken();
    Notebook1->setPageIndex(0);
    // Has to precede the choice of mode below: checking a mode button moves Notebook2 to its own
    // page, for example to page 1 for mode 2, and a later reset would undo that.
    Notebook2->setPageIndex(0);
    // The frame gets the same margin on both sides: 2 * 8 + 448 = 464 wide. The height ends 4
    // below the buttons: 312 + 25 + 4 = 341.
    setClientWidth(2 * GB3->x() + GB3->width());
    setClientHeight(ButtonOk->y() + ButtonOk->height() + 4);
    // Without a main window there is nothing to centre on and the position is left alone.
    if (TForm3D *haupt = hostWindow()) {
        setTop(ZentriertTop(*this, *haupt));
        setLeft(ZentriertLeft(*this, *haupt));
    }
    setCaption(u("Protokollverwaltung für Quorbis"));

    // The array position is the value of ProtokollModus, and ProtokollUebernehmen maps the buttons
    // back with the same numbers. Change both together.
    QRadioButton *modus[] = {RBKeinProtokoll, RBVollautomatisch, RBHalbautomatisch, RBManuell};
    // A value outside 0 to 3 would index past the array; it is passed over and the mode button
    // already marked stays.
    if (ProtokollModus >= 0 && ProtokollModus <= 3) {
        modus[ProtokollModus]->setChecked(true);
        modus[ProtokollModus]->setFocus();
    }
    // Again position equals value: 0 asks nothing, 1 asks after the call, 2 at its start. This
    // differs from an order by time, so do not sort the buttons.
    QRadioButton *info[] = {RBKeineGespraechsInfo, RBNachGespraech, RBVorGespraech};
    if (InfoModus >= 0 && InfoModus <= 2)
        info[InfoModus]->setChecked(true);
    QRadioButton *trenner[] = {RBTabulator, RBSemikolon, RBUserZeichen};
    if (TrennzeichenArt >= 0 && TrennzeichenArt <= 2)
        trenner[TrennzeichenArt]->setChecked(true);
    // The character is shown only while it is in use. Otherwise this leaves the field as it is,
    // and an empty field makes ProtokollUebernehmen keep the stored UserZeichen. It is stored as
    // one code-page byte and needs converting for display.
    if (TrennzeichenArt == 2)
        EUserZeichen->setText(q(cp1252ToUtf8(std::string(1, UserZeichen))));

    // Setting the text runs the capitals handler too, so a name stored as "log" appears as "LOG"
    // and is taken over that way.
    EDateiNamen->setText(q(DateiName));
    EDateiEndung->setText(q(DateiEndung));
    EPfad->setText(q(ProtokollPfad));
    SpinEditWechselTag->setValue(WechselTag);
    RGZeitFormat->setItemIndex(ZeitFormat);
    CBTOnlinekosten->setChecked(MitTOnlinekosten);
    CBOnlinekosten->setChecked(MitOnlinekosten);
    CBKostenstelle->setChecked(MitKostenstelle);
    CBVerbindungsziel->setChecked(MitVerbindungsziel);
    CBProtokollAnzeigen->setChecked(protokollsymbolGewaehlt());
    // The day is locked at first; ButtonSetzeTag opens it for input.
    EingabeAktiv(SpinEditWechselTag, false);
}

// Enables exactly one of Weiter and OK and lets Enter follow it, so the key does not fall to a
// disabled button.
void TFProtokoll::okAlsStandard(bool ok)
{
    ButtonWeiter->setEnabled(!ok);
    ButtonOk->setEnabled(ok);
    setDefaultButton(ok ? ButtonOk : ButtonWeiter);
}

// Shared by the three modes that keep a file. They need the further pages, so the way leads
// through Weiter; page is the mode less one, as mode 3 shows page 2.
void TFProtokoll::modusGewaehlt(int page)
{
    Notebook2->setPageIndex(page);
    okAlsStandard(false);
}

void TFProtokoll::RBVollautomatischClick(QObject *) { modusGewaehlt(0); }
void TFProtokoll::RBHalbautomatischClick(QObject *) { modusGewaehlt(1); }
void TFProtokoll::RBManuellClick(QObject *) { modusGewaehlt(2); }
// Without a log there is nothing more to ask, so OK is offered on the first page.
void TFProtokoll::RBKeinProtokollClick(QObject *) { okAlsStandard(true); }

void TFProtokoll::ButtonWeiterClick(QObject *)
{
    // Taken from the notebook, so an added page needs no change here; six pages give 5.
    const int letzte = static_cast<int>(Notebook1->pages().size()) - 1;
    if (Notebook1->pageIndex() < letzte) {
        Notebook1->setPageIndex(Notebook1->pageIndex() + 1);
        ButtonZurueck->setEnabled(true);
        if (Notebook1->pageIndex() == letzte)
            ButtonWeiter->setEnabled(false);
    }
    // Turning a page withdraws an OK that ButtonSetzeTagClick may have given on the page before.
    if (ButtonOk->isEnabled())
        ButtonOk->setEnabled(false);
}

void TFProtokoll::ButtonZurueckClick(QObject *)
{
    // A step back leads away from the last page at the latest, so Weiter can be enabled without a
    // test; only arrival at page 0 switches Zurück off.
    if (Notebook1->pageIndex() > 0) {
        Notebook1->setPageIndex(Notebook1->pageIndex() - 1);
        ButtonWeiter->setEnabled(true);
        if (Notebook1->pageIndex() == 0)
            ButtonZurueck->setEnabled(false);
    }
    if (ButtonOk->isEnabled()) {
        ButtonOk->setEnabled(false);
        for (QWidget *w : {static_cast<QWidget *>(Panel1), static_cast<QWidget *>(Label20),
                           static_cast<QWidget *>(Label23), static_cast<QWidget *>(LSchliessen)})
            w->hide();
    }
}

void TFProtokoll::ButtonSetzeTagClick(QObject *)
{
    // The button serves two purposes and keeps its state in the property "Tag": 0 opens the day
    // for input, 1 closes it. A property not yet set reads as 0, so the first click opens.
    if (ButtonSetzeTag->property("Tag").toInt() == 0) {
        EingabeAktiv(SpinEditWechselTag, true);
        SpinEditWechselTag->setFocus();
        ButtonSetzeTag->setText(u("&Setzen"));
        ButtonSetzeTag->setProperty("Tag", 1);
    } else {
        // The day is taken with the other choices, by OK or the create button.
        EingabeAktiv(SpinEditWechselTag, false);
        // Lets the user finish here after changing just the day, without going through to the last
        // page.
        if (!ButtonOk->isEnabled())
            ButtonOk->setEnabled(true);
        ButtonSetzeTag->setText(u("&Ändern"));
        ButtonSetzeTag->setProperty("Tag", 0);
    }
}

void TFProtokoll::EUserZeichenClick(QObject *) { RBUserZeichen->setChecked(true); }

void TFProtokoll::ButtonVerzeichnisauswahlClick(QObject *)
{
    // The dialog works with the edit, not with ProtokollPfad; that setting changes only when
    // ProtokollUebernehmen reads EPfad. The dialog object is destroyed on leaving this function.
    auto dialog = std::make_unique<TFVerzeichnisAuswahl>(this, EPfad);
    FVerzeichnisAuswahl = dialog.get();
    dialog->ShowModal();
}

void TFProtokoll::meldung(const QString &text)
{
    // The wizard stays on top by itself and could cover the message, so it steps back while the
    // message is open. Afterwards it takes the setting of the main window, not its own earlier
    // one.
    FensterImVordergrund(this, false);
    MessageDlgPos(text, mtInformation, mbOK, 0, Left(), Top() + 115);
    FensterImVordergrund(this, hostStayOnTop());
}

// Only checks and reports. ProtokollUebernehmen calls it before its first assignment, so a refused
// input leaves the settings as they were.
bool TFProtokoll::eingabenPruefen()
{
    // The log settings are one comma-separated list in the settings file.
    if (EPfad->text().contains(u(",")) || EDateiEndung->text().contains(u(","))) {
        meldung(kommaVerweigertText(u("Das Verzeichnis und die Dateiendung dürfen")));
        return false;
    }
    if (RBUserZeichen->isChecked()) {
        // An empty field means the stored UserZeichen, which must pass the same test because it
        // will be used as the separator.
        const char c = EUserZeichen->text().isEmpty() ? UserZeichen : ersteZeichen(EUserZeichen->text());
        if (!trennzeichenMoeglich(c)) {
            meldung(u("Dieses Zeichen kann nicht als Feldtrennzeichen dienen:\r"
                      "Komma, Punkt, Doppelpunkt, Ziffern und das Leerzeichen stehen schon\r"
                      "in den Feldern für Datum, Uhrzeit, Dauer und Kosten."));
            return false;
        }
    }
    return true;
}

// Copies the controls into the shared settings. Both the create button and OK call it, so after a
// creation it runs twice and simply reads the controls again. DateiName is missing here on purpose
// of order: ButtonAnlegenClick alone takes it, just before making the file.
bool TFProtokoll::ProtokollUebernehmen()
{
    if (!eingabenPruefen())
        return false;
    if (RBKeinProtokoll->isChecked())
        ProtokollModus = 0;
    else if (RBVollautomatisch->isChecked())
        ProtokollModus = 1;
    else if (RBHalbautomatisch->isChecked())
        ProtokollModus = 2;
    else if (RBManuell->isChecked())
        ProtokollModus = 3;

    if (RBNachGespraech->isChecked())
        InfoModus = 1;
    else if (RBVorGespraech->isChecked())
        InfoModus = 2;
    else if (RBKeineGespraechsInfo->isChecked())
        InfoModus = 0;
    // The main window's menu shows the same choice and is brought into line at once; standZurueck
    // reverses this if the wizard is cancelled.
    infoMenueSetzen(InfoModus);

    if (RBTabulator->isChecked()) {
        TrennzeichenArt = 0;
        Trennzeichen = 9;
    } else if (RBSemikolon->isChecked()) {
        TrennzeichenArt = 1;
        Trennzeichen = ';';
    } else if (RBUserZeichen->isChecked()) {
        TrennzeichenArt = 2;
        Trennzeichen = ersteZeichen(EUserZeichen->text());
    }
    // Settles the user's own character after the choice above. With "|" chosen and typed, both
    // variables become "|". With the field empty, ersteZeichen has just put a zero byte into
    // Trennzeichen, and the last branch replaces it by the stored character. With Tabulator chosen
    // and "#" typed, "#" is only remembered and the tab stays in use.
    if (!EUserZeichen->text().isEmpty())
        UserZeichen = ersteZeichen(EUserZeichen->text());
    else if (RBUserZeichen->isChecked())
        Trennzeichen = UserZeichen;

    DateiEndung = EDateiEndung->text().toStdString();
    ProtokollPfad = EPfad->text().toStdString();
    WechselTag = static_cast<std::int16_t>(SpinEditWechselTag->value());
    protokollsymbolSetzen(CBProtokollAnzeigen->checked());
    MitOnlinekosten = CBOnlinekosten->checked();
    MitTOnlinekosten = CBTOnlinekosten->checked();
    // Taken here rather than at each click, so that Cancel changes nothing.
    ZeitFormat = static_cast<std::int16_t>(std::max(0, RGZeitFormat->itemIndex()));
    MitKostenstelle = CBKostenstelle->checked();
    MitVerbindungsziel = CBVerbindungsziel->checked();
    return true;
}

// Serves success and refusal alike; an empty text hides its label, and schliessen decides whether
// the hint about OK appears.
void TFProtokoll::ergebnisZeigen(const QString &panel, const QString &l20, const QString &l23,
                                 bool schliessen)
{
    Panel1->setCaption(panel);
    Panel1->show();
    Label20->setCaption(l20);
    Label23->setCaption(l23);
    Label20->setVisible(!l20.isEmpty());
    Label23->setVisible(!l23.isEmpty());
    LSchliessen->setVisible(schliessen);
}

void TFProtokoll::ButtonAnlegenClick(QObject *)
{
    // Tested here and not in eingabenPruefen because only this button takes over the file name.
    if (EDateiNamen->text().contains(u(","))) {
        meldung(kommaVerweigertText(u("Der Dateiname darf")));
        return;
    }
    // Must precede the creation: ProtokollKopfZeile builds the header from the column switches and
    // Trennzeichen as they stand in the shared settings.
    if (!ProtokollUebernehmen())
        return;
    FensterImVordergrund(this, false);
    DateiName = EDateiNamen->text().toStdString();
    // OK comes only with a file that was really made, not with the Yes to the
    // overwrite question.
    if (ProtokollDateiAnlegen(true, ProtokollModus, DateiName, this)) {
        // Name and extension are kept apart and joined for display, as QUOR0001 and TXT to
        // QUOR0001.TXT.
        popupSetzen(q(DateiName + "." + DateiEndung), q(ProtokollPfad));
        // From here on the file on disk fits the new settings. Closing must not bring back the old
        // ones, or later records could have other columns than the header; for the same reason
        // Abbrechen and Zurück are disabled below.
        m_fertig = true;
        ergebnisZeigen(u("Protokolldatei erfolgreich angelegt."),
                       u("Sie können die Protokolldatei mit jeder Tabellenkalkulation bzw. Datenbank, "
                         "die Textdateien importieren kann, auswerten."),
                       u("Viel Erfolg beim Auswerten Ihrer Daten."), true);
        ButtonOk->setEnabled(true);
        setDefaultButton(ButtonOk);
        ButtonAbbrechen->setEnabled(false);
        ButtonZurueck->setEnabled(false);
    } else {
        // m_fertig is not set in this branch, so a cancel still restores everything, including the
        // DateiName assigned above. The user may also correct the input and try again.
        ergebnisZeigen(u("Die Datei wurde nicht neu angelegt."),
                       u("Wenn Sie die Struktur des Protokolles geändert haben, MUSS die Datei neu "
                         "angelegt werden. Sonst kann zu Fehlern in der Datenstruktur kommen!"),
                       u("Tip: Benennen Sie die bestehende Datei um und klicken Sie erneut auf "
                         "\"Anlegen\""),
                       false);
    }
    FensterImVordergrund(this, hostStayOnTop());
}

void TFProtokoll::ButtonOkClick(QObject *)
{
    if (!ProtokollUebernehmen())
        return;
    // Set before the modal result closes the form, otherwise FormClose would restore the snapshot
    // over the settings just accepted. A refused input has returned earlier and leaves the wizard
    // open.
    m_fertig = true;
    alleEinstellungenSpeichern();
    protokollSymbolAktualisieren();
    setModalResult(mrOk);
}

// Only closes; the undoing lies in FormClose, so closing the window by its frame has the same
// effect.
void TFProtokoll::ButtonAbbrechenClick(QObject *) { Close(); }

void TFProtokoll::FormClose(QObject *)
{
    if (!m_fertig)
        standZurueck();
}

void TFProtokoll::standMerken()
{
    // Filled by position, so the order here must match the members of StandDaten. The last three
    // values come from the main window, since the wizard changes its symbol, name and folder
    // display as well.
    m_stand = StandDaten{DateiName,       DateiEndung,     ProtokollPfad,    UserZeichen,
                         Trennzeichen,    TrennzeichenArt, WechselTag,       ProtokollModus,
                         InfoModus,       ZeitFormat,      MitTOnlinekosten, MitOnlinekosten,
                         MitKostenstelle, MitVerbindungsziel, protokollsymbolGewaehlt(),
                         popupName(),     popupPfad()};
}

void TFProtokoll::standZurueck()
{
    // Undoes what ProtokollUebernehmen and ButtonAnlegenClick wrote. A setting added to either of
    // them needs a line here and in standMerken, or it would survive a cancel.
    const StandDaten &s = m_stand;
    DateiName = s.DateiName;
    DateiEndung = s.DateiEndung;
    ProtokollPfad = s.ProtokollPfad;
    UserZeichen = s.UserZeichen;
    Trennzeichen = s.Trennzeichen;
    TrennzeichenArt = s.TrennzeichenArt;
    WechselTag = s.WechselTag;
    ProtokollModus = s.ProtokollModus;
    InfoModus = s.InfoModus;
    ZeitFormat = s.ZeitFormat;
    MitTOnlinekosten = s.MitTOnlinekosten;
    MitOnlinekosten = s.MitOnlinekosten;
    MitKostenstelle = s.MitKostenstelle;
    MitVerbindungsziel = s.MitVerbindungsziel;
    // The settings alone are not enough: menu, symbol choice and shown path in the main window
    // were changed separately and are set back through the host.
    infoMenueSetzen(InfoModus);
    protokollsymbolSetzen(s.Protokollsymbol);
    popupSetzen(s.PopupName, s.PopupPfad);
}

void ProtokollverwaltungZeigen()
{
    showOverMainWindow(FProtokoll);
}

} // namespace qb
