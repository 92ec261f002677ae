/*
 * Shows the running telephone and online costs kept in the settings, and lets the user add a
 * monthly fee to the sum, change that fee or reset the totals. The constructor builds the controls
 * and assigns the handlers, then FormCreate centres the window and fills it through
 * KostensummenLesen. The handlers write their changes to the "Kosten" items of "Protokoll" at
 * once, while FormClose stores the fee and the start date from the globals Grundgebuehr and
 * KostenSeit. The two switches for opening the window also change the shared flags
 * KostenFensterNachVerbindung and KostenFensterBeiProgrammEnde.
 */
#include "calllog/fkosten.h"
#include "platform/ui/control.h"

#include <memory>
#include <QLineEdit>
#include <QPushButton>
#include "calllog/kosten.h"
#include "calllog/calloghost.h"
#include "counter/state/logsettings.h"
#include "platform/core/format.h"
#include "platform/ui/bevel.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/slots.h"
#include "platform/ui/stayontop.h"
#include "tariff/inidatetime.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

TDateTime KostenSeit = 0;
// Starts at the same 24.6 that gebuehrItem passes as its default; FormCreate then replaces it by
// the stored fee.
Real48 Grundgebuehr = 24.6L;
TFKostenAnzeige *FKostenAnzeige = nullptr;

namespace {

const std::string Ja = "Ja";
const std::string Nein = "Nein";

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

long double kosten(int i, long double def = 0) { return IniReadItemAmount("Protokoll", "Kosten", i, def); }
long double gebuehrItem() { return kosten(7, 24.6L); }
// Item 6 is the switch for program end, 8 the one for adding the fee, 9 the one for after a
// connection. Nein and Ja are passed in the order false, true, as in the reading of item 8.
void schalterSchreiben(int i, bool v) { IniWriteItemBool("Protokoll", "Kosten", Nein, Ja, i, v); }


TLabel *beschriftung(QWidget *parent, const char *name, const char *caption, int x, int y)
{
    auto *l = named(new TLabel(parent), name);
    l->setCaption(u(caption));
    l->move(x, y);
    return l;
}

// Read-only rather than disabled, so an amount can still be selected and copied.
QLineEdit *anzeige(QWidget *parent, const char *name, const char *hint, int x, int y, int w,
                   bool fett = false)
{
    auto *e = named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setGeometry(x, y, w, 21);
    setHint(e, u(hint));
    if (fett) {
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }
    return e;
}

TCheckBox *box(QWidget *parent, const char *name, const char *caption, const char *hint, int x,
               int y, int w)
{
    auto *cb = named(new TCheckBox(parent), name);
    cb->setCaption(u(caption));
    cb->setGeometry(x, y, w, 17);
    cb->setHint(u(hint));
    return cb;
}

QPushButton *knopf(QWidget *parent, const char *name, const char *caption, const char *hint, int x,
                   int y, int w, int h = 25)
{
    auto *b = named(new QPushButton(u(caption), parent), name);
    b->setGeometry(x, y, w, h);
    // With auto-default on, a focused button could become the dialog's default and take Return
    // from ButtonAbbrechen.
    b->setAutoDefault(false);
    setHint(b, u(hint));
    return b;
}

} // namespace

TFKostenAnzeige::TFKostenAnzeige(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FKostenAnzeige"));
    setBorderStyle(bsDialog);
    setBorderIcons(biSystemMenu);
    applyFont(this, TFont(u("MS Sans Serif"), 8));

    Bevel1 = named(new TBevel(this), "Bevel1");
    Bevel1->setGeometry(0, 0, 312, 190);
    Bevel1->setShape(TBevelShape::bsFrame);

    LKostenVon = beschriftung(this, "LKostenVon", "Kosten von", 12, 15);
    EDatum = anzeige(this, "EDatum", "Die Kosten werden seit diesem Datum erfaßt", 70, 11, 104, true);
    LBis = beschriftung(this, "LBis", "bis", 182, 15);
    EDatum2 = anzeige(this, "EDatum2", "Die Kosten werden bis zu diesem \rDatum (heute!) erfaßt",
                      200, 11, 104, true);
    LTelKost = beschriftung(this, "LTelKost", "Telefonkosten", 12, 47);
    ETelKost = anzeige(this, "ETelKost",
                       "Diese Kosten umfassen ausschließlich\rdie Kosten für Tarifeinheiten der Telekom",
                       150, 43, 154);
    LOnlineKost = beschriftung(this, "LOnlineKost", "Onlinekosten", 12, 71);
    EOnlineKost = anzeige(this, "EOnlineKost",
                          "Die Kosten, die durch die Zeitzuschläge \rvon Online-Diensten anfallen",
                          150, 67, 154);
    LTOnlineKost = beschriftung(this, "LTOnlineKost", "T-Onlinekosten", 12, 95);
    ETOnlineKost = anzeige(this, "ETOnlineKost",
                           "Die Kosten, die durch die Zeitzuschläge \rvon T-Online anfallen", 150,
                           91, 154);
    LSumme = beschriftung(this, "LSumme", "Summe der Kosten", 12, 123);
    ESumme = anzeige(this, "ESumme", "Summe der drei Kostenarten", 150, 119, 154, true);
    LEinheiten = beschriftung(this, "LEinheiten", "Tarifeinheiten", 12, 147);
    EEinheiten = anzeige(this, "EEinheiten", "Tarifeinheiten, die die Telekom berechnet", 150, 143,
                         154);
    CBGrundGebuehr = box(this, "CBGrundGebuehr", "+ &Grundgebühr",
                         "Wenn markiert, wird die Grundgebühr \rzur Summe der Kosten addiert", 12,
                         168, 110);
    ButtonGrundgebuehr = knopf(this, "ButtonGrundgebuehr", "...",
                               "Anpassung der Grundgebühr\r(z.B. bei ISDN, mehreren Anschlüssen)",
                               124, 166, 23, 21);

    CBKostenFensterBeiZaehlenEndeZeigen =
        box(this, "CBKostenFensterBeiZaehlenEndeZeigen", "Fenster nach &Verbindung zeigen",
            "Wenn markiert, wird dieses Fenster nach\rjedem Zählvorgang angezeigt", 6, 196, 230);
    CBKostenFensterBeiProgrammEndeZeigen =
        box(this, "CBKostenFensterBeiProgrammEndeZeigen", "Fenster bei &Programmende zeigen",
            "Wenn markiert, wird dieses Fenster beim\rBeenden des Programmes angezeigt", 6, 214, 230);
    CBShowHint = box(this, "CBShowHint", "&?", "", 266, 214, 40);
    // Set before OnClick is assigned, so CBShowHintClick cannot run here; the matching
    // setShowHint(true) is therefore called directly.
    CBShowHint->setChecked(true);
    setShowHint(true);

    ButtonReset = knopf(this, "ButtonReset", "Kosten &zurücksetzen",
                        "Hiermit setzen Sie alle Kosten auf Null\rund das Datum auf heute zurück", 6,
                        238, 140);
    ButtonAbbrechen = knopf(this, "ButtonAbbrechen", "&Schließen",
                            "Hiermit schließen Sie das Fenster.\rSie können auch OK oder ESC drücken.",
                            166, 238, 140);
    setDefaultButton(ButtonAbbrechen);
    setCancelButton(ButtonAbbrechen);

    OnCreate = [this] { FormCreate(this); };
    OnClose = [this](CloseAction &) { FormClose(this); };
    CBGrundGebuehr->OnClick = [this](QObject *Sender) { CBGrundGebuehrClick(Sender); };
    CBKostenFensterBeiProgrammEndeZeigen->OnClick = [this](QObject *Sender) {
        CBKostenFensterBeiProgrammEndeZeigenClick(Sender);
    };
    CBKostenFensterBeiZaehlenEndeZeigen->OnClick = [this](QObject *Sender) {
        CBKostenFensterBeiZaehlenEndeZeigenClick(Sender);
    };
    CBShowHint->OnClick = [this](QObject *Sender) { CBShowHintClick(Sender); };
    connectGuarded(ButtonReset, &QPushButton::clicked, this, [this] { ButtonResetClick(ButtonReset); });
    connectGuarded(ButtonAbbrechen, &QPushButton::clicked, this,
                   [this] { ButtonAbbrechenClick(ButtonAbbrechen); });
    connectGuarded(ButtonGrundgebuehr, &QPushButton::clicked, this,
                   [this] { ButtonGrundgebuehrClick(ButtonGrundgebuehr); });

    setStayOnTop(this, true);
    // Comes last: FormCreate is reached only through OnCreate, and it needs the finished controls.
    DoCreate();
}

// The global is cleared only while it points at this window, so destroying one instance leaves a
// pointer to another intact.
TFKostenAnzeige::~TFKostenAnzeige()
{
    DoDestroy();
    if (FKostenAnzeige == this)
        FKostenAnzeige = nullptr;
}

void TFKostenAnzeige::FormCreate(QObject *)
{
    // The frame gives the width of 312, the lowest buttons the height: 238 + 25 + 2 = 265. The
    // size has to be set before the centring, which is worked out from this window.
    setClientWidth(Bevel1->width());
    setClientHeight(ButtonAbbrechen->y() + ButtonAbbrechen->height() + 2);
    if (TForm3D *haupt = hostWindow()) {
        setTop(ZentriertTop(*this, *haupt));
        setLeft(ZentriertLeft(*this, *haupt));
    }

    const TDateTime heute = Date();
    // One reading supplies the parts and their sum, so they agree: 10.00, 2.00 and 3.00 DM add up
    // to 15.00.
    const Kostensummen summen = KostensummenLesen();
    KostenSeit = summen.seit;
    EDatum->setText(q(KostenDatumText(summen.seit)));
    EDatum2->setText(q(KostenDatumText(heute)));
    ETelKost->setText(q(KostenBetragText(summen.einheitenKosten)));
    ETOnlineKost->setText(q(KostenBetragText(summen.tOnline)));
    EOnlineKost->setText(q(KostenBetragText(summen.online)));
    ESumme->setText(q(KostenBetragText(summen.einheitenKosten + summen.tOnline + summen.online)));
    EEinheiten->setText(q(KostenEinheitenText(summen.einheiten)));
    // Must be loaded even if the user never touches the fee, because FormClose writes Grundgebuehr
    // back unconditionally and would otherwise store a leftover value. The same holds for
    // KostenSeit above.
    Grundgebuehr = gebuehrItem();
    CBGrundGebuehr->setChecked(IniReadItemBool("Protokoll", "Kosten", Nein, Ja, 8, false));
    setCaption(q(KostenTitel(KostenSeit, heute)));
    // The two switches show the shared flags rather than items 6 and 9, so they match what the
    // program currently goes by.
    CBKostenFensterBeiProgrammEndeZeigen->setChecked(KostenFensterBeiProgrammEnde);
    CBKostenFensterBeiZaehlenEndeZeigen->setChecked(KostenFensterNachVerbindung);
    CBShowHint->setHint(u("Schaltet Mausinfo ein / aus"));
}

// Item 4 holds the sum without the fee; the fee is added for display only and item 4 is not
// rewritten. With 15.00 there and a fee of 24.60, checking the box shows 39.60, and unchecking it
// shows 15.00 again.
void TFKostenAnzeige::CBGrundGebuehrClick(QObject *)
{
    if (CBGrundGebuehr->checked())
        ESumme->setText(q(KostenBetragText(kosten(4) + gebuehrItem())));
    else
        ESumme->setText(q(FormatFloat("0.00 DM", kosten(4))));
    schalterSchreiben(8, CBGrundGebuehr->checked());
}

void TFKostenAnzeige::ButtonGrundgebuehrClick(QObject *)
{
    // Stay-on-top is lifted so that this window does not cover the input box; the last line
    // applies the host's setting whatever the answer was.
    FensterImVordergrund(this, false);
    QString wert = q(FormatFloat("0.00", gebuehrItem()));
    // The order of the two conditions matters: a cancelled input never reaches the check, so
    // Grundgebuehr keeps its value. An accepted value is stored at once, and the sum is redrawn
    // only if it currently includes the fee.
    if (InputQuery(u("Eingabe der monatlichen Grundgebühr"), u("Ihre monatliche Grundgebühr:"), wert) &&
        DezimalwertPruefen(*this, Grundgebuehr, wert, hostStayOnTop())) {
        IniWriteItemFloat("Protokoll", "Kosten", 7, Grundgebuehr);
        if (CBGrundGebuehr->checked())
            ESumme->setText(q(KostenBetragText(kosten(4) + gebuehrItem())));
    }
    FensterImVordergrund(this, hostStayOnTop());
}

void TFKostenAnzeige::ButtonResetClick(QObject *)
{
    FensterImVordergrund(this, false);
    SignalTon(hostSignalTones(), MB_ICONQUESTION, 1);
    const int antwort = MessageDlgPos(u("Soll die Kostenübersicht zurückgesetzt werden?"),
                                      mtConfirmation, mbYes | mbNo, 0, Left(), Top() + 115);
    if (antwort == mrYes) {
        const TDateTime heute = Date();
        EDatum->setText(q(KostenDatumText(heute)));
        EDatum2->setText(q(KostenDatumText(heute)));
        KostenSeit = heute;
        ETelKost->setText(u("0,00 DM"));
        ETOnlineKost->setText(u("0,00 DM"));
        EOnlineKost->setText(u("0,00 DM"));
        // The fee outlives the reset: with the box checked, the sum starts again at the fee, for
        // example 24.60, and not at zero.
        ESumme->setText(CBGrundGebuehr->checked() ? q(KostenBetragText(gebuehrItem())) : u("0,00 DM"));
        EEinheiten->setText(u("0"));
        // Only the start date is set here; the totals are written as a new Kostensummen holds
        // them.
        Kostensummen leer;
        leer.seit = heute;
        KostensummenSchreiben(leer);
    }
    FensterImVordergrund(this, hostStayOnTop());
    // Runs after either answer; without a reset KostenSeit is unchanged and the title only takes
    // up today's date.
    setCaption(q(KostenTitel(KostenSeit, Date())));
}

void TFKostenAnzeige::CBKostenFensterBeiProgrammEndeZeigenClick(QObject *)
{
    // Flag and setting change together, so the choice holds for the running program as well as for
    // the next start.
    KostenFensterBeiProgrammEnde = CBKostenFensterBeiProgrammEndeZeigen->checked();
    schalterSchreiben(6, KostenFensterBeiProgrammEnde);
}

void TFKostenAnzeige::CBKostenFensterBeiZaehlenEndeZeigenClick(QObject *)
{
    KostenFensterNachVerbindung = CBKostenFensterBeiZaehlenEndeZeigen->checked();
    schalterSchreiben(9, KostenFensterNachVerbindung);
}

void TFKostenAnzeige::ButtonAbbrechenClick(QObject *) { Close(); }

void TFKostenAnzeige::CBShowHintClick(QObject *) { setShowHint(CBShowHint->checked()); }

void TFKostenAnzeige::FormClose(QObject *)
{
    IniWriteItemFloat("Protokoll", "Kosten", 7, Grundgebuehr);
    IniWriteItemFloat("Protokoll", "Kosten", 0, KostenSeit);
}

// Returns only after the window is closed and released; its destructor has then set FKostenAnzeige
// back to nullptr.
void KostenAnzeigeZeigen()
{
    showOverMainWindow(FKostenAnzeige);
}

} // namespace qb
