/*
 * Advances a call by one tick on a state the caller passes in, then forms the counter texts from
 * it. Counting renews elapsed time, band time and units, then surcharges and total, and closes the
 * CityPlus band through BandWechsel when its budget runs out. ZaehlstandLesen and
 * ZaehlstandSchreiben copy the shared call variables into such a state and back.
 */
#include "counter/state/zaehlschritt.h"

#include "counter/state/mainstate.h"
#include "platform/core/format.h"
#include "tariff/werkzeug_runden.h"

namespace qb {

const Real48 CityPlusPreis = 0.06L;

void Zaehlschritt(Zaehlstand &s, const Zaehleingabe &e, Zaehlanzeige &a)
{
    ZaehlstandFortschreiben(s, e, a);
    ZaehlTexteBilden(s, e, a);
}

void ZaehlstandFortschreiben(Zaehlstand &s, const Zaehleingabe &e, Zaehlanzeige &a)
{
    // Cleared first, so no text of the last tick survives when a checked step below throws.
    a = Zaehlanzeige();
    s.einheitenpreis = e.cityPlus ? CityPlusPreis : PreisJeEinheit;

    s.verbindungsdauer = e.jetztUtc - s.startzeit;
    a.dauer = FormatDateTime("hhh:mm:ss", s.verbindungsdauer);

    const long double laenge = e.einheitenlaenge;
    if (laenge > 0) {
        // Must run before sekundenImTarif is renewed, as it needs the previous tick's seconds: 30
        // s into a 90 s unit gives 90 - 1 - 30 = 59.
        s.restzeit = RestzeitBerechnen(s.sekundenImTarif, laenge);
        a.restzeit = RestzeitAnzeigeText(s.restzeit, e.restzeitStunden);
    }

    s.zeitImTarif = s.verbindungsdauer - s.tarifBeginn;
    s.sekundenImTarif = SekundenAusDauer(s.zeitImTarif);

    s.einheiten = EinheitenZahl(s.sekundenImTarif, laenge);

    if (e.onlineZuschlag && e.tarifart == 0) {
        // Every begun step of onlineTaktSekunden costs onlineTaktPfennig.
        const Word t = SekundenAusDauer(s.verbindungsdauer);
        // Floating-point division keeps the fraction of a begun step: 61 s at 60 s and 10 Pf are
        // about 0.1017 DM, rounded up to 0.20 DM.
        s.onlineZuschlag = AufEinheitenRunden(
            static_cast<long double>(t) / e.onlineTaktSekunden * e.onlineTaktPfennig / 100,
            e.onlineTaktPfennig / 100.0L);
    } else {
        s.onlineZuschlag = 0;
    }

    // 0137 and 0138: the connection itself costs a second unit.
    if (e.tarifart == 2)
        s.einheiten = CheckedAdd<Longint>(s.einheiten, 1);
    // T-Online is charged per minute of the whole call; its seconds only keep
    // the call within the 16-bit count.
    if (e.tarifart == 5)
        SekundenAusDauer(s.verbindungsdauer);

    // kostenVorher holds earlier bands without surcharges, which cover the whole call: 1.20 DM
    // before, 10 units at 0.12 DM and 0.10 DM surcharge make 2.50 DM.
    s.gesamtkosten = s.kostenVorher + s.einheitenpreis * s.einheiten + s.onlineZuschlag + s.tOnlineZuschlag;

    if (laenge > 0)
        a.balken = BalkenStand(s.sekundenImTarif, laenge, e.balkenMaximum);

    if (e.cityPlus) {
        const Integer rest = RangeCast<Integer>(static_cast<long long>(s.cityPlusBudget) - s.einheiten);
        a.budgetRest = rest;
        if (rest < 0) {
            // The budget is used up for the rest of the call: the CityPlus band
            // so far is booked at the CityPlus price without deducting it
            // again, and the normal City tariff applies from now on.
            s.cityPlusAktiv = false;
            s.cityPlusBudget = 0;
            // Must precede BandWechsel, which books whatever einheiten holds: with a budget of
            // 400, unit 401 makes rest -1 and 400 units are booked.
            s.einheiten = CheckedSub<Longint>(s.einheiten, 1); // the unit that no longer fits
            BandWechsel(s, CityPlusPreis);
        }
    }
}

void ZaehlTexteBilden(const Zaehlstand &s, const Zaehleingabe &e, Zaehlanzeige &a)
{
    a.einheiten = FormatFloat("0", CheckedAdd<Longint>(s.einheiten, s.einheitenVorher));
    // budgetRest only decides whether the bracket appears; its number comes from the state, which
    // may have moved on since the count.
    if (a.budgetRest && *a.budgetRest >= 0)
        a.einheiten += " (" + std::to_string(s.cityPlusBudget - s.einheiten) + ")";

    a.summe = FormatFloat("0.00", s.gesamtkosten) + " DM";
    const std::string restzeit =
        e.titelFormat == 0 ? RestzeitAnzeigeText(s.restzeit, e.restzeitStunden) : std::string();
    a.titel = TitelText(e.titelFormat, restzeit, s.restzeit, s.gesamtkosten, s.einheiten,
                        s.verbindungsdauer);

    a.warnung = amountReached(s.gesamtkosten, e.warnBetrag);
}

// Leaves einheiten and zeitImTarif as they are, so a second call before the next count would book
// the same units twice.
void BandWechsel(Zaehlstand &s, long double alterPreis)
{
    s.tarifBeginn = s.tarifBeginn + s.zeitImTarif;
    s.einheitenVorher = CheckedAdd<Longint>(s.einheitenVorher, s.einheiten);
    s.kostenVorher = s.kostenVorher + alterPreis * s.einheiten;
    s.tarifGewechselt = true;
}

// The sum only grows here and the count never recomputes it, so call this once for each minute
// begun.
void TOnlineMinute(Zaehlstand &s, long double proMinute)
{
    // Pf to DM.
    s.tOnlineZuschlag = s.tOnlineZuschlag + proMinute / 100;
}

Zaehlstand ZaehlstandLesen(Real48 restzeit)
{
    Zaehlstand s;
    s.startzeit = Startzeit;
    s.verbindungsdauer = Verbindungsdauer;
    s.tarifBeginn = TarifBeginn;
    s.zeitImTarif = ZeitImTarif;
    s.sekundenImTarif = SekundenImTarif;
    s.einheiten = Einheiten;
    s.einheitenVorher = EinheitenVorher;
    s.einheitenpreis = Einheitenpreis;
    s.kostenVorher = KostenVorher;
    s.onlineZuschlag = OnlineZuschlag;
    s.tOnlineZuschlag = TOnlineZuschlag;
    s.gesamtkosten = Gesamtkosten;
    s.tarifGewechselt = TarifGewechselt;
    s.restzeit = restzeit;
    s.cityPlusBudget = CityPlusBudget;
    s.cityPlusAktiv = CityPlusAktiv;
    return s;
}

// restzeit is not written back, so a caller takes it from s. A new shared call variable needs a
// line both here and in ZaehlstandLesen.
void ZaehlstandSchreiben(const Zaehlstand &s)
{
    Startzeit = s.startzeit;
    Verbindungsdauer = s.verbindungsdauer;
    TarifBeginn = s.tarifBeginn;
    ZeitImTarif = s.zeitImTarif;
    SekundenImTarif = s.sekundenImTarif;
    Einheiten = s.einheiten;
    EinheitenVorher = s.einheitenVorher;
    Einheitenpreis = s.einheitenpreis;
    KostenVorher = s.kostenVorher;
    OnlineZuschlag = s.onlineZuschlag;
    TOnlineZuschlag = s.tOnlineZuschlag;
    Gesamtkosten = s.gesamtkosten;
    TarifGewechselt = s.tarifGewechselt;
    CityPlusBudget = s.cityPlusBudget;
    CityPlusAktiv = s.cityPlusAktiv;
}

} // namespace qb
