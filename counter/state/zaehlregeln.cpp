#include "counter/state/zaehlregeln.h"

#include "platform/core/format.h"
#include "tariff/werkzeug_runden.h"

namespace qb {

Word SekundenAusDauer(TDateTime dauer)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(dauer, h, m, s, ms); // a negative duration cannot be split: EDivByZero
    return CheckedAdd<Word>(CheckedAdd<Word>(CheckedMul<Word>(m, 60), CheckedMul<Word>(h, 3600)), s);
}

Longint EinheitenZahl(Longint sekunden, long double laenge)
{
    if (laenge <= 0)
        return 1;
    // The quotient stays in full precision; only the unit length is a 48-bit
    // value. An exact multiple of the unit length counts as whole, as the
    // calculators round: 563 s at 5.63 s are 100 units, not 101.
    const long double q = snapToWhole(sekunden / laenge);
    const Longint ganz = Trunc(q);
    return Frac(q) == 0 ? ganz : CheckedAdd<Longint>(ganz, 1);
}

long double RestzeitBerechnen(Longint sekundenVorher, long double laenge)
{
    // Only a personal tariff can be this short; Trunc(L * 100) would be 0.
    if (laenge > 0 && laenge < 0.01L)
        laenge = 0.01L;
    // The unit in hundredths of a second: 5.63 s, stored just below, are 563
    // and not 562, else the remaining time slips 0.01 s a unit behind them.
    const Longint hundertstel = Trunc(snapToWhole(laenge * 100));
    const Longint rest = CheckedMod<Longint>(CheckedMul<Longint>(sekundenVorher, 100), hundertstel);
    long double r = (laenge - 1) - rest / 100.0L;
    if (r < 0)
        r += laenge;
    return r;
}

Balken BalkenStand(Longint sekunden, long double laenge, int maximum)
{
    Balken b;
    // A unit shorter than 0.005 s gives the gauge no range: nothing to show,
    // and the bar keeps its colour.
    if (laenge <= 0 || maximum <= 0)
        return b;
    const Longint p = Round(Frac(sekunden / laenge) * maximum);
    b.fortschritt = (p == 0 && sekunden > 0) ? maximum : p;
    const Longint prozent = Round(static_cast<long double>(b.fortschritt) / maximum * 100);
    if (prozent >= 0 && prozent <= 20)
        b.farbe = 0;
    else if (prozent >= 21 && prozent <= 40)
        b.farbe = 1;
    else if (prozent >= 41 && prozent <= 60)
        b.farbe = 2;
    else if (prozent >= 61 && prozent <= 80)
        b.farbe = 3;
    else if (prozent >= 81 && prozent <= 100)
        b.farbe = 4;
    return b;
}

std::string RestzeitStundenText(long double x)
{
    const Word h = RangeCast<Word>(Trunc(x / 3600));
    const Word m = RangeCast<Word>(Trunc(x / 60 - CheckedMul<Word>(h, 60)));
    const Word s = RangeCast<Word>(Trunc(x - CheckedMul<Word>(m, 60) - CheckedMul<Word>(h, 3600)));
    return FormatFloat("00:", h) + FormatFloat("00:", m) + FormatFloat("00", s);
}

std::string RestzeitSekundenText(long double x) { return FormatFloat("0.00", x) + " Sek."; }

std::string RestzeitAnzeigeText(long double sekunden, bool stunden)
{
    return stunden ? RestzeitStundenText(sekunden) : RestzeitSekundenText(sekunden);
}

std::optional<std::string> TitelText(int format, const std::string &restzeit,
                                     long double restSekunden, long double kosten,
                                     Longint einheiten, TDateTime dauer)
{
    if (format < 0 || format > 5)
        return std::nullopt;
    const std::string r = FormatFloat("0.##", restSekunden) + " s";
    const std::string c = FormatFloat("0.00", kosten) + " DM";
    const std::string d = FormatDateTime("hh:mm:ss", dauer);
    const std::string u = FormatFloat("0", einheiten) + " Einh.";
    const std::string t = " - ";
    switch (format) {
    case 0:
        return restzeit + t + c + t + d;
    case 1:
        return r + t + u + t + c;
    case 2:
        return c + t + r + t + d;
    case 3:
        return c + t + d + t + u;
    case 4:
        return d + t + c + t + u;
    default:
        return u + t + c + t + d;
    }
}

std::string DauerText(TDateTime dauer, int zeitFormat)
{
    if (dauer < 0)
        dauer = 0;
    if (zeitFormat == 1) {
        int h = 0, m = 0, s = 0, ms = 0;
        DecodeTime(dauer, h, m, s, ms);
        return FormatFloat("0.00", CheckedAdd<Word>(CheckedMul<Word>(h, 60), m) + s / 60.0L);
    }
    return FormatDateTime("hhh:mm:ss", dauer);
}

std::array<std::string, 12> ProtokollEintragTexte(const Anrufdaten &a)
{
    return {a.ziel,
            a.kostenstelle,
            a.tarifname,
            FormatDateTime("dd.mm.yy", a.ende),
            FormatDateTime("hh:nn:ss", a.ende),
            DauerText(a.dauer, a.zeitFormat),
            FormatFloat("0.", a.restzeit),
            FormatFloat("0", a.einheiten),
            FormatFloat("0.00", a.einheitenKosten),
            FormatFloat("0.00", a.onlineZuschlag),
            FormatFloat("0.00", a.tOnlineZuschlag),
            FormatFloat("0.00", a.gesamt)};
}

} // namespace qb
