/*
 * Builds one table in which a row ties a settings key to a global variable through callbacks, and
 * runs that table in three ways. tabelleAnlegen fills a Tabelle with helpers for the value types;
 * they append a row with neu and set its callbacks. EinstellungenStandard, EinstellungenEinlesen
 * and EinstellungenSchreiben then walk the rows in order, call aufStandard, lesen or schreiben and
 * pass over the empty ones. The rows refer to the variables and hold no values, so a save writes
 * what the variables contain at that moment.
 */
#include "counter/state/einstellungen.h"

#include <cmath>
#include <QDir>
#include "counter/state/logsettings.h"
#include "counter/state/mainstate.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/numbers.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/schriften.h"

namespace qb {

namespace {

const std::string Ja = "Ja";
const std::string Nein = "Nein";

using Art = EinstellungsArt;

// How an integer key is read and written: as a 16-bit Integer or a 32-bit Longint.
enum class Breite { Integer, Longint };

// A colour read from the file: outside the colour type it is a range error.
TColor farbeAus(long long v)
{
    // Checked before the cast, because afterwards a number too large for TColor could already have
    // turned into some other colour.
    if (!isValidColor(v))
        throw ERangeError();
    return static_cast<TColor>(v);
}

// Slide steps and blink intervals: a value below 1 would stop a slide loop or
// the blinking, so it is read as 1.
std::uint16_t mindestensEins(long long v)
{
    // 0 and -5 give 1, 500 stays 500, and 70000 does not fit 16 bits, so RangeCast raises the
    // range error instead of storing 4464.
    return v < 1 ? 1 : RangeCast<std::uint16_t>(v);
}

// A float stored into a 6-byte real: beyond its range it is a range error.
Real48 real48(long double v)
{
    // isfinite is needed as well: a NaN compares false with the limit and would pass the second
    // test.
    if (!std::isfinite(v) || std::fabs(v) > 1.7e38L)
        throw ERangeError();
    return v;
}

// A negative item means the key's whole value, 0 or more one item of its list; b picks the width.
// The result is widened to long long so that the caller can check it against its own type before
// storing it.
long long ganzLesen(const char *ab, const std::string &key, int item, Breite b, long long def)
{
    // Both defaults are formed but only the one that matches b is used. The colour 0xE8FFFF
    // becomes -1 in kurz and stays 15269887 in lang, so a default beyond 16 bits needs
    // Breite::Longint.
    const auto kurz = static_cast<std::int16_t>(def);
    const auto lang = static_cast<std::int32_t>(def);
    if (item < 0)
        return b == Breite::Integer ? IniReadInteger(ab, key, kurz) : IniReadLongint(ab, key, lang);
    return b == Breite::Integer ? IniReadItemInteger(ab, key, item, kurz)
                                : IniReadItemLongint(ab, key, item, lang);
}

void ganzSchreiben(const char *ab, const std::string &key, int item, Breite b, long long v)
{
    // Narrowed without a check, so b must be wide enough for the variable: 40000 is written
    // unchanged through lang but would be -25536 through kurz.
    const auto kurz = static_cast<std::int16_t>(v);
    const auto lang = static_cast<std::int32_t>(v);
    if (item < 0 && b == Breite::Integer)
        IniWriteInteger(ab, key, kurz);
    else if (item < 0)
        IniWriteLongint(ab, key, lang);
    else if (b == Breite::Integer)
        IniWriteItemInteger(ab, key, item, kurz);
    else
        IniWriteItemLongint(ab, key, item, lang);
}

// Collects the rows while the table is built. The helpers capture the variables by reference and
// the section name as a bare pointer, so both must outlive the table, as globals and string
// literals do.
class Tabelle {
public:
    std::vector<Einstellung> zeilen;

    // Appends a row with empty callbacks and returns it for the caller to fill. The reference
    // points into zeilen and holds only until the next row is added, because push_back may move
    // the elements.
    Einstellung &neu(const char *abschnitt, const std::string &schluessel, int eintrag, Art art,
                     std::string standard)
    {
        Einstellung e;
        e.abschnitt = abschnitt;
        e.schluessel = schluessel;
        e.eintrag = eintrag;
        e.art = art;
        e.standard = std::move(standard);
        zeilen.push_back(std::move(e));
        return zeilen.back();
    }

    void jaNein(const char *ab, const std::string &key, int item, bool &v, bool def)
    {
        Einstellung &e = neu(ab, key, item, Art::JaNein, def ? Ja : Nein);
        e.aufStandard = [&v, def] { v = def; };
        e.lesen = [&v, def, ab, key, item] {
            // The word for false is passed before the word for true, here and in the writing
            // below.
            v = item < 0 ? IniReadBool(ab, key, Nein, Ja, def) : IniReadItemBool(ab, key, Nein, Ja, item, def);
        };
        e.schreiben = [&v, ab, key, item] {
            if (item < 0)
                IniWriteBool(ab, key, Nein, Ja, v);
            else
                IniWriteItemBool(ab, key, Nein, Ja, item, v);
        };
    }

    // An integer variable of type T; values outside T are a range error.
    template <typename T>
    void zahl(const char *ab, const std::string &key, int item, T &v, long long def, Breite lesen,
              Breite schreiben)
    {
        Einstellung &e = neu(ab, key, item, Art::Zahl, std::to_string(def));
        // Unlike a value from the file, the default is cast without a range check, so def has to
        // fit T.
        e.aufStandard = [&v, def] { v = static_cast<T>(def); };
        e.lesen = [&v, def, lesen, ab, key, item] {
            // RangeCast throws before the assignment: 300 for a std::uint8_t leaves v unchanged.
            v = RangeCast<T>(ganzLesen(ab, key, item, lesen, def));
        };
        e.schreiben = [&v, schreiben, ab, key, item] {
            ganzSchreiben(ab, key, item, schreiben, v);
        };
    }

    // Lets zahl build the row, then replaces its kind and its reading; start value and writing
    // stay those of zahl. It is written as a Longint because v can exceed 32767.
    void mindestens(const char *ab, const std::string &key, int item, std::uint16_t &v, long long def,
                    Breite lesen)
    {
        zahl(ab, key, item, v, def, lesen, Breite::Longint);
        Einstellung &e = zeilen.back();
        e.art = Art::MindestensEins;
        e.lesen = [&v, def, lesen, ab, key, item] {
            v = mindestensEins(ganzLesen(ab, key, item, lesen, def));
        };
    }

    void farbe(const char *ab, const std::string &key, int item, TColor &v, TColor def)
    {
        // As in mindestens, zahl makes the row and the reading is replaced, so that farbeAus also
        // refuses a number that fits the type but is no valid colour.
        zahl(ab, key, item, v, def, Breite::Longint, Breite::Longint);
        Einstellung &e = zeilen.back();
        e.art = Art::Farbe;
        e.lesen = [&v, def, ab, key, item] {
            v = farbeAus(ganzLesen(ab, key, item, Breite::Longint, def));
        };
    }

    // A font; `start` is the font the window is designed with, kept when the
    // key cannot be read.
    void schrift(const std::string &key, TFont &v, TColor defFarbe, const TFont &start,
                 TColor *farbe = nullptr)
    {
        // One row stands for the whole font, hence item -1. The default text shows only the
        // colour, in decimal: 0x800000 appears as 8388608.
        Einstellung &e = neu("Schriften", key, -1, Art::Schrift, std::to_string(defFarbe));
        // start is captured by value, since callers pass temporaries that are gone when the
        // callback runs.
        e.aufStandard = [&v, start, farbe, defFarbe] {
            v = start;
            if (farbe)
                *farbe = defFarbe;
        };
        e.lesen = [&v, key, defFarbe, farbe] {
            // Loaded into a local font first, so that an error while loading leaves both v and
            // *farbe as they were.
            TFont f;
            SchriftLaden("Schriften", key, f, defFarbe);
            v = f;
            if (farbe)
                *farbe = f.color();
        };
        e.schreiben = [&v, key] { SchriftSpeichern("Schriften", key, v); };
    }

    void text(const char *ab, const std::string &key, int item, std::string &v, const char *def)
    {
        Einstellung &e = neu(ab, key, item, Art::Text, def);
        const std::string d = def;
        e.aufStandard = [&v, d] { v = d; };
        e.lesen = [&v, ab, key, item, d] {
            std::string s;
            IniReadItemString(ab, key, item, d, s, 255);
            v = s;
        };
        e.schreiben = [&v, ab, key, item] { IniWriteItemString(ab, key, item, v); };
    }

    void stempel(const std::string &key, std::function<long double()> wert)
    {
        // This row can only be written; the walks for start values and reading pass over it. wert
        // is called during the save, so a program that runs past midnight stamps the new day.
        Einstellung &e = neu("Systemwerte", key, -1, Art::Datum, "");
        e.schreiben = [key, wert] { IniWriteFloat("Systemwerte", key, wert()); };
    }
};

// Rows that share a list key must cover different items; two writing rows for one item would store
// it twice and the later one would win.
std::vector<Einstellung> tabelleAnlegen()
{
    Tabelle t;
    using B = Breite;

    // Colours of the gauge.
    {
        Einstellung &e = t.neu("Farben", "Balken", -1, Art::Eigen, "");
        e.lesen = [] { BalkenFarbenLesen(); };
        e.schreiben = [] { BalkenFarbenSchreiben(); };
    }
    t.farbe("Farben", "Balkenhintergrund", -1, BalkenHintergrund, 0xE8FFFF);

    // Fonts. The four counter panels share one font and one colour.
    const TFont formSchrift(QStringLiteral("MS Sans Serif"), 8);
    // Start value and reading set SchriftfarbeNormal together with the font, while the saving
    // takes the colour from SchriftZaehler alone. A change to SchriftfarbeNormal by itself is
    // therefore not stored.
    t.schrift("Schriften1", SchriftZaehler, 0x000000,
              TFont(QStringLiteral("MS Sans Serif"), 10, TFontStyles{true}, clBlack), &SchriftfarbeNormal);
    t.farbe("Schriften", "Schriften1", 4, ZaehlerHintergrund, 0xE8FFFF);
    t.schrift("Schriften2", SchriftInfo, 0x800000, formSchrift);
    t.farbe("Schriften", "Schriften2", 4, InfoHintergrund, 0xE8FFFF);
    t.schrift("Schriften3", SchriftDatumWerktag, 0x800000, TFont());
    t.schrift("Schriften4", SchriftDatumSonntag, 0x0000FF, TFont());
    t.schrift("Schriften5", SchriftUhrzeit, 0x800000, formSchrift);
    t.farbe("Schriften", "Schriften6", -1, StartknopfFarbeAus, 0x800000);
    t.farbe("Schriften", "Schriften7", -1, StartknopfFarbeEin, 0x0000FF);
    t.farbe("Schriften", "Schriften8", -1, DatumHintergrund, 0xE8FFFF);

    t.jaNein("Extras", "Vordergrund", -1, ImVordergrund, false);
    t.jaNein("Extras", "Symbolleiste", -1, SymbolleisteZeigen, true);
    t.jaNein("Extras", "Mausinfo", -1, Mausinfo, true);
    t.jaNein("Extras", "Mausinfo2", -1, MausinfoSymbolleiste, true);
    t.jaNein("Extras", "Fenster speichern", -1, FensterSpeichern, true);
    t.jaNein("Extras", "Restzeit", -1, RestzeitStunden, true);
    t.jaNein("Extras", "Oldstyle", -1, Oldstyle, false);
    t.jaNein("Extras", "Menü", -1, MenueSichtbar, true);

    // Tariff family and zones.
    t.zahl("Tarifbereich", "Bereich", 0, TarifTab, 0, B::Integer, B::Integer);
    t.zahl("Tarifbereich", "Bereich", 1, Tarifart, 0, B::Integer, B::Integer);
    // The zones lie between the key's other items: i = 0 is item 2 and i = 6 is item 8, which
    // leaves 0, 1 and 9 to the rows around the loop.
    for (int i = 0; i < 7; ++i)
        t.zahl("Tarifbereich", "Bereich", i + 2, ZonenAuswahl[static_cast<std::size_t>(i)], 0, B::Integer,
               B::Integer);
    t.zahl("Tarifbereich", "Bereich", 9, MeinTarifNr, 0, B::Integer, B::Integer);

    t.jaNein("Extras", "Groß", -1, TarifbereichOffen, false);
    t.jaNein("Extras", "Auto", -1, AutoStart, false);
    t.jaNein("Extras", "Start", -1, StartAlsSymbol, false);
    t.jaNein("Extras", "Töne", -1, Signaltoene, true);
    t.jaNein("Extras", "Nur eine Instanz", -1, NurEineInstanz, false);
    t.zeilen.back().schreiben = nullptr; // written by its menu item at once

    // City tariffs.
    t.jaNein("Optionen", "CityTarife", 0, CityWeekendNutzung, false);
    t.jaNein("Optionen", "CityTarife", 1, CityPlusNutzung, false);
    t.jaNein("Optionen", "CityTarife", 2, AbrechnungsHinweis, false);
    t.jaNein("Optionen", "CityTarife", 3, AbzugNachfragen, false);
    t.farbe("Optionen", "CityTarife", 4, CityWeekendFarbe, 0x000080);
    t.farbe("Optionen", "CityTarife", 5, CityAbdeckungFarbe, 0x5F5F5F);
    // Read with 32 bits but kept in a std::int16_t: 40000 in the file reaches RangeCast whole and
    // is refused, so the budget keeps its former value.
    t.zahl("Optionen", "CityTarife", 6, CityPlusBudget, 400, B::Longint, B::Longint);
    t.zahl("Optionen", "CityTarife", 7, AbrechnungsTag, 21, B::Longint, B::Longint);
    t.jaNein("Optionen", "CityTarife", 8, OnlineZuschlagNutzung, false);
    t.zahl("Optionen", "CityTarife", 9, TageVorAbrechnung, 3, B::Longint, B::Longint);
    t.jaNein("Optionen", "CityTarife", 10, HinweisAuchOhneBudget, false);

    // The window's place; it is taken only while "Fenster speichern" is on.
    {
        Einstellung &e = t.neu("Extras", "Fenster", -1, Art::Fenster, "");
        // Flag and rectangle are reset together, so that a cleared rectangle is not taken for a
        // place read from the file.
        e.aufStandard = [] {
            FensterPlatzGelesen = false;
            FensterPlatz = IniRect();
        };
        e.lesen = [] { FensterPlatzGelesen = IniReadRect("Extras", "Fenster", FensterPlatz); };
        e.schreiben = [] { IniWriteRect("Extras", "Fenster", FensterPlatz); };
    }

    // Lamps.
    t.jaNein("Optionen", "LED", 0, LEDAnzeigen, true);
    t.farbe("Optionen", "LED", 1, LEDFarbeEin, 0x00FF00);
    t.farbe("Optionen", "LED", 2, LEDFarbeAus, 0x004000);
    t.mindestens("Optionen", "LED", 3, LEDBlinkzeit, 500, B::Longint);
    t.jaNein("Optionen", "Warn-LED", 0, WarnLEDAnzeigen, true);
    t.zeilen.back().aufStandard = nullptr; // a variable of the colour unit, which starts it
    t.farbe("Optionen", "Warn-LED", 1, WarnLEDFarbeEin, 0x0000FF);
    t.farbe("Optionen", "Warn-LED", 2, WarnLEDFarbeAus, 0x000040);
    t.mindestens("Optionen", "Warn-LED", 3, WarnLEDBlinkzeit, 250, B::Longint);

    // Title layout, online services, slides.
    t.zahl("Optionen", "Format", -1, TitelFormat, 0, B::Integer, B::Integer);
    // Two lists in step, with the position as item number: index 4 joins OnlineTaktSekunden with
    // 60, index 5 OnlineTaktPfennig with 10. An entry inserted in the middle would shift the
    // meaning of the items in existing files.
    std::uint16_t *const zuschlaege[] = {&TOnlineZuschlagTag, &TOnlineZuschlagRest, &BtxPlusZuschlag,
                                         &InternetZuschlag,   &OnlineTaktSekunden,  &OnlineTaktPfennig};
    const int zuschlagStandard[] = {6, 2, 7, 5, 60, 10};
    for (int i = 0; i < 6; ++i)
        t.zahl("Optionen", "Online Zuschläge", i, *zuschlaege[i], zuschlagStandard[i], B::Integer, B::Longint);
    t.jaNein("Optionen", "Online Zuschläge", 6, TOnlineNutzung, false);
    t.jaNein("Optionen", "Online Zuschläge", 7, OnlineZuschlagAn, false);
    // The step widths fill items 0 to 3 and the switches items 4 to 7, so slide 2 has items 2 and
    // 6.
    for (int i = 0; i < 4; ++i)
        t.mindestens("Optionen", "Sliding", i, GleitSchritte[static_cast<std::size_t>(i)], 3, B::Integer);
    for (int i = 0; i < 4; ++i)
        t.jaNein("Optionen", "Sliding", i + 4, GleitAnimation[static_cast<std::size_t>(i)], true);

    // The day of the save and the version that saved.
    t.stempel("Last", [] { return static_cast<long double>(Date()); });
    t.stempel("Version", [] { return 2.0L; });
    t.stempel("iVersion", [] { return 2.0L; });

    // Log settings.
    t.text("Protokoll", "Protokoll", 0, DateiName, "QUORBAN");
    t.text("Protokoll", "Protokoll", 1, DateiEndung, "TXT");
    t.text("Protokoll", "Protokoll", 2, ProtokollPfad, "");
    // Read, an empty default is the current folder; it starts empty.
    t.zeilen.back().lesen = [] {
        // The current folder is asked for when the reading runs, not when the table is built.
        std::string s;
        IniReadItemString("Protokoll", "Protokoll", 2, QDir::currentPath().toStdString(), s, 255);
        ProtokollPfad = s;
    };
    {
        // A char may be signed, so its code passes through an unsigned type both ways: 228 from
        // the file is written back as 228, not as -28. A code outside 0 to 255 is a range error on
        // reading.
        Einstellung &e = t.neu("Protokoll", "Protokoll", 3, Art::Zahl, "9");
        e.aufStandard = [] { UserZeichen = 9; };
        e.lesen = [] {
            UserZeichen = static_cast<char>(
                RangeCast<std::uint8_t>(IniReadItemInteger("Protokoll", "Protokoll", 3, 9)));
        };
        e.schreiben = [] {
            IniWriteItemInteger("Protokoll", "Protokoll", 3, static_cast<unsigned char>(UserZeichen));
        };
    }
    t.zahl("Protokoll", "Protokoll", 4, TrennzeichenArt, 0, B::Integer, B::Integer);
    t.zahl("Protokoll", "Protokoll", 5, WechselTag, 1, B::Integer, B::Integer);
    t.zahl("Protokoll", "Protokoll", 6, ProtokollModus, 0, B::Integer, B::Integer);
    t.zahl("Protokoll", "Protokoll", 7, InfoModus, 0, B::Integer, B::Integer);
    t.zahl("Protokoll", "Protokoll", 8, ZeitFormat, 0, B::Integer, B::Integer);
    t.jaNein("Protokoll", "Protokoll", 9, MitTOnlinekosten, false);
    t.jaNein("Protokoll", "Protokoll", 10, MitOnlinekosten, false);
    t.jaNein("Protokoll", "Protokoll", 11, MitKostenstelle, true);
    t.jaNein("Protokoll", "Protokoll", 12, MitVerbindungsziel, true);
    t.zahl("Protokoll", "Protokoll", 13, DateiNummer, 1, B::Integer, B::Integer);
    // The variable is declared in mainstate.h, but the row's section places it among those that
    // EinstellungenStandard(true) sets.
    t.jaNein("Protokoll", "Protokoll", 14, ProtokollSymbolZeigen, false);
    // Saved by the cost overview itself.
    t.jaNein("Protokoll", "Kosten", 6, KostenFensterBeiProgrammEnde, false);
    t.zeilen.back().schreiben = nullptr;
    t.jaNein("Protokoll", "Kosten", 9, KostenFensterNachVerbindung, false);
    t.zeilen.back().schreiben = nullptr;

    // Personal tariffs, saved by their calculator.
    for (int n = 1; n <= 4; ++n) {
        // Tariff n is item n - 1 in the file but index n in the array: tariff 1 uses item 0 and
        // PersTarifTakt[1]. The callbacks copy n because the loop variable is gone when they run.
        Einstellung &e = t.neu("Mein Tarif", "Mein Tarif", n - 1, Art::Gleitkomma, "0");
        e.aufStandard = [n] { PersTarifTakt[static_cast<std::size_t>(n)] = 0; };
        e.lesen = [n] {
            PersTarifTakt[static_cast<std::size_t>(n)] = real48(IniReadItemFloat("Mein Tarif", "Mein Tarif", n - 1, 0));
        };
    }
    for (int n = 1; n <= 4; ++n) {
        // The key doubles as the default name, so tariff 3 without a stored name is called "Mein
        // Tarif 3".
        const std::string key = "Mein Tarif " + std::to_string(n);
        Einstellung &e = t.neu("Mein Tarif", key, -1, Art::Text, key);
        e.aufStandard = [n, key] { PersTarifName[static_cast<std::size_t>(n)] = QString::fromStdString(key); };
        e.lesen = [n, key] {
            std::string s;
            IniReadString("Mein Tarif", key, key, s, 256);
            PersTarifName[static_cast<std::size_t>(n)] = QString::fromStdString(s);
        };
    }
    // A member of a local object is not moved on its own; without std::move the rows and their
    // callbacks would be copied.
    return std::move(t.zeilen);
}

} // namespace

const std::vector<Einstellung> &HauptfensterEinstellungen()
{
    // Built on first use: the start values are set while the program's
    // variables are being constructed.
    static const std::vector<Einstellung> tabelle = tabelleAnlegen();
    return tabelle;
}

void EinstellungenStandard(bool protokoll)
{
    for (const Einstellung &e : HauptfensterEinstellungen())
        if ((e.abschnitt == "Protokoll") == protokoll && e.aufStandard)
            e.aufStandard();
}

// If einzeln lets an error through, the loop ends there and the later keys are not read.
void EinstellungenEinlesen(const std::function<void(const std::function<void()> &)> &einzeln)
{
    for (const Einstellung &e : HauptfensterEinstellungen())
        if (e.lesen)
            einzeln(e.lesen);
}

// An error thrown by one row ends the walk and leaves the rows after it unwritten.
void EinstellungenSchreiben()
{
    for (const Einstellung &e : HauptfensterEinstellungen())
        if (e.schreiben)
            e.schreiben();
}

} // namespace qb
