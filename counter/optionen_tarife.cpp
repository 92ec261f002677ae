// The tariff pages of the options window: personal tariffs, holidays, the
// online and T-Online surcharges, and the City tariffs with the CityPlus
// budget and the billing reminder.
#include <cmath>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include "controls/fspin.h"
#include "counter/fhaupt.h"
#include "counter/optionen.h"
#include "counter/optionen_teile.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/ui/beep.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/slots.h"
#include "platform/ui/spinedit.h"
#include "tariff/iniutil.h"
#include "tariff/ostern.h"
#include "tariff/werkzeug.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

using namespace optionen;

namespace {

const std::string Ja = "Ja";
const std::string Nein = "Nein";

// Shared by the five spin edits that take a price in Pf. The length of a billing unit has a hint
// of its own. The \r breaks the hint into two lines.
const char *const ZuschlagHinweis = "Geben Sie 10 ein, wenn Sie 10 Pf \rpro Berechnungseinheit bezahlen müssen";

// The holiday boxes in the order of the switches, with the day each falls on
// in a year.
struct Feiertag {
    // `name` becomes the control's object name. `caption` carries the & for the keyboard shortcut
    // and is only the first part of the text shown: feiertageBeschriften appends the date to it.
    const char *name, *caption;
    // Takes the year, so that fixed days and days that move with Easter fit into the same table
    // and can be computed for this year or the next.
    TDateTime (*datum)(int jahr);
};

// Turns a fixed month and day into a function of the year, matching the signature of the Easter
// functions. fest<10, 3> called with 1999 gives 3 October 1999.
template <int M, int D>
TDateTime fest(int jahr)
{
    return EncodeDate(jahr, M, D);
}

// The position in this table is the number of the switch: KFeiertag, FeiertagAktiv and the items
// saved in the ini file use the same index. Moving a row would attach saved switches to other
// holidays. A new row needs the array sizes, the loops to 13 and one of the column lists below to
// grow with it.
const Feiertag feiertage[13] = {
    {"KNeujahr", "&Neujahr", fest<1, 1>},
    {"KTagDerArbeit", "Tag &der Arbeit", fest<5, 1>},
    {"KKarfreitag", "&Karfreitag", Karfreitag},
    {"KOsterSonntag", "Ostersonnta&g", Ostersonntag},
    {"KOsterMontag", "Ostermont&ag", Ostermontag},
    {"KHimmelfahrt", "&Christi Himmelfahrt", Himmelfahrt},
    {"KPfingstsonntag", "Pf&ingstsonntag", Pfingstsonntag},
    {"KPfingstMontag", "&Pfingstmontag", Pfingstmontag},
    {"KTagDerEinheit", "Tag der dt. &Einheit", fest<10, 3>},
    {"KHeiligAbend", "&Heiligabend", fest<12, 24>},
    {"KErsterWeihnachtsTag", "&1. Weihnachtstag", fest<12, 25>},
    {"KZweiterWeihnachtsTag", "&2. Weihnachtstag", fest<12, 26>},
    {"KSilvester", "Sil&vester", fest<12, 31>},
};

// Left column top down (also the tab order), then the right column.
const int linkeSpalte[] = {0, 2, 3, 4, 1, 5};
// Both lists hold indexes into `feiertage`, and together they name each of 0 to 12 exactly once.
// An index left out would leave its KFeiertag entry null, and the loops that caption, fill and
// read the boxes use every entry without a check.
const int rechteSpalte[] = {6, 7, 8, 9, 10, 11, 12};

} // namespace

// --- personal tariffs -------------------------------------------------------------------------

void TFOptionen::persTarifSeiteAnlegen(QWidget *seite)
{
    LPersTarifeText = text(seite, "LPersTarifeText",
                           "Nutzen Sie diese Möglichkeit für Telekom-Tarife, die im Angebot des Programmes "
                           "nicht vorgesehen werden konnten, z.B. Werbeaktionen der Telekom zum Muttertag "
                           "etc.      Wählen Sie diese Tarife im Hauptfenster mit der rechten Maustaste aus.",
                           12, 10, 470, 44);
    GBPersTarife = gruppe(seite, "GBPersTarife", "Einrichtung persönlicher Tarife", 8, 64, 476, 196);
    const char *const edits[] = {"EMeinTarifS1", "EMeinTarifS2", "EMeinTarifS3", "EMeinTarifS4"};
    const char *const spins[] = {"FSpinMeinTarif1", "FSpinMeinTarif2", "FSpinMeinTarif3", "FSpinMeinTarif4"};
    const char *const labels[] = {"LSekunden1", "LSekunden2", "LSekunden3", "LSekunden4"};
    // The controls count from 0, while PersTarifName and PersTarifTakt are used from 1, so control
    // i belongs to tariff i + 1 wherever the page is filled or applied.
    for (std::size_t i = 0; i < 4; ++i) {
        // Tariff 1 top left, 2 bottom left, 3 top right, 4 bottom right.
        const int x = i < 2 ? 16 : 248;
        // The half of the index picks the column and its parity the row: i = 1 gives x 16, y 110,
        // and i = 2 gives x 248, y 28.
        const int y = i % 2 == 0 ? 28 : 110;
        auto *e = named(new QLineEdit(GBPersTarife), edits[i]);
        e->setGeometry(x, y, 212, 21);
        // The same limit as the left(255) in persTarifeUebernehmen; change both together.
        e->setMaxLength(255);
        setHint(e, u("Geben Sie hier Ihre individuelle \rTarifbezeichnung ein"));
        EMeinTarifS[i] = e;
        FSpinMeinTarif[i] = fspin(GBPersTarife, spins[i], "Stellen Sie hier die Dauer \reiner Tarifeinheit ein",
                                  x, y + 30, 100);
        LSekunden[i] = label(GBPersTarife, labels[i], "Sekunden", x + 108, y + 34);
        // The line edit reports through its Qt signal and the spin edit through OnChange, but both
        // end in the common change handler. That handler enables Apply; the tariff itself changes
        // only in persTarifeUebernehmen.
        connectGuarded(e, &QLineEdit::textChanged, this, [this] { RGroupAnzeigereihenfolgeClick(this); });
        FSpinMeinTarif[i]->OnChange = [this](QObject *Sender) { RGroupAnzeigereihenfolgeClick(Sender); };
    }
}

// Takes all four tariffs into the variables first and then saves them from there, so the ini file
// gets the corrected values and not the raw text of the edits.
void TFOptionen::persTarifeUebernehmen()
{
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t n = i + 1;
        PersTarifName[n] = EMeinTarifS[i]->text().left(255);
        // The current length serves as the fallback: "abc" keeps it, while 12000 becomes 9999 and
        // a negative number becomes 0.
        PersTarifTakt[n] = FSpinWert(FSpinMeinTarif[i], static_cast<double>(PersTarifTakt[n]), 0, 9999);
        // Puts the accepted value back into the edit, so that the page shows what was stored when
        // the input was out of range or no number.
        wertZeigen(FSpinMeinTarif[i], static_cast<double>(PersTarifTakt[n]));
    }
    for (std::size_t i = 0; i < 4; ++i)
        IniWriteItemFloat("Mein Tarif", "Mein Tarif", static_cast<int>(i), PersTarifTakt[i + 1]);
    // Names are saved under a key each, "Mein Tarif 1" to "Mein Tarif 4", whereas the lengths
    // above share the key "Mein Tarif" and are told apart by the item numbers 0 to 3.
    for (std::size_t i = 0; i < 4; ++i)
        IniWriteString("Mein Tarif", "Mein Tarif " + std::to_string(i + 1), PersTarifName[i + 1].toStdString());
}

// --- holidays ------------------------------------------------------------------------------

void TFOptionen::feiertagSeiteAnlegen(QWidget *seite)
{
    GBFeiertage = gruppe(seite, "GBFeiertage", "Tage mit verbilligtem Tarif berücksichtigen", 8, 8, 476, 222);
    setHint(GBFeiertage,
            u("Die gewählten Feiertage werden\rvom Gebührenzähler als Tage mit\rgünstigerem Feiertagstarif "
              "berücksichtigt"));
    // Creates one box at the given place but files it under its switch number i, not under the
    // order of creation. The columns can therefore be rearranged on the page without touching the
    // switches.
    auto anlegen = [this](int i, int x, int y) {
        const Feiertag &f = feiertage[i];
        TCheckBox *b = box(GBFeiertage, f.name, f.caption, "", x, y, 220);
        // The boxes show no hint of their own, not the group's either.
        qb::setShowHint(b, false);
        b->OnClick = [this](QObject *Sender) { RGroupAnzeigereihenfolgeClick(Sender); };
        KFeiertag[static_cast<std::size_t>(i)] = b;
    };
    // Rows are 27 pixels apart: the six boxes on the left run from y = 26 to 161, the seven on the
    // right from 26 to 188, inside a group 222 high.
    int y = 26;
    for (int i : linkeSpalte) {
        anlegen(i, 16, y);
        y += 27;
    }
    y = 26;
    for (int i : rechteSpalte) {
        anlegen(i, 248, y);
        y += 27;
    }
    LFeiertageHinweis = text(seite, "LFeiertageHinweis",
                             "Mit Feiertagen sind stets die bundeseinheitlich gesetzlichen Feiertage gemeint.",
                             12, 240, 470, 16);
    applyFontColor(LFeiertageHinweis, clMaroon);
}

// Computes each holiday for the current year and, if that day has passed, again for the next year.
// Easter and the days tied to it land on another date each year, so the day is recomputed, not
// shifted. On 2 January 1999 Neujahr is shown for 1.1.00, while on 1 January it still shows that
// same day.
void TFOptionen::feiertageBeschriften()
{
    // The next time each holiday comes, today included.
    const TDateTime heute = std::floor(Date());
    // Only the year is used further on; month and day are there because DecodeDate returns all
    // three.
    int jahr = 0, monat = 0, tag = 0;
    DecodeDate(heute, jahr, monat, tag);
    for (std::size_t i = 0; i < 13; ++i) {
        TDateTime d = feiertage[i].datum(jahr);
        if (d < heute)
            d = feiertage[i].datum(jahr + 1);
        // Built from the table's caption and not from the box's current one, so calling this again
        // replaces the old date and does not append a second one.
        KFeiertag[i]->setCaption(u(feiertage[i].caption) + u(" (") + q(FormatDateTime("ddd., d.m.yy", d)) +
                                 u(")"));
    }
}

// Reads the boxes into FeiertagAktiv and then saves each switch under its table index in the entry
// "Feiertage", written as Nein or Ja.
void TFOptionen::feiertageUebernehmen()
{
    for (std::size_t i = 0; i < 13; ++i)
        FeiertagAktiv[i] = KFeiertag[i]->checked();
    // The calendar uses the new switches from the next tariff lookup on.
    for (std::size_t i = 0; i < 13; ++i)
        IniWriteItemBool("Optionen", "Feiertage", Nein, Ja, static_cast<int>(i), FeiertagAktiv[i]);
}

// --- online surcharges ---------------------------------------------------------------------------

void TFOptionen::zuschlagSeiteAnlegen(QWidget *seite)
{
    GBTOnline = gruppe(seite, "GBTOnline", "T-Online Zuschläge", 8, 8, 476, 128);
    // A child of the page, not of the group, since it lies across the group's top edge: its y is 7
    // and the group starts at 8.
    CBNutzeTOnline = box(seite, "CBNutzeTOnline", "Ic&h nutze T-Online",
                         "Wenn markiert, ist es möglich T-Online\rim Zähler auszuwählen", 330, 7, 140);
    // Without a filled background the group's frame line would show through the box.
    CBNutzeTOnline->setAutoFillBackground(true);
    LTOnlineText = text(GBTOnline, "LTOnlineText",
                        "Die Telekom kann die Zuschläge für die T-Online-Nutzung jederzeit ändern.        "
                        "Hier haben Sie die Möglichkeit, die gültigen Zuschläge einzutragen.",
                        12, 20, 452, 30);
    struct Zeile {
        const char *spin, *label, *text, *einheit;
    };
    const Zeile zeilen[] = {
        {"SpinEditWerktagsZuschlag", "LWerktags", "&Werktags, 8-18 Uhr", "LPfMin1"},
        {"SpinEditRestZuschlag", "LRest", "R&estliche Zeit", "LPfMin2"},
        {"SpinEditBtxPlusZuschlag", "LBtxPlus", "Bt&x plus-Zuschlag", "LPfMin3"},
        {"SpinEditInternetZuschlag", "LInternet", "I&nternet-Zuschlag", "LPfMin4"},
    };
    // Addresses of the members, in the same order as `zeilen`, so that the loop can create a
    // control and store it in its own member. A row moved in one list must move in the other, or
    // an edit ends up under the wrong surcharge.
    TSpinEdit **spins[] = {&SpinEditWerktagsZuschlag, &SpinEditRestZuschlag, &SpinEditBtxPlusZuschlag,
                           &SpinEditInternetZuschlag};
    for (std::size_t i = 0; i < 4; ++i) {
        const int x = i < 2 ? 12 : 244;
        const int y = i % 2 == 0 ? 62 : 94;
        // Created before its label because the label is given the spin edit as its partner. 0 is
        // allowed here, meaning no surcharge, while the two edits of the online service below
        // start at 1.
        TSpinEdit *s = spin(GBTOnline, zeilen[i].spin, ZuschlagHinweis, x + 116, y, 56, 0, 9999);
        LTOnline[i] = label(GBTOnline, zeilen[i].label, zeilen[i].text, x, y + 4, s);
        LTOnlineEinheit[i] = label(GBTOnline, zeilen[i].einheit, "Pf / Min.", x + 178, y + 4);
        s->OnChange = [this](QObject *Sender) { RGroupAnzeigereihenfolgeClick(Sender); };
        *spins[i] = s;
    }
    CBNutzeTOnline->OnClick = [this](QObject *Sender) { CBNutzeTOnlineClick(Sender); };

    POnlineDienst = muster(seite, "POnlineDienst", 8, 144, 476, 118);
    POnlineDienst->setBevelOuter(TPanelBevel::bvRaised);
    CBOnlineNutzung = box(POnlineDienst, "CBOnlineNutzung",
                          "I&ch nutze einen Online-Dienst und möchte Zeitzuschläge erfassen",
                          "Wenn markiert, ist es möglich den Online-\rZuschlag im Zähler auszuwählen", 10, 8, 450);
    LOnlineText = text(POnlineDienst, "LOnlineText",
                       "Tragen Sie hier die Zeitzuschläge Ihres Online-Anbieters ein. Sie werden "
                       "mitgezählt, wenn im Tarifbereich Deutschland die Option \"Online\" markiert ist.",
                       10, 32, 232, 78);
    GBZeitzuschlag = gruppe(POnlineDienst, "GBZeitzuschlag", "Zeitzuschlag", 250, 30, 216, 80);
    SpinDFUZuschlagsPf = spin(GBZeitzuschlag, "SpinDFUZuschlagsPf", ZuschlagHinweis, 124, 18, 56, 1, 9999);
    LBetrag = label(GBZeitzuschlag, "LBetrag", "&Betrag pro Einheit", 10, 22, SpinDFUZuschlagsPf);
    LPf = label(GBZeitzuschlag, "LPf", "Pf", 186, 22);
    SpinDFUZuschlagsLaenge = spin(GBZeitzuschlag, "SpinDFUZuschlagsLaenge",
                                  "Geben Sie die Länge der \rBerechnungseinheit in Sekunden ein", 124, 48, 56, 1, 9999);
    LDauer = label(GBZeitzuschlag, "LDauer", "&Dauer einer Einheit", 10, 52, SpinDFUZuschlagsLaenge);
    LSek = label(GBZeitzuschlag, "LSek", "Sek", 186, 52);
    for (TSpinEdit *s : {SpinDFUZuschlagsPf, SpinDFUZuschlagsLaenge})
        s->OnChange = [this](QObject *Sender) { RGroupAnzeigereihenfolgeClick(Sender); };
    CBOnlineNutzung->OnClick = [this](QObject *Sender) { CBOnlineNutzungClick(Sender); };
}

// Adjusts the dependent controls and nothing else; TOnlineNutzung is set in zuschlaegeUebernehmen.
// Besides the user's click, tarifSeitenFuellen calls this to bring the controls in line with the
// stored switch.
void TFOptionen::CBNutzeTOnlineClick(QObject *)
{
    const bool an = CBNutzeTOnline->checked();
    LTOnlineText->setEnabled(an);
    for (std::size_t i = 0; i < 4; ++i) {
        LTOnline[i]->setEnabled(an);
        LTOnlineEinheit[i]->setEnabled(an);
    }
    for (TSpinEdit *s : {SpinEditWerktagsZuschlag, SpinEditRestZuschlag, SpinEditBtxPlusZuschlag,
                         SpinEditInternetZuschlag})
        EingabeAktiv(s, an);
}

// CBOnlineNutzung sits on the panel and not in GBZeitzuschlag. Disabling the group also disables
// what is in it, and a box inside could then not be used to switch the group on again.
void TFOptionen::CBOnlineNutzungClick(QObject *)
{
    const bool an = CBOnlineNutzung->checked();
    // The list type is spelled out because labels and a group box have no common pointer type that
    // the compiler would deduce by itself.
    for (QWidget *w : std::initializer_list<QWidget *>{LOnlineText, LBetrag, LDauer, LPf, LSek, GBZeitzuschlag})
        w->setEnabled(an);
    EingabeAktiv(SpinDFUZuschlagsPf, an);
    EingabeAktiv(SpinDFUZuschlagsLaenge, an);
}

void TFOptionen::zuschlaegeUebernehmen()
{
    // Held to the edits' ranges: a step or price of 0 would divide by zero
    // in the counter and the calculators.
    struct Wert {
        // `var` is a reference to the setting itself, so the loop below writes straight into the
        // counter's variables. `lo` is the smallest value allowed for it; the upper limit of 9999
        // is common to all six.
        TSpinEdit *edit;
        std::uint16_t &var;
        int lo;
    };
    const Wert werte[] = {
        {SpinEditWerktagsZuschlag, TOnlineZuschlagTag, 0}, {SpinEditRestZuschlag, TOnlineZuschlagRest, 0},
        {SpinEditBtxPlusZuschlag, BtxPlusZuschlag, 0},     {SpinEditInternetZuschlag, InternetZuschlag, 0},
        {SpinDFUZuschlagsLaenge, OnlineTaktSekunden, 1},   {SpinDFUZuschlagsPf, OnlineTaktPfennig, 1},
    };
    for (const Wert &w : werte) {
        // An entry of 0 stays 0 for a T-Online surcharge but becomes 1 for the length or price of
        // a unit, 12000 becomes 9999, and text that is no number keeps the old value. 9999 fits
        // into 16 bits, so the cast loses nothing.
        w.var = static_cast<std::uint16_t>(SpinWert(w.edit, w.var, w.lo, 9999));
        wertZeigen(w.edit, w.var);
    }
    // The one box drives both OnlineZuschlagNutzung and OnlineNutzung. All switches and amounts
    // are stored before the main window is called, so that it works from the new values.
    OnlineZuschlagNutzung = CBOnlineNutzung->checked();
    OnlineNutzung = OnlineZuschlagNutzung;
    TOnlineNutzung = CBNutzeTOnline->checked();
    if (FMain)
        FMain->OnlineDienstUebernehmen();
}

// --- City tariffs -------------------------------------------------------------------------------

void TFOptionen::citySeiteAnlegen(QWidget *seite)
{
    GBCityWeekend = gruppe(seite, "GBCityWeekend", "CityWeekend", 8, 6, 300, 52);
    CBNutzeCW = box(GBCityWeekend, "CBNutzeCW", "Ich nutze City&Weekend",
                    "Wenn markiert, wird CityWeekend automatisch \rbei City-Gesprächen berücksichtigt", 12, 22, 140);
    ButtonCWColAktiv = knopf(GBCityWeekend, "ButtonCWColAktiv", "Schriftfarb&e wenn aktiv...",
                             "Wählen Sie die Farbe, mit der signalisiert \rwird, daß CityWeekend aktiv ist", 154,
                             18, 138);
    // Placed on the page beside the CityWeekend group because this colour stands for CityPlus as
    // well. It stays usable when CityWeekend is switched off, and CityWeekendOptionenFreigeben
    // leaves it alone.
    ButtonCWColInaktiv = knopf(seite, "ButtonCWColInaktiv", "Sc&hriftfarbe wenn inaktiv...",
                               "Wählen Sie die Farbe, mit der signalisiert wird, \rdaß CityWeekend und CityPlus "
                               "nicht aktiv sind",
                               316, 24, 168);

    GBCityPlus = gruppe(seite, "GBCityPlus", "CityPlus", 8, 62, 476, 202);
    CBNutzeCP = box(GBCityPlus, "CBNutzeCP", "Ich nutze &CityPlus und möchte mein Budget verwalten",
                    "Wenn markiert, können Sie Ihre 5 Zielrufnummern \rbei City-Gesprächen berücksichtigen", 12,
                    20, 440);
    GBBudget = gruppe(GBCityPlus, "GBBudget", "Budgetverwaltung", 12, 42, 452, 78);
    PBudget = muster(GBBudget, "PBudget", 196, 18, 64, 22);
    PBudget->setColor(clWhite);
    LBudget = named(new TLabel(PBudget), "LBudget");
    LBudget->setAutoSize(false);
    LBudget->setAlignment(TAlignment::taCenter);
    LBudget->setTransparent(true);
    LBudget->setGeometry(2, 4, 60, 14);
    LBudget->setHint(u("Ihr Budget umfaßt diese Zahl an Einheiten "));
    // Has the same place and width as PBudget. It is created after the panel and so lies above it,
    // covering the budget display once it is made visible.
    SpinEditBudget = spin(GBBudget, "SpinEditBudget", "Stellen Sie die Größe Ihres Budgets ein", 196, 18, 64, 1, 999);
    // Shown by ButtonBudgetAendernClick and hidden again by SpinEditBudgetExit.
    SpinEditBudget->setVisible(false);
    LEinheiten = label(GBBudget, "LEinheiten", "Zur &Verfügung stehende Einheiten", 10, 22, SpinEditBudget);
    ButtonReset = knopf(GBBudget, "ButtonReset", "R&eset", "Setzt das Budget auf 400 Einheiten zurück", 268, 16, 56);
    ButtonAenderungAnnehmen = knopf(GBBudget, "ButtonAenderungAnnehmen", "&Änderung annehmen",
                                    "Hiermit übernehmen Sie die Budgetänderung", 330, 16, 114);
    // The button takes the focus by mouse click but is left out of the Tab order. A click on it
    // thus takes the focus away from the spin edit, which is what ends a correction.
    ButtonAenderungAnnehmen->setFocusPolicy(Qt::ClickFocus);
    // Lies exactly on top of ButtonAenderungAnnehmen, and creating it later puts it above. Hiding
    // this button uncovers the other, so the two appear to take turns without the lower one ever
    // being hidden. Swapping the order of creation would break this.
    ButtonBudgetAendern = knopf(GBBudget, "ButtonBudgetAendern", "Budget &korrigieren",
                                "Hiermit können Sie Ihr Budget korrigieren", 330, 16, 114);
    CBAbzugFrage = box(GBBudget, "CBAbzugFrage", "&Vor dem Abzug von Einheiten nachfragen",
                       "Nach Beendigung eines Gespräches werden Sie gefragt, \rob die Einheiten von Ihrem Budget "
                       "abgezogen werden sollen",
                       10, 52, 300);

    CBEndeHinweis = box(GBCityPlus, "CBEndeHinweis", "&Auf das Ende des Abrechungszeitraum hinweisen,      ",
                        "Der Hinweis auf das Ende des Abrechnungszeitraumes \rerfolgt nur einmal am Tag (beim ersten "
                        "Start  des Programms)",
                        12, 130, 300);
    CBAuchBudgetNull = box(GBCityPlus, "CBAuchBudgetNull", "auch wenn Budget = 0",
                           "Der Hinweis auf den Ablauf des Abrechnungszeitraumes\rerscheint auch, wenn das Budget "
                           "bereits abgelaufen ist.\rWichtig für das Zurücksetzen des Budgets.",
                           312, 130, 156);
    SpinTageVorher = spin(GBCityPlus, "SpinTageVorher",
                          "Geben Sie ein, wie viele Tage vorher Sie auf das Ende des \rAbrechnungszeitraumes "
                          "hingewiesen werden möchten.",
                          30, 152, 46, 1, 28);
    LTageVorher = label(GBCityPlus, "LTageVorher", "&Tage vorher", 82, 156, SpinTageVorher);
    SpinRechDatum = spin(GBCityPlus, "SpinRechDatum",
                         "Ermitteln Sie aus zurückliegenden Telefonrechnungen, \rwann Ihre Rechnung gewöhnlich "
                         "erstellt wird",
                         214, 174, 46, 1, 31);
    LRechnung = label(GBCityPlus, "LRechnung", "Rech&nungserstellung erfolgt am", 30, 178, SpinRechDatum);
    LRechnungEnde = label(GBCityPlus, "LRechnungEnde", ". eines Monats oder später.", 264, 178);

    // The handlers on this page fall into two kinds. The two main boxes and the colours enable
    // Apply and reach the tariff settings in cityTarifeUebernehmen. The budget, its reset, the
    // question before deduction and the reminder settings write their variables directly, without
    // waiting for Apply.
    CBNutzeCW->OnClick = [this](QObject *Sender) { CBNutzeCWClick(Sender); };
    CBNutzeCP->OnClick = [this](QObject *Sender) { CBNutzeCPClick(Sender); };
    connectGuarded(ButtonCWColAktiv, &QPushButton::clicked, this, [this] { ButtonCWColAktivClick(ButtonCWColAktiv); });
    connectGuarded(ButtonCWColInaktiv, &QPushButton::clicked, this,
                   [this] { ButtonCWColInaktivClick(ButtonCWColInaktiv); });
    connectGuarded(ButtonReset, &QPushButton::clicked, this, [this] { ButtonResetClick(ButtonReset); });
    connectGuarded(ButtonBudgetAendern, &QPushButton::clicked, this,
                   [this] { ButtonBudgetAendernClick(ButtonBudgetAendern); });
    connectGuarded(ButtonAenderungAnnehmen, &QPushButton::clicked, this,
                   [this] { ButtonAenderungAnnehmenClick(ButtonAenderungAnnehmen); });
    SpinEditBudget->OnChange = [this](QObject *Sender) { SpinEditBudgetChange(Sender); };
    SpinEditBudget->OnExit = [this](QObject *Sender) { SpinEditBudgetExit(Sender); };
    CBAbzugFrage->OnClick = [this](QObject *Sender) { CBAbzugFrageClick(Sender); };
    CBEndeHinweis->OnClick = [this](QObject *Sender) { CBEndeHinweisClick(Sender); };
    CBAuchBudgetNull->OnClick = [this](QObject *Sender) { CBAuchBudgetNullClick(Sender); };
    SpinTageVorher->OnChange = [this](QObject *Sender) { SpinTageVorherChange(Sender); };
    SpinRechDatum->OnChange = [this](QObject *Sender) { SpinRechDatumChange(Sender); };
}

// Covers the controls that make sense only with the reminder switched on. CBEndeHinweis is left
// out because it is the switch for them and depends on CityPlus alone.
void TFOptionen::AbrechnungFreigeben(bool On)
{
    for (QWidget *w : std::initializer_list<QWidget *>{LRechnung, LRechnungEnde, LTageVorher, CBAuchBudgetNull})
        w->setEnabled(On);
    EingabeAktiv(SpinRechDatum, On);
    EingabeAktiv(SpinTageVorher, On);
}

// With `WithMain` false this only adjusts the controls, as for a click or during filling. With
// true, as on applying, it also stores CityPlusNutzung and has the main window act on it.
void TFOptionen::CityPlusOptionenFreigeben(bool On, bool WithMain)
{
    for (QWidget *w : std::initializer_list<QWidget *>{LEinheiten, ButtonReset, LBudget, ButtonBudgetAendern,
                                                       ButtonAenderungAnnehmen, CBAbzugFrage})
        w->setEnabled(On);
    // The boxes are set again from their variables. No input is lost by that, as their click
    // handlers store each change immediately.
    CBAbzugFrage->setChecked(AbzugNachfragen);
    CBEndeHinweis->setEnabled(On);
    CBEndeHinweis->setChecked(AbrechnungsHinweis);
    // Two conditions decide: with CityPlus on and the reminder off, the reminder box itself is
    // enabled but its days and dates stay disabled. This has to follow setChecked, whose click
    // handler may run and looks at the reminder alone.
    AbrechnungFreigeben(On && AbrechnungsHinweis);
    if (WithMain && FMain) {
        // The panels follow the switch; the rules of the hour decide the box.
        CityPlusNutzung = On;
        FMain->CityTarifeAnwenden();
    }
}

// As with CityPlus, false for `WithMain` touches only the page. Only the button for the active
// colour depends on CityWeekend.
void TFOptionen::CityWeekendOptionenFreigeben(bool On, bool WithMain)
{
    ButtonCWColAktiv->setEnabled(On);
    if (WithMain && FMain) {
        // Stored before the call, so that CityTarifeAnwenden already finds the new switch.
        CityWeekendNutzung = On;
        FMain->CityTarifeAnwenden();
    }
}

void TFOptionen::CBNutzeCWClick(QObject *)
{
    // False, because a click is only a proposal: CityWeekendNutzung keeps its value until the page
    // is applied.
    CityWeekendOptionenFreigeben(CBNutzeCW->checked(), false);
    RGroupAnzeigereihenfolgeClick(CBNutzeCW);
}

void TFOptionen::CBNutzeCPClick(QObject *)
{
    CityPlusOptionenFreigeben(CBNutzeCP->checked(), false);
    RGroupAnzeigereihenfolgeClick(CBNutzeCP);
}

// Nothing on the page shows these colours; the main window takes them when
// the page is applied.
void TFOptionen::ButtonCWColAktivClick(QObject *)
{
    // An empty result means no colour was chosen; the working colour and the Apply button then
    // stay as they are. A chosen colour goes into CWFarbeAktiv and reaches CityWeekendFarbe only
    // in cityTarifeUebernehmen.
    if (const std::optional<TColor> c = chooseColor(this, CWFarbeAktiv)) {
        CWFarbeAktiv = *c;
        RGroupAnzeigereihenfolgeClick(ButtonCWColAktiv);
    }
}

void TFOptionen::ButtonCWColInaktivClick(QObject *)
{
    if (const std::optional<TColor> c = chooseColor(this, CWFarbeInaktiv)) {
        CWFarbeInaktiv = *c;
        RGroupAnzeigereihenfolgeClick(ButtonCWColInaktiv);
    }
}

// Works at once, without Apply. The caption has to change along with the variable because
// ButtonBudgetAendernClick starts a correction from the caption.
void TFOptionen::ButtonResetClick(QObject *)
{
    CityPlusBudget = 400;
    LBudget->setCaption(u("400"));
}

// Opens a correction: hiding this button uncovers ButtonAenderungAnnehmen, and the spin edit
// appears over the budget display with its present value. The focus comes last, since a hidden
// control cannot take it, and it must be taken because losing it is what stores the new budget.
void TFOptionen::ButtonBudgetAendernClick(QObject *)
{
    ButtonBudgetAendern->setVisible(false);
    SpinEditBudget->setText(LBudget->caption());
    SpinEditBudget->setVisible(true);
    SpinEditBudget->setFocus(Qt::OtherFocusReason);
}

// A reminder only, which does not limit the value: 401 is the first step above the 400 units that
// ButtonResetClick sets.
void TFOptionen::SpinEditBudgetChange(QObject *)
{
    // Only exactly 401: spinning on to 402 says nothing, back down to 401 again.
    if (SpinEditBudget->number() != 401)
        return;
    FensterImVordergrund(this, false);
    MessageBeep(MB_ICONEXCLAMATION);
    MessageDlgPos(u("Das Budget für CityPlus beträgt 400 Einheiten.\rSie können aber ein höheres Budget "
                    "einstellen."),
                  mtInformation, mbOK, 0, Left(), Top() + Height() / 2);
    // Returns to the state chosen in the main window's menu after it was switched off for the
    // message. Without a main window it stays off.
    FensterImVordergrund(this, FMain && FMain->MImVordergrund->checked());
}

// Stores nothing itself. Moving the focus away from the spin edit triggers its OnExit, and
// SpinEditBudgetExit takes over the value.
void TFOptionen::ButtonAenderungAnnehmenClick(QObject *)
{
    // Leaving the spin edit ends the correction.
    CBAbzugFrage->setFocus(Qt::TabFocusReason);
}

// Closes the correction however the focus was lost, by the button, by Tab or by a click on another
// control that takes it.
void TFOptionen::SpinEditBudgetExit(QObject *)
{
    // With the spin edit hidden no correction is open, so a further exit must not read its text
    // into the budget again.
    if (!visibleFlag(SpinEditBudget))
        return;
    // Above the spin edit's 999 on purpose; the budget is a 16-bit count, and
    // text that is no number keeps the budget.
    CityPlusBudget = static_cast<std::int16_t>(SpinWert(SpinEditBudget, CityPlusBudget, 1, 32767));
    // Shows the stored number and not the typed text: an entry of 0 appears as 1, 1500 stays 1500,
    // and 40000 appears as 32767.
    LBudget->setCaption(QString::number(CityPlusBudget));
    // Brings back the state before ButtonBudgetAendernClick: the display is uncovered, and the
    // correction button again covers the accept button.
    SpinEditBudget->setVisible(false);
    ButtonBudgetAendern->setVisible(true);
}

void TFOptionen::CBAbzugFrageClick(QObject *) { AbzugNachfragen = CBAbzugFrage->checked(); }

void TFOptionen::CBEndeHinweisClick(QObject *)
{
    // Stored immediately, because CityPlusOptionenFreigeben sets the box from this variable and
    // would otherwise undo the click.
    AbrechnungsHinweis = CBEndeHinweis->checked();
    AbrechnungFreigeben(CBEndeHinweis->checked());
}

void TFOptionen::CBAuchBudgetNullClick(QObject *) { HinweisAuchOhneBudget = CBAuchBudgetNull->checked(); }

// Runs on each change, even in the middle of typing. An empty or unreadable text keeps the last
// value and 45 counts as 28, so the variable stays within 1 to 28.
void TFOptionen::SpinTageVorherChange(QObject *)
{
    TageVorAbrechnung = static_cast<std::uint16_t>(SpinWert(SpinTageVorher, TageVorAbrechnung, 1, 28));
}

// Stored at once like the days before it, with 1 to 31 as the limits and the present day as the
// fallback.
void TFOptionen::SpinRechDatumChange(QObject *)
{
    AbrechnungsTag = SpinWert(SpinRechDatum, AbrechnungsTag, 1, 31);
}

// The colours are stored first because both calls that follow make the main window apply the City
// tariffs. CityWeekend goes before CityPlus, so the first of the two runs still sees the old
// CityPlusNutzung and the second sees both new switches.
void TFOptionen::cityTarifeUebernehmen()
{
    // The CityPlus panel on the T-Online page takes the inactive colour with
    // the others.
    CityWeekendFarbe = CWFarbeAktiv;
    CityAbdeckungFarbe = CWFarbeInaktiv;
    CityWeekendOptionenFreigeben(CBNutzeCW->checked(), true);
    CityPlusOptionenFreigeben(CBNutzeCP->checked(), true);
    // A CityPlus given up unchecks the main window's box, which the hidden
    // panel would otherwise keep counting at the CityPlus price.
    if (FMain && !CBNutzeCP->checked())
        FMain->CityPlusSichtbar(false);
}

// --- filling ------------------------------------------------------------------------------------

void TFOptionen::tarifSeitenFuellen()
{
    // The controls must all exist by now and have their handlers attached, since some of the steps
    // below count on setChecked running a click handler.
    SpinDFUZuschlagsLaenge->setValue(OnlineTaktSekunden);
    SpinDFUZuschlagsPf->setValue(OnlineTaktPfennig);
    for (std::size_t i = 0; i < 4; ++i) {
        EMeinTarifS[i]->setText(PersTarifName[i + 1]);
        FSpinMeinTarif[i]->setValue(static_cast<double>(PersTarifTakt[i + 1]));
    }
    // If the stored switch is on, the change of the box runs CBNutzeCWClick, which enables the
    // dependent button. If it is off, a box that was already unchecked does not change and runs no
    // handler, so the controls are disabled explicitly.
    CBNutzeCW->setChecked(CityWeekendNutzung);
    if (!CBNutzeCW->checked())
        CityWeekendOptionenFreigeben(false, false);
    CBNutzeCP->setChecked(CityPlusNutzung);
    // The same case as CityWeekend: without this call an unchecked box would leave the budget and
    // reminder controls enabled.
    if (!CBNutzeCP->checked())
        CityPlusOptionenFreigeben(false, false);
    LBudget->setCaption(QString::number(CityPlusBudget));
    SpinRechDatum->setValue(AbrechnungsTag);
    SpinTageVorher->setValue(TageVorAbrechnung);
    // A box set from code runs its click handler only on a change; the
    // handlers run here in any case, so that the dependent controls follow
    // the boxes' states as the user's clicks would leave them.
    CBOnlineNutzung->setChecked(OnlineZuschlagNutzung);
    CBOnlineNutzungClick(CBOnlineNutzung);
    CBNutzeTOnline->setChecked(TOnlineNutzung);
    CBNutzeTOnlineClick(CBNutzeTOnline);
    CBAbzugFrage->setChecked(AbzugNachfragen);
    CBEndeHinweis->setChecked(AbrechnungsHinweis);
    // Setting the reminder box may have run its click handler, which enables the day and date
    // controls even with CityPlus off. This call corrects that, taking the box's own enabled state
    // as the sign that CityPlus is on. It must therefore come after both setChecked and the
    // CityPlus step above.
    AbrechnungFreigeben(enabledFlag(CBEndeHinweis) && AbrechnungsHinweis);
    CBAuchBudgetNull->setChecked(HinweisAuchOhneBudget);
    // The dialogs edit these copies. Loading them here drops a colour that was chosen earlier but
    // never applied.
    CWFarbeAktiv = CityWeekendFarbe;
    CWFarbeInaktiv = CityAbdeckungFarbe;
}

// Reloads the holiday boxes and the T-Online surcharges from the variables at each showing, while
// the other tariff controls get their values in tarifSeitenFuellen. The spin edits' enabled state
// is not touched; it follows CBNutzeTOnline.
void TFOptionen::tarifSeitenZeigen()
{
    for (std::size_t i = 0; i < 13; ++i)
        KFeiertag[i]->setChecked(FeiertagAktiv[i]);
    SpinEditWerktagsZuschlag->setValue(TOnlineZuschlagTag);
    SpinEditRestZuschlag->setValue(TOnlineZuschlagRest);
    SpinEditBtxPlusZuschlag->setValue(BtxPlusZuschlag);
    SpinEditInternetZuschlag->setValue(InternetZuschlag);
}

} // namespace qb
