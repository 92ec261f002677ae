// The options window: its frame (pages, the three buttons, change tracking,
// the apply dispatcher, Ctrl+Tab on the counter page's tabs) and its counter
// and calculator pages.
#include "counter/optionen.h"

#include <cmath>
#include <QGroupBox>
#include <QPushButton>
#include "controls/fspin.h"
#include "controls/fspin_rules.h"
#include "counter/fhaupt.h"
#include "counter/optionen_teile.h"
#include "counter/state/zaehlregeln.h"
#include "platform/core/format.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/slots.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stayontop.h"
#include "platform/ui/tabset.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

using namespace optionen;

// Gate for the change handlers: RGroupAnzeigereihenfolgeClick enables the Apply button only while
// this is true. FormShow sets it as its last step, once the controls are filled, and
// ButtonUebernahmeClick drops it while values are written back into the edits. Closing the window
// does not clear it, so a second window starts with it still true.
bool OptionenGeaendert = false;
TColor CWFarbeAktiv = clMaroon;
TColor CWFarbeInaktiv = 0x5F5F5F;
// Set by OptionenZeigen once the constructor has returned, so it does not yet point to the new
// window while FormCreate runs. The destructor clears it.
TFOptionen *FOptionen = nullptr;

// Repeats the starting values of the three variables above, so a changed default has to be changed
// in both places. FOptionen is left alone, since it follows the life of the window.
void resetOptionen()
{
    OptionenGeaendert = false;
    CWFarbeAktiv = clMaroon;
    CWFarbeInaktiv = 0x5F5F5F;
}

// Reads a whole number from an edit. Text that yields no number gives back previous, which is not
// clamped itself; a readable number is pulled into lo..hi. With 100..65535, an entry of 70000
// gives 65535 and one of 50 gives 100. lo must not exceed hi, as std::clamp requires.
int SpinWert(const TSpinEdit *edit, int previous, int lo, int hi)
{
    const std::optional<int> v = edit->number();
    return v ? std::clamp(*v, lo, hi) : previous;
}

// The same contract as SpinWert for amounts with decimals: unreadable text keeps previous, a
// number is clamped, so 12000 with limits 0 and 9999 gives 9999.
double FSpinWert(const TFSpinEdit *edit, double previous, double lo, double hi)
{
    // NAN is the fallback because no typed amount can be mistaken for it; a fallback of 0 would
    // look the same as a budget limit of 0 that the user really entered.
    const double v = ParseSpinValue(edit->text().toStdString(), edit->Precision(), NAN);
    return std::isnan(v) ? previous : std::clamp(v, lo, hi);
}

namespace {

const std::string Ja = "Ja";
const std::string Nein = "Nein";

const char *const FarbHinweis = "Öffnet Farbauswahlfenster";
const char *const MusterHinweis = "Anzeigebeispiel";
const char *const WarnHinweis = "Bei diesem Betrag wird die\rWarnfarbe eingeschaltet";

// Used for the samples on both pages, so that the preview while typing and the text after applying
// have the same form. The format keeps two decimals for whole amounts too.
QString betrag(long double dm) { return q(FormatFloat("0.00", dm)) + u(" DM"); }

// A lamp sample, as small as the main window's lamps.
TPanel *lampe(QWidget *parent, const char *name, int x, int y)
{
    TPanel *p = muster(parent, name, x, y, 17, 17);
    p->setBevelOuter(TPanelBevel::bvRaised);
    return p;
}

} // namespace

// --- the frame ----------------------------------------------------------------------------

TFOptionen::TFOptionen(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FOptionen"));
    setCaption(u("Optionen"));
    setBorderStyle(bsDialog);
    setBorderIcons(biSystemMenu);
    applyColor(this, clSilver);
    applyFont(this, TFont(u("MS Sans Serif"), 8));
    {
        // The form's font colour holds for every colour group; the captions
        // of disabled boxes grey out as on the old platform.
        QPalette p = palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, toQColor(clGrayText));
        setPalette(p);
    }
    setClientSize(496, 327);
    setShowHint(false);

    ROptionen = named(new TTabbedNotebook(this), "ROptionen");
    ROptionen->setGeometry(0, 0, 496, 327);
    // The position of each page is its number: pageIndex() and OldPage go unchanged into the
    // switch of OptionenUebernehmen. The order of these addPage calls must therefore match the
    // page constants used there, or leaving one page would store another.
    zaehlerSeiteAnlegen(ROptionen->addPage(u("&Zähler")));
    rechnerSeiteAnlegen(ROptionen->addPage(u("&Rechner")));
    persTarifSeiteAnlegen(ROptionen->addPage(u("Pers&önliche Tarife")));
    feiertagSeiteAnlegen(ROptionen->addPage(u("&Feiertage")));
    zuschlagSeiteAnlegen(ROptionen->addPage(u("Online-Z&uschläge")));
    citySeiteAnlegen(ROptionen->addPage(u("Cit&y-Tarife")));
    // Runs on a change of page, which is where the page being left gets stored.
    ROptionen->OnChange = [this](QObject *Sender, int OldPage, int NewPage, bool &AllowChange) {
        ROptionenChange(Sender, OldPage, NewPage, AllowChange);
    };

    // Along the bottom, over the notebook's lower margin.
    KMausinfoAnzeigen = box(this, "KMausinfoAnzeigen", "&?",
                            "Schaltet die Hinweise am Mauspfeil \rein bzw. ab (nur für dieses Fenster)",
                            10, 301, 40);
    ButtonOk = knopf(this, "ButtonOk", "&OK", "", 248, 296, 75);
    ButtonAbbruch = knopf(this, "ButtonAbbruch", "&Schließen", "", 328, 296, 75);
    ButtonUebernahme = knopf(this, "ButtonUebernahme", "Ü&bernehmen", "", 408, 296, 80);
    ButtonUebernahme->setEnabled(false);
    // The notebook fills the whole client area of 496 by 327, and these controls lie inside it,
    // the buttons from y 296. They are its siblings, not its children, so they must be stacked
    // above it to be seen and clicked.
    for (QWidget *w : {static_cast<QWidget *>(KMausinfoAnzeigen), static_cast<QWidget *>(ButtonOk),
                       static_cast<QWidget *>(ButtonAbbruch), static_cast<QWidget *>(ButtonUebernahme)})
        w->raise();
    setDefaultButton(ButtonOk);
    setCancelButton(ButtonAbbruch);
    KMausinfoAnzeigen->OnClick = [this](QObject *Sender) { KMausinfoAnzeigenClick(Sender); };
    connectGuarded(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(ButtonOk); });
    connectGuarded(ButtonAbbruch, &QPushButton::clicked, this, [this] { ButtonAbbruchClick(ButtonAbbruch); });
    connectGuarded(ButtonUebernahme, &QPushButton::clicked, this,
                   [this] { ButtonUebernahmeClick(ButtonUebernahme); });

    // Lets the form see key releases while one of its controls has the focus; FormKeyUp depends on
    // that for Ctrl+Tab.
    KeyPreview = true;
    OnKeyUp = [this](int &Key, TShiftState Shift) { FormKeyUp(this, Key, Shift); };
    OnCreate = [this] { FormCreate(this); };
    OnShow = [this] { FormShow(this); };
    OnClose = [this](CloseAction &Action) { FormClose(this, Action); };
    setStayOnTop(this, true);
    // Has to stay last: it sets off FormCreate, which writes into controls of the pages built
    // above and needs the handler assigned to OnCreate.
    DoCreate();
}

// The global pointer is cleared only if it still refers to this window, so destroying one window
// cannot wipe the pointer to another.
TFOptionen::~TFOptionen()
{
    DoDestroy();
    if (FOptionen == this)
        FOptionen = nullptr;
}

// Copies the current settings into the controls. The sample panels and gauges are more than
// decoration: they hold the pending colours until the page is applied, when the same colours are
// read back from them. A change handler that runs during this filling may enable the Apply button;
// FormShow switches it off again.
void TFOptionen::FormCreate(QObject *)
{
    feiertageBeschriften();
    Notebook->setPageIndex(0);
    // A calculator may have saved its colours since the start.
    RechnerFarbenLesen();
    for (std::size_t i = 0; i < 5; ++i) {
        Gauge[i]->setForeColor(RechnerFarbe[i]);
        GaugeBalken[i]->setForeColor(BalkenFarbe[i]);
    }
    // The sample starts from the colour the main window's gauge has now. Without a main window the
    // panel keeps the colour it was created with.
    if (FMain)
        PHintergrundFarbe->setColor(FMain->Gauge1->backColor());

    // The warning colour lives in the sample's font colour from here on; rechnerUebernehmen
    // fetches it back with fontColorOf.
    applyFontColor(PKosten, WarnFarbeRechner);
    PKosten->setCaption(betrag(WarnBetragRechner));
    FSpinEditWarnRechner->setValue(static_cast<double>(WarnBetragRechner));

    PSummeDM->setCaption(betrag(WarnBetragZaehler));
    FSpinEditWarnZaehler->setValue(static_cast<double>(WarnBetragZaehler));
    if (FMain)
        PSummeDM->setColor(FMain->PVerbindungsDauer->color());
    applyFontColor(PSummeDM, WarnFarbeZaehler);

    KWarnfarbeFuerAlle->setChecked(WarnfarbeFuerAlle);
    KLEDanzeigen->setChecked(LEDAnzeigen);
    KWarnLEDanzeigen->setChecked(WarnLEDAnzeigen);
    // Called directly, so that the lamp options are enabled or greyed correctly whether or not
    // setChecked runs the click handlers.
    LEDOptionenFreigeben(LEDAnzeigen);
    WarnLEDOptionenFreigeben(WarnLEDAnzeigen);

    PLEDon->setColor(LEDFarbeEin);
    PLEDoff->setColor(LEDFarbeAus);
    PWarnLEDon->setColor(WarnLEDFarbeEin);
    PWarnLEDoff->setColor(WarnLEDFarbeAus);
    SpinEditLED->setValue(LEDBlinkzeit);
    SpinEditWarnLED->setValue(WarnLEDBlinkzeit);

    // The state of the hints box is stored under the key Feiertage. Section, key, word pair and
    // number must agree with the write at the end of OptionenUebernehmen.
    KMausinfoAnzeigen->setChecked(IniReadItemBool("Optionen", "Feiertage", Nein, Ja, 13, false));
    tarifSeitenFuellen();

    // The items have to be in place before the next line selects one of them by index.
    titelVorschau();
    RGroupAnzeigereihenfolge->setItemIndex(TitelFormat);

    // Same order as GleitAnimation, GleitSchritte and the array in gleitenClick: show tariffs,
    // hide tariffs, show symbols, hide symbols. Index 2 must mean the same row in each of them.
    TCheckBox *const boxen[] = {CBTarifAnzeigen, CBTarifVerbergen, CBSymbolAnzeigen, CBSymbolVerbergen};
    for (std::size_t i = 0; i < 4; ++i) {
        boxen[i]->setChecked(GleitAnimation[i]);
        // Only a cleared box needs the handler, to disable its speed edit and label; those of a
        // checked box are still enabled from their creation. The handler also stores
        // GleitAnimation again, with the value just read from it.
        if (!boxen[i]->checked())
            gleitenClick(static_cast<int>(i));
    }
}

void TFOptionen::titelVorschau()
{
    // The counter's own title routine, so that each item reads exactly as the
    // minimised title will.
    QStringList items;
    // Without a main window the preview is built from a remaining time of 0, with the menu item's
    // state taken as checked.
    const Real48 rest = FMain ? FMain->FRestzeit : Real48(0);
    const bool stunden = FMain ? FMain->PopUp000400->checked() : true;
    // The loop number is the title format and also becomes the index in the radio group, which
    // zaehlerUebernehmen stores as TitelFormat. A format that yields no title therefore still
    // takes up an entry; leaving it out would shift the numbers of those after it.
    for (int format = 0; format < 6; ++format)
        items << q(TitelText(format, RestzeitAnzeigeText(rest, stunden), rest, Gesamtkosten, Einheiten,
                             Verbindungsdauer)
                       .value_or(std::string()));
    RGroupAnzeigereihenfolge->setItems(items);
}

// Fills what is still open and then arms the change tracking. The order at the end matters: the
// speeds are set first, then the Apply button is disabled, and OptionenGeaendert is raised last.
// Raised or disabled earlier, the filling itself could count as a change by the user.
void TFOptionen::FormShow(QObject *)
{
    if (FMain) {
        setTop(ZentriertTop(*this, *FMain));
        setLeft(ZentriertLeft(*this, *FMain));
    }
    tarifSeitenZeigen();
    SpinEditTarifAn->setValue(GleitSchritte[0]);
    SpinEditTarifWeg->setValue(GleitSchritte[1]);
    SpinEditSymbolAn->setValue(GleitSchritte[2]);
    SpinEditSymbolWeg->setValue(GleitSchritte[3]);
    ButtonUebernahme->setEnabled(false);
    ROptionen->setPageIndex(0);
    ButtonOk->setFocus(Qt::OtherFocusReason);
    OptionenGeaendert = true;
}

void TFOptionen::FormClose(QObject *, CloseAction &Action)
{
    // The window is freed by closing, which is why OptionenZeigen has no delete of its own.
    Action = caFree;
}

void TFOptionen::FormKeyUp(QObject *, int &Key, TShiftState Shift)
{
    // Steps the counter page's tabs whatever page is in view.
    if (Key != Qt::Key_Tab || (Shift != ssCtrl && Shift != (ssCtrl | ssShift)))
        return;
    // Index of the last tab, 5 for the six tabs, given to NaechsterReiter as the end of the range.
    // The notebook page is not set here; it follows through TabSetChange.
    const auto last = static_cast<std::int16_t>(TabSet->tabs().size() - 1);
    TabSet->setTabIndex(NaechsterReiter(Shift, static_cast<std::int16_t>(TabSet->tabIndex()), last));
}

// Leaving a page applies it, without the Apply button being pressed. Nothing is stored when the
// change has been refused, or when OldPage is negative and there is no page to leave.
void TFOptionen::ROptionenChange(QObject *, int OldPage, int, bool &AllowChange)
{
    if (AllowChange && OldPage >= 0)
        OptionenUebernehmen(OldPage);
}

void TFOptionen::ButtonOkClick(QObject *)
{
    // Enter in the budget's spin edit presses OK without the focus leaving
    // it; the typed budget is taken as leaving the edit would take it.
    SpinEditBudgetExit(SpinEditBudget);
    // The page in view is enough here, because ROptionenChange has applied the other visited pages
    // as they were left.
    OptionenUebernehmen(ROptionen->pageIndex());
    Close();
}

// Closes without applying the page in view, but it is no undo. Pages left earlier are already
// stored, and some boxes, such as KWarnfarbeFuerAlle and the four for sliding, write their setting
// on the click itself.
void TFOptionen::ButtonAbbruchClick(QObject *) { Close(); }

void TFOptionen::ButtonSchliessenClick(QObject *) { Close(); }

// Applies the page in view and keeps the window open. Applying writes corrected values back into
// the edits, and their change handlers would enable the button again at once; with
// OptionenGeaendert lowered they do not.
void TFOptionen::ButtonUebernahmeClick(QObject *)
{
    ButtonUebernahme->setEnabled(false);
    OptionenGeaendert = false;
    // Raises the flag again when the function is left, also by an exception. Otherwise later edits
    // would no longer enable the Apply button.
    struct Wieder {
        ~Wieder() { OptionenGeaendert = true; }
    } wieder;
    OptionenUebernehmen(ROptionen->pageIndex());
}

// Takes effect at once for this window. The choice reaches the settings file with the next page
// that is applied, and the Apply button is not enabled for it.
void TFOptionen::KMausinfoAnzeigenClick(QObject *) { setShowHint(KMausinfoAnzeigen->checked()); }

// Enables the button whatever OptionenGeaendert says. Handlers that may also run while the
// controls are being filled should go through RGroupAnzeigereihenfolgeClick instead.
void TFOptionen::UebernehmenFreigeben() { ButtonUebernahme->setEnabled(true); }

// The guarded way to report a change. Despite its name it serves more than the radio group: the
// blink and speed edits, the warning amounts and the sliding boxes call it as well.
void TFOptionen::RGroupAnzeigereihenfolgeClick(QObject *)
{
    if (OptionenGeaendert)
        UebernehmenFreigeben();
}

void TFOptionen::OptionenUebernehmen(int Seite)
{
    IniBatch batch; // what a page writes at once is one write of the file
    // A number without a page of its own falls through to the default and stores no page settings.
    switch (Seite) {
    case Zaehler:
        zaehlerUebernehmen();
        break;
    case Rechner:
        rechnerUebernehmen();
        break;
    case PersTarife:
        persTarifeUebernehmen();
        break;
    case Feiertage:
        feiertageUebernehmen();
        break;
    case Zuschlaege:
        zuschlaegeUebernehmen();
        break;
    case CityTarife:
        cityTarifeUebernehmen();
        break;
    default:
        break;
    }
    // Stands after the switch because the hints box belongs to the frame and not to a page, so it
    // is saved whichever page is applied.
    IniWriteItemBool("Optionen", "Feiertage", Nein, Ja, 13, KMausinfoAnzeigen->checked());
}

// Asks for a colour, starting from current. If the dialog gives none, current stays untouched, the
// result is false and the Apply button keeps its state. Choosing the same colour again counts as a
// change.
bool TFOptionen::farbeWaehlen(TColor &current)
{
    const std::optional<TColor> c = chooseColor(this, current);
    if (!c)
        return false;
    current = *c;
    UebernehmenFreigeben();
    return true;
}

// Changes only the sample, in its font colour if schrift is true and in its background otherwise.
// The setting itself follows when the page is applied.
void TFOptionen::musterFarbe(TPanel *muster, bool schrift)
{
    TColor c = schrift ? fontColorOf(muster) : muster->color();
    if (!farbeWaehlen(c))
        return;
    if (schrift)
        applyFontColor(muster, c);
    else
        muster->setColor(c);
}

// Serves the bar colours of the counter page and the pie colours of the calculator page. Button
// and gauge belong together by their index in the two arrays.
void TFOptionen::balkenFarbe(const std::array<TGauge *, 5> &gauges,
                             const std::array<QPushButton *, 5> &knoepfe, QObject *Sender)
{
    for (std::size_t i = 0; i < 5; ++i) {
        TColor c = gauges[i]->foreColor();
        // The order of the two tests matters: the dialog opens only for the row whose button was
        // pressed. Swapped, it would open five times for each click.
        if (Sender == knoepfe[i] && farbeWaehlen(c))
            gauges[i]->setForeColor(c);
    }
}

// The signal does not hand over its button, so the button is captured and passed on as Sender;
// balkenFarbe needs it to find the row.
void TFOptionen::farbknopf(QPushButton *b, void (TFOptionen::*handler)(QObject *))
{
    connectGuarded(b, &QPushButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
}

// --- counter page -------------------------------------------------------------------------------

void TFOptionen::zaehlerSeiteAnlegen(QWidget *seite)
{
    PZaehlerRahmen = muster(seite, "PZaehlerRahmen", 6, 6, 478, 262);
    Notebook = named(new TNotebook(PZaehlerRahmen), "Notebook");
    Notebook->setGeometry(3, 3, 472, 230);
    TabSet = named(new TTabSet(PZaehlerRahmen), "TabSet");
    TabSet->setShape(QTabBar::RoundedSouth);
    TabSet->setGeometry(3, 234, 472, 25);
    // The order must match that of the addPage calls on Notebook below, since TabSetChange uses
    // the tab's index as the page index without translating it.
    TabSet->setTabs({u("Balkenfarben"), u("Warnfarbe"), u("Betriebs-LED"), u("Warn-LED"),
                     u("Verkleinert"), u("Gleiten")});
    TabSet->setHint(u("Hier finden Sie vielfältige \rEinstellmöglichkeiten für den Zähler"));
    TabSet->OnChange = [this](QObject *Sender, int NewTab, bool &AllowChange) {
        TabSetChange(Sender, NewTab, AllowChange);
    };

    // Balkenfarben
    {
        QWidget *p = Notebook->addPage(u("Balkenfarben"));
        GBBalkenFarben = gruppe(p, "GBBalkenFarben", "Farben für Balkengrafik", 8, 6, 290, 216);
        const char *const gauges[] = {"GaugeBalken20", "GaugeBalken40", "GaugeBalken60", "GaugeBalken80",
                                      "GaugeBalken100"};
        const char *const knoepfe[] = {"ButtonBalken20", "ButtonBalken40", "ButtonBalken60",
                                       "ButtonBalken80", "ButtonBalken100"};
        for (std::size_t i = 0; i < 5; ++i) {
            // Rows 38 apart, at 24, 62, 100, 138 and 176. The last ends at 198, inside the group
            // box of height 216.
            const int y = 24 + static_cast<int>(i) * 38;
            auto *g = named(new TGauge(GBBalkenFarben), gauges[i]);
            g->setGeometry(14, y, 220, 22);
            // The samples stand at 20, 40, 60, 80 and 100 percent, so each shows its colour at a
            // different filling.
            g->setProgress(20 * static_cast<int>(i + 1));
            g->setHint(u(MusterHinweis));
            GaugeBalken[i] = g;
            ButtonBalken[i] = knopf(GBBalkenFarben, knoepfe[i], "...", FarbHinweis, 246, y, 25, 22);
            farbknopf(ButtonBalken[i], &TFOptionen::ButtonBalkenClick);
        }
        PHintergrundFarbe = muster(p, "PHintergrundFarbe", 316, 24, 110, 50,
                                   "Anzeigebeispiel der Hintergrundfarbe \rdes Fortschrittsbalkens");
        PHintergrundFarbe->setCaption(u("Hintergrund"));
        ButtonBalkenHintergrund =
            knopf(p, "ButtonBalkenHintergrund", "...", FarbHinweis, 432, 38, 25, 22);
        farbknopf(ButtonBalkenHintergrund, &TFOptionen::ButtonBalkenHintergrundClick);
    }

    // Warnfarbe
    {
        QWidget *p = Notebook->addPage(u("Warnfarbe"));
        GBKostenueberwachung = gruppe(p, "GBKostenueberwachung", "Kostenüberwachung", 8, 6, 456, 216);
        QWidget *g = GBKostenueberwachung;
        PSummeDM = muster(g, "PSummeDM", 170, 26, 130, 26);
        applyFont(PSummeDM, TFont(u("MS Sans Serif"), 10, TFontStyles{true}));
        PSummeDM->setAlignment(TAlignment::taRightJustify);
        LWarnfarbeKosten = label(g, "LWarnfarbeKosten", "Warnfarbe für &Kosten:", 14, 32);
        ButtonWarnFarbeZaehler = knopf(g, "ButtonWarnFarbeZaehler", "...", FarbHinweis, 308, 28, 25, 22);
        LWarnfarbeKosten->setFocusControl(ButtonWarnFarbeZaehler);
        farbknopf(ButtonWarnFarbeZaehler, &TFOptionen::ButtonWarnFarbeZaehlerClick);
        KWarnfarbeFuerAlle = box(g, "KWarnfarbeFuerAlle", "Warnfarbe für 3 &Displays",
                                 "Wenn markiert, wird die Warnfarbe auch\rfür das Zeit- und Einheitendisplay verwendet",
                                 14, 72, 300);
        FSpinEditWarnZaehler = fspin(g, "FSpinEditWarnZaehler", WarnHinweis, 170, 110, 90);
        LWarnZaehler = label(g, "LWarnZaehler", "&Warnfarbe verwenden ab:", 14, 114, FSpinEditWarnZaehler);
        LWarnZaehlerDM = label(g, "LWarnZaehlerDM", "DM", 266, 114);
        KWarnfarbeFuerAlle->OnClick = [this](QObject *Sender) { KWarnfarbeFuerAlleClick(Sender); };
        FSpinEditWarnZaehler->OnChange = [this](QObject *Sender) { FSpinEditWarnZaehlerChange(Sender); };
    }

    // Betriebs-LED and Warn-LED: the same layout.
    struct Lampe {
        const char *seite, *box, *boxText, *boxHinweis, *gruppe, *gruppeText;
        const char *lEin, *pEin, *bEin, *lAus, *pAus, *bAus, *lFrequenz, *spin, *spinHinweis;
    };
    const Lampe lampen[] = {
        {"Betriebs-LED", "KLEDanzeigen", "Betriebs-&LED anzeigen", "Wenn markiert, wird\rBetriebs-LED angezeigt",
         "GBLED", "Eigenschaften Betriebs-LED ", "LLEDein", "PLEDon", "ButtonLEDeinFarbe", "LLEDaus",
         "PLEDoff", "ButtonLEDausFarbe", "LLEDFrequenz", "SpinEditLED",
         "Bestimmt die Blinkfrequenz für\rdie Betriebs-LED (in Millisekunden)"},
        {"Warn-LED", "KWarnLEDanzeigen", "Warn-&LED anzeigen", "Wenn markiert, wird die\rWarn-LED angezeigt",
         "GBWarnLED", "Eigenschaften Warn-LED ", "LWarnLEDein", "PWarnLEDon", "ButtonWarnLEDeinFarbe",
         "LWarnLEDaus", "PWarnLEDoff", "ButtonWarnLEDausFarbe", "LWarnLEDFrequenz", "SpinEditWarnLED",
         "Bestimmt die Blinkfrequenz für\rdie Warn-LED (in Millisekunden)"},
    };
    for (int n = 0; n < 2; ++n) {
        const Lampe &l = lampen[n];
        QWidget *p = Notebook->addPage(u(l.seite));
        TCheckBox *k = box(p, l.box, l.boxText, l.boxHinweis, 16, 10, 250);
        QGroupBox *g = gruppe(p, l.gruppe, l.gruppeText, 8, 36, 456, 186);
        TPanel *ein = lampe(g, l.pEin, 170, 28);
        QPushButton *bEin = knopf(g, l.bEin, "...", FarbHinweis, 196, 26, 25, 22);
        TLabel *lEin = label(g, l.lEin, "Farbe \"&ein\":", 14, 30, bEin);
        TPanel *aus = lampe(g, l.pAus, 170, 64);
        QPushButton *bAus = knopf(g, l.bAus, "...", FarbHinweis, 196, 62, 25, 22);
        TLabel *lAus = label(g, l.lAus, "Farbe \"&aus\":", 14, 66, bAus);
        TSpinEdit *s = spin(g, l.spin, l.spinHinweis, 170, 104, 80, 100, 100000, 100);
        TLabel *lFrequenz = label(g, l.lFrequenz, "Bli&nkfrequenz: (Millisekunden)", 14, 108, s);
        s->OnChange = [this](QObject *Sender) { RGroupAnzeigereihenfolgeClick(Sender); };
        // The loop builds both pages with local pointers; here they are handed to the members of
        // the lamp in question. The click handlers are attached in the branches because each lamp
        // has its own.
        if (n == 0) {
            KLEDanzeigen = k, GBLED = g, PLEDon = ein, ButtonLEDeinFarbe = bEin, LLEDein = lEin;
            PLEDoff = aus, ButtonLEDausFarbe = bAus, LLEDaus = lAus, SpinEditLED = s, LLEDFrequenz = lFrequenz;
            KLEDanzeigen->OnClick = [this](QObject *Sender) { KLEDanzeigenClick(Sender); };
            farbknopf(bEin, &TFOptionen::ButtonLEDeinFarbeClick);
            farbknopf(bAus, &TFOptionen::ButtonLEDausFarbeClick);
        } else {
            KWarnLEDanzeigen = k, GBWarnLED = g, PWarnLEDon = ein, ButtonWarnLEDeinFarbe = bEin;
            LWarnLEDein = lEin, PWarnLEDoff = aus, ButtonWarnLEDausFarbe = bAus, LWarnLEDaus = lAus;
            SpinEditWarnLED = s, LWarnLEDFrequenz = lFrequenz;
            KWarnLEDanzeigen->OnClick = [this](QObject *Sender) { KWarnLEDanzeigenClick(Sender); };
            farbknopf(bEin, &TFOptionen::ButtonWarnLEDeinFarbeClick);
            farbknopf(bAus, &TFOptionen::ButtonWarnLEDausFarbeClick);
        }
    }

    // Verkleinert
    {
        QWidget *p = Notebook->addPage(u("Verkleinert"));
        RGroupAnzeigereihenfolge = named(new TRadioGroup(p), "RGroupAnzeigereihenfolge");
        RGroupAnzeigereihenfolge->setCaption(u("Anzeigeformat, wenn verkleinert"));
        RGroupAnzeigereihenfolge->setGeometry(8, 6, 456, 216);
        RGroupAnzeigereihenfolge->setHint(
            u("In der gewählten Reihenfolge werden die Daten\rangezeigt, wenn der Zähler als Icon (Win 3.x)\r"
              "oder in der Taskleiste (Win 95) läuft"));
        RGroupAnzeigereihenfolge->OnClick = [this](QObject *Sender) { RGroupAnzeigereihenfolgeClick(Sender); };
    }

    // Gleiten
    {
        QWidget *p = Notebook->addPage(u("Gleiten"));
        GBGleiten = gruppe(p, "GBGleiten", "Gleitgeschwindigkeit bei ...", 8, 6, 456, 216);
        struct Zeile {
            const char *box, *text, *hinweis, *spin, *label, *labelText;
        };
        const Zeile zeilen[] = {
            {"CBTarifAnzeigen", "&Tarifbereiche anzeigen",
             "Hiermit können Sie festlegen, ob\rdie Tarifbereiche heruntergleiten sollen", "SpinEditTarifAn",
             "LGeschwindigkeit1", "&Geschwindigkeit"},
            {"CBTarifVerbergen", "T&arifbereiche verbergen",
             "Hiermit können Sie festlegen, ob\rdie Tarifbereiche hinaufgleiten sollen", "SpinEditTarifWeg",
             "LGeschwindigkeit2", "G&eschwindigkeit"},
            {"CBSymbolAnzeigen", "Sym&bolleiste anzeigen",
             "Hiermit können Sie festlegen, ob\rdas Hauptfenster beim Erscheinen der \rSymbolleiste "
             "heruntergleiten soll",
             "SpinEditSymbolAn", "LGeschwindigkeit3", "Geschw&indigkeit"},
            {"CBSymbolVerbergen", "Symbolleiste &verbergen",
             "Hiermit können Sie festlegen, ob\rdas Hauptfenster beim Entfernen der \rSymbolleiste "
             "hinaufgleiten soll",
             "SpinEditSymbolWeg", "LGeschwindigkeit4", "Geschwindig&keit"},
        };
        // Addresses of the members, so that the loop can store the controls it creates. The index
        // is the one gleitenClick receives from the four click handlers, so these arrays, zeilen
        // and klicks must keep a common order.
        TCheckBox **boxen[] = {&CBTarifAnzeigen, &CBTarifVerbergen, &CBSymbolAnzeigen, &CBSymbolVerbergen};
        TSpinEdit **spins[] = {&SpinEditTarifAn, &SpinEditTarifWeg, &SpinEditSymbolAn, &SpinEditSymbolWeg};
        using Klick = void (TFOptionen::*)(QObject *);
        const Klick klicks[] = {&TFOptionen::CBTarifAnzeigenClick, &TFOptionen::CBTarifVerbergenClick,
                                &TFOptionen::CBSymbolAnzeigenClick, &TFOptionen::CBSymbolVerbergenClick};
        for (int i = 0; i < 4; ++i) {
            const Zeile &z = zeilen[i];
            // Rows at 30, 74, 118 and 162. The box sits 2 and the label 4 lower than the edit, to
            // bring their texts level with it.
            const int y = 30 + i * 44;
            TCheckBox *b = box(GBGleiten, z.box, z.text, z.hinweis, 14, y + 2, 200);
            TSpinEdit *s = spin(GBGleiten, z.spin, "Je höher die Zahl, desto\rschneller erfolgt das Scrollen",
                                340, y, 60, 1, 10);
            TLabel *l = label(GBGleiten, z.label, z.labelText, 230, y + 4, s);
            *boxen[i] = b;
            *spins[i] = s;
            LGeschwindigkeit[static_cast<std::size_t>(i)] = l;
            // Copied into a local so that the lambdas can capture it by value; the array klicks is
            // gone by the time anyone clicks.
            const Klick k = klicks[i];
            b->OnClick = [this, k](QObject *Sender) { (this->*k)(Sender); };
            // A click on the label runs its box's handler without toggling it.
            l->OnClick = [this, k, b](QObject *) { (this->*k)(b); };
            s->OnChange = [this](QObject *Sender) { RGroupAnzeigereihenfolgeClick(Sender); };
        }
    }
    Notebook->setPageIndex(0);
    TabSet->setTabIndex(0);
}

// Leaves the last argument alone, so a change of tab is not refused here.
void TFOptionen::TabSetChange(QObject *, int NewTab, bool &)
{
    Notebook->setPageIndex(NewTab);
}

// The two colour samples are not in the list, so they stay enabled while the lamp is switched off.
// The edit's text colour is set explicitly, to the form's own colour or to grey.
void TFOptionen::LEDOptionenFreigeben(bool On)
{
    for (QWidget *w : std::initializer_list<QWidget *>{LLEDein, LLEDaus, ButtonLEDeinFarbe, ButtonLEDausFarbe,
                                                       LLEDFrequenz, SpinEditLED})
        w->setEnabled(On);
    applyFontColor(SpinEditLED, On ? fontColorOf(this) : clGrayText);
}

void TFOptionen::WarnLEDOptionenFreigeben(bool On)
{
    for (QWidget *w : std::initializer_list<QWidget *>{LWarnLEDein, LWarnLEDaus, ButtonWarnLEDeinFarbe,
                                                       ButtonWarnLEDausFarbe, LWarnLEDFrequenz,
                                                       SpinEditWarnLED})
        w->setEnabled(On);
    applyFontColor(SpinEditWarnLED, On ? fontColorOf(this) : clGrayText);
}

void TFOptionen::KWarnfarbeFuerAlleClick(QObject *)
{
    // Stored on the click. zaehlerUebernehmen does not write this setting, so without this line
    // the box would have no effect.
    WarnfarbeFuerAlle = KWarnfarbeFuerAlle->checked();
    UebernehmenFreigeben();
}

// The setting changes at once, and zaehlerUebernehmen stores it again when the page is applied.
// Only there is the main window told, through LampenAnwenden.
void TFOptionen::KLEDanzeigenClick(QObject *)
{
    LEDAnzeigen = KLEDanzeigen->checked();
    LEDOptionenFreigeben(LEDAnzeigen);
    UebernehmenFreigeben();
}

void TFOptionen::KWarnLEDanzeigenClick(QObject *)
{
    WarnLEDAnzeigen = KWarnLEDanzeigen->checked();
    WarnLEDOptionenFreigeben(WarnLEDAnzeigen);
    UebernehmenFreigeben();
}

void TFOptionen::FSpinEditWarnZaehlerChange(QObject *)
{
    // Previews what applying would store: 12000 shows as 9999, and unreadable text shows the
    // amount last applied.
    PSummeDM->setCaption(betrag(FSpinWert(FSpinEditWarnZaehler, static_cast<double>(WarnBetragZaehler), 0, 9999)));
    RGroupAnzeigereihenfolgeClick(FSpinEditWarnZaehler);
}

// Common handler of the four sliding rows; i runs from 0 to 3. It takes its state from the box and
// not from the click, so it can also be called directly, by FormCreate or by a click on the label,
// without toggling anything. Whether to slide is stored at once, the speed only when the page is
// applied.
void TFOptionen::gleitenClick(int i)
{
    TCheckBox *const boxen[] = {CBTarifAnzeigen, CBTarifVerbergen, CBSymbolAnzeigen, CBSymbolVerbergen};
    TSpinEdit *const spins[] = {SpinEditTarifAn, SpinEditTarifWeg, SpinEditSymbolAn, SpinEditSymbolWeg};
    const auto k = static_cast<std::size_t>(i);
    const bool an = boxen[k]->checked();
    EingabeAktiv(spins[k], an);
    LGeschwindigkeit[k]->setEnabled(an);
    GleitAnimation[k] = an;
    RGroupAnzeigereihenfolgeClick(boxen[k]);
}

void TFOptionen::CBTarifAnzeigenClick(QObject *) { gleitenClick(0); }
void TFOptionen::CBTarifVerbergenClick(QObject *) { gleitenClick(1); }
void TFOptionen::CBSymbolAnzeigenClick(QObject *) { gleitenClick(2); }
void TFOptionen::CBSymbolVerbergenClick(QObject *) { gleitenClick(3); }

void TFOptionen::ButtonBalkenClick(QObject *Sender) { balkenFarbe(GaugeBalken, ButtonBalken, Sender); }
void TFOptionen::ButtonBalkenHintergrundClick(QObject *) { musterFarbe(PHintergrundFarbe, false); }
// The warning colour is a text colour, hence true; the lamps and the gauge background are panel
// colours.
void TFOptionen::ButtonWarnFarbeZaehlerClick(QObject *) { musterFarbe(PSummeDM, true); }
void TFOptionen::ButtonLEDeinFarbeClick(QObject *) { musterFarbe(PLEDon, false); }
void TFOptionen::ButtonLEDausFarbeClick(QObject *) { musterFarbe(PLEDoff, false); }
void TFOptionen::ButtonWarnLEDeinFarbeClick(QObject *) { musterFarbe(PWarnLEDon, false); }
void TFOptionen::ButtonWarnLEDausFarbeClick(QObject *) { musterFarbe(PWarnLEDoff, false); }

void TFOptionen::zaehlerUebernehmen()
{
    // The pattern for the number edits on this page: read with the old setting as fallback, clamp,
    // then show the value really taken. An entry of 12000 becomes 9999 in the setting, in the edit
    // and in the sample.
    WarnBetragZaehler = FSpinWert(FSpinEditWarnZaehler, static_cast<double>(WarnBetragZaehler), 0, 9999);
    wertZeigen(FSpinEditWarnZaehler, static_cast<double>(WarnBetragZaehler));
    PSummeDM->setCaption(betrag(WarnBetragZaehler));

    // The blink intervals are 16-bit: the spin edits offer more than a timer takes.
    LEDAnzeigen = KLEDanzeigen->checked();
    LEDFarbeEin = PLEDon->color();
    LEDFarbeAus = PLEDoff->color();
    // The upper limit has to be applied before the cast. A typed 70000 is cut to 65535, whereas
    // the cast alone would wrap it round to 4464.
    LEDBlinkzeit = static_cast<std::uint16_t>(SpinWert(SpinEditLED, LEDBlinkzeit, 100, 65535));
    wertZeigen(SpinEditLED, LEDBlinkzeit);
    WarnLEDAnzeigen = KWarnLEDanzeigen->checked();
    WarnLEDFarbeEin = PWarnLEDon->color();
    WarnLEDFarbeAus = PWarnLEDoff->color();
    WarnLEDBlinkzeit = static_cast<std::uint16_t>(SpinWert(SpinEditWarnLED, WarnLEDBlinkzeit, 100, 65535));
    wertZeigen(SpinEditWarnLED, WarnLEDBlinkzeit);
    // Comes after the settings of both lamps have been stored, so that the main window takes over
    // the new values and not a mixture.
    if (FMain)
        FMain->LampenAnwenden();

    // Only the gauge's background: the main window's other colours and fonts
    // are the user's on its popups and stay as they are.
    BalkenHintergrund = PHintergrundFarbe->color();
    if (FMain)
        FMain->Gauge1->setBackColor(BalkenHintergrund);

    for (std::size_t i = 0; i < 5; ++i)
        BalkenFarbe[i] = GaugeBalken[i]->foreColor();
    WarnFarbeZaehler = fontColorOf(PSummeDM);
    // An index of -1 means that no entry is selected; the old format is then kept, as -1 is no
    // format number.
    if (RGroupAnzeigereihenfolge->itemIndex() >= 0)
        TitelFormat = static_cast<std::int16_t>(RGroupAnzeigereihenfolge->itemIndex());

    TSpinEdit *const spins[] = {SpinEditTarifAn, SpinEditTarifWeg, SpinEditSymbolAn, SpinEditSymbolWeg};
    for (std::size_t i = 0; i < 4; ++i) {
        // The limits repeat the range 1 to 10 given to these edits when they were created, because
        // typed text may lie outside it.
        GleitSchritte[i] = static_cast<std::uint16_t>(SpinWert(spins[i], GleitSchritte[i], 1, 10));
        wertZeigen(spins[i], GleitSchritte[i]);
    }
}

// --- calculator page ----------------------------------------------------------------------------

void TFOptionen::rechnerSeiteAnlegen(QWidget *seite)
{
    GBKreisFarben = gruppe(seite, "GBKreisFarben", "Farben für Kreisgrafik", 8, 8, 220, 260);
    const char *const gauges[] = {"Gauge20", "Gauge40", "Gauge60", "Gauge80", "Gauge100"};
    const char *const knoepfe[] = {"ButtonGauge20", "ButtonGauge40", "ButtonGauge60", "ButtonGauge80",
                                   "ButtonGauge100"};
    for (std::size_t i = 0; i < 5; ++i) {
        // Rows 46 apart, at 22, 68, 114, 160 and 206; the last pie ends at 246 in a box of height
        // 260. The button's offset of 9 centres its height of 22 on the pie's 40.
        const int y = 22 + static_cast<int>(i) * 46;
        auto *g = named(new TGauge(GBKreisFarben), gauges[i]);
        g->setKind(TGaugeKind::gkPie);
        g->setGeometry(40, y, 40, 40);
        g->setProgress(20 * static_cast<int>(i + 1));
        g->setHint(u(MusterHinweis));
        Gauge[i] = g;
        ButtonGauge[i] = knopf(GBKreisFarben, knoepfe[i], "...", FarbHinweis, 110, y + 9, 25, 22);
        farbknopf(ButtonGauge[i], &TFOptionen::ButtonGaugeClick);
    }

    GBWarnRechner = gruppe(seite, "GBWarnRechner", "Warnfarbe für Kostenanzeige", 236, 8, 248, 260);
    GBVerbindungskosten = gruppe(GBWarnRechner, "GBVerbindungskosten", "Verbindungskosten", 12, 22, 186, 62);
    PKosten = muster(GBVerbindungskosten, "PKosten", 10, 20, 166, 32);
    applyFont(PKosten, TFont(u("MS Sans Serif"), 12, TFontStyles{true}));
    ButtonKostenFarbe = knopf(GBWarnRechner, "ButtonKostenFarbe", "...", FarbHinweis, 208, 50, 25, 22);
    farbknopf(ButtonKostenFarbe, &TFOptionen::ButtonKostenFarbeClick);
    FSpinEditWarnRechner = fspin(GBWarnRechner, "FSpinEditWarnRechner", WarnHinweis, 12, 124, 90);
    LWarnRechner = label(GBWarnRechner, "LWarnRechner", "&Warnfarbe verwenden ab", 12, 104, FSpinEditWarnRechner);
    LWarnRechnerDM = label(GBWarnRechner, "LWarnRechnerDM", "DM", 108, 128);
    FSpinEditWarnRechner->OnChange = [this](QObject *Sender) { FSpinEditWarnRechnerChange(Sender); };
}

void TFOptionen::ButtonGaugeClick(QObject *Sender) { balkenFarbe(Gauge, ButtonGauge, Sender); }
void TFOptionen::ButtonKostenFarbeClick(QObject *) { musterFarbe(PKosten, true); }

void TFOptionen::FSpinEditWarnRechnerChange(QObject *)
{
    // While the user types, the sample follows the clamped amount; WarnBetragRechner itself stays
    // as it is until the page is applied, and so remains the value to fall back on.
    PKosten->setCaption(betrag(FSpinWert(FSpinEditWarnRechner, static_cast<double>(WarnBetragRechner), 0, 9999)));
    RGroupAnzeigereihenfolgeClick(FSpinEditWarnRechner);
}

// Takes the amount, its colour and the five pie colours from the controls. The colours go into
// RechnerFarbe before RechnerFarbenSchreiben is called, since that call is given no values of its
// own.
void TFOptionen::rechnerUebernehmen()
{
    WarnBetragRechner = FSpinWert(FSpinEditWarnRechner, static_cast<double>(WarnBetragRechner), 0, 9999);
    wertZeigen(FSpinEditWarnRechner, static_cast<double>(WarnBetragRechner));
    PKosten->setCaption(betrag(WarnBetragRechner));
    WarnFarbeRechner = fontColorOf(PKosten);
    for (std::size_t i = 0; i < 5; ++i)
        RechnerFarbe[i] = Gauge[i]->foreColor();
    // Open calculators read these in every computation; each writes them
    // again when it closes.
    RechnerFarbenSchreiben();
}

// --- the opener ----------------------------------------------------------------------------------

void OptionenZeigen(QWidget *owner)
{
    // The window frees itself through FormClose, and its destructor resets FOptionen. For that
    // reason nothing here may use the pointer once ShowModal has returned.
    FOptionen = new TFOptionen(owner);
    FOptionen->ShowModal();
}

} // namespace qb
