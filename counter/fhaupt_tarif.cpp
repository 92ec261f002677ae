// The main window: the tariff in force now, the clock and date line, and the
// City special tariffs CityWeekend and CityPlus.
#include "counter/fhaupt.h"

#include <string>
#include "counter/state/tarifregeln.h"
#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/gauge.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/tabset.h"
#include "tariff/ostern.h"
#include "tariff/tarifdat.h"
#include "tariff/tariffrules.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

// The RestzeitZeigen of the lookup that is running, for the City rules
// (ZoneBenennen is called only from inside a lookup).
bool restzeitZeigen = false;

// The selected item's text without "&"; no selection is a range error.
QString auswahl(const TRadioGroup *rg)
{
    const QStringList items = rg->items();
    const long long i = CheckRange(rg->itemIndex(), 0, items.size() - 1);
    return AmpersandEntfernen(items.at(static_cast<int>(i)));
}

} // namespace

void TFMain::DatumZeitAnzeigen()
{
    const TDateTime jetzt = Now();
    LTime->setCaption(q(FormatDateTime("tt", jetzt)));
    std::string text = FormatDateTime("dddddd", jetzt);
    TagesTypHeute = RangeCast<std::uint8_t>(TagesTyp(jetzt, text));
    LDatum->setCaption(q(text));
    applyFont(LDatum, (TagesTypHeute == 1 || TagesTypHeute == 2) ? DatumSchriftSonntag
                                                                 : DatumSchriftWerktag);
}

void TFMain::TarifBestimmen(bool TarifwechselPruefen, bool RestzeitZeigen)
{
    DatumZeitAnzeigen();
    // A lookup set off from inside a lookup (a box the City rules changed)
    // does nothing.
    if (TarifSperre)
        return;
    TarifSperre = true;
    // Released however the lookup ends, so that one failed lookup does not
    // stop all later ones.
    struct Freigabe {
        bool alt;
        ~Freigabe()
        {
            TarifSperre = false;
            restzeitZeigen = alt;
        }
    } freigabe{restzeitZeigen};
    restzeitZeigen = RestzeitZeigen;

    const TDateTime heute = Date();
    const int stunde = AktuelleStunde;
    const long double alteLaenge = Einheitenlaenge;
    const Real48 alterPreis = Einheitenpreis;
    bool normal = true;
    CityPlusAktiv = CBCityPlus->checked();

    switch (Tarifart) {
    case 0: {
        normal = ZoneBenennen(Bereichsname);
        if (normal) {
            const int zone = RGZoneNational->itemIndex();
            const int spalte = NationalSpalte(heute, stunde, TagesTypHeute, true);
            Einheitenlaenge = TarifNational[stunde][zone][spalte];
            LTarifbezeichnung->setCaption(q(TarifzeitNational(stunde, spalte, zone)));
        }
        break;
    }
    case 1: {
        const int netz = MobilfunkSpalte(RGZoneMobil->itemIndex());
        Einheitenlaenge = TarifMobilfunk[stunde][netz][TagesTypHeute];
        LTarifbezeichnung->setCaption(q(TarifzeitMobil(stunde, TagesTypHeute)));
        Bereichsname = auswahl(RGZoneMobil);
        break;
    }
    case 2:
        Einheitenlaenge = 20;
        LTarifbezeichnung->setCaption(q(TarifzeitJederzeit(stunde)));
        Bereichsname = auswahl(RGZone0137);
        break;
    case 3:
        Einheitenlaenge = Takt0180[RGZone0180->itemIndex()];
        LTarifbezeichnung->setCaption(q(TarifzeitJederzeit(stunde)));
        Bereichsname = auswahl(RGZone0180);
        break;
    case 4:
        Einheitenlaenge = Takt0190[RGZone0190->itemIndex()];
        LTarifbezeichnung->setCaption(q(TarifzeitJederzeit(stunde)));
        Bereichsname = auswahl(RGZone0190);
        break;
    case 5: {
        TOnlineZuschlagBasis = TOnlineNebenzeit(TagesTypHeute, stunde) ? TOnlineZuschlagRest
                                                                        : TOnlineZuschlagTag;
        long double proMinute = TOnlineZuschlagBasis;
        if (KBtxPlus->checked())
            proMinute += BtxPlusZuschlag;
        else if (KInternet->checked())
            proMinute += InternetZuschlag;
        TOnlineZuschlagProMinute = proMinute;
        LZuschlag->setCaption(q(FormatFloat("0", TOnlineZuschlagProMinute)) + u(" Pf/ Min."));
        normal = ZoneBenennen(Bereichsname);
        if (normal) {
            // T-Online is a City call; the December column is the national rule only.
            const int spalte = NationalSpalte(heute, stunde, TagesTypHeute, false);
            Einheitenlaenge = TarifNational[stunde][0][spalte];
            LTarifbezeichnung->setCaption(q(TarifzeitNational(stunde, spalte, 0)));
        }
        Bereichsname = u("T-Online");
        break;
    }
    case 6: {
        const int tag = EuropaTag(heute, TagesTypHeute);
        TagesTypHeute = static_cast<std::uint8_t>(tag);
        const int zone = RGZoneEuro->itemIndex();
        Einheitenlaenge = TarifEuro[stunde][zone][tag];
        LTarifbezeichnung->setCaption(q(TarifzeitEuro(stunde, zone, tag)));
        // "bis 20 Uhr": the standard tariff of the day hours lasts until 20 h.
        if (KBis20Uhr->checked() && Bis20UhrGilt(tag, stunde, zone)) {
            Einheitenlaenge = Bis20UhrTakt(zone);
            LTarifbezeichnung->setCaption(u("Standardtarif - 20 Uhr"));
        }
        Bereichsname = auswahl(RGZoneEuro);
        break;
    }
    case 7: {
        const int tag = WeltTag(heute);
        TagesTypHeute = static_cast<std::uint8_t>(tag);
        const int zone = RGZoneWelt->itemIndex();
        Einheitenlaenge = TarifWelt[stunde][zone][tag];
        LTarifbezeichnung->setCaption(q(TarifzeitWelt(stunde, zone, tag)));
        Bereichsname = auswahl(RGZoneWelt);
        break;
    }
    case 8:
        if (MeinTarifNr >= 1 && MeinTarifNr <= 4) {
            Einheitenlaenge = PersTarifTakt[MeinTarifNr];
            Tarifname = AmpersandEntfernen(PersTarifName[MeinTarifNr]);
            LTarifbezeichnung->setCaption(Tarifname);
            Bereichsname = u("Persönlicher Tarif");
        }
        break;
    case 9:
        Einheitenlaenge = 3.75L;
        Tarifname = u("Komfortauskunft");
        LTarifbezeichnung->setCaption(Tarifname);
        Bereichsname = u("Telekomdienst");
        break;
    default:
        break;
    }

    // A change the user made is never a band change: the running band is
    // simply priced with the new unit length from the next tick on.
    if (TarifwechselPruefen && zaehltGerade() && Einheitenlaenge.value() != alteLaenge)
        Tarifwechsel(alterPreis);

    if (normal) {
        if (Einheitenlaenge == 0) {
            LEinheitenlaenge->setCaption(u("unbegrenzt"));
            PRestzeit->setCaption(u("unbegrenzt"));
            PInfo->setCaption(Bereichsname + u(" - ") + LTarifbezeichnung->caption() + u(" - ") +
                              u("unbegrenzt"));
        } else {
            const QString s = q(FormatFloat("0.##", Einheitenlaenge)) + u(" Sek");
            PInfo->setCaption(Bereichsname + u(" - ") + LTarifbezeichnung->caption() + u(" - ") + s +
                              u("."));
            OnlineHinweisAnhaengen();
            LEinheitenlaenge->setCaption(s + u("unden = ") +
                                         q(FormatFloat("0.##", Einheitenlaenge / 60)) +
                                         u(" Minuten"));
            if (RestzeitZeigen && !zaehltGerade())
                PRestzeit->setCaption(RestzeitText(Einheitenlaenge));
        }
    }

    // Hundredths of a second.
    Gauge1->setMaxValue(Round(Einheitenlaenge * 100));
}

bool TFMain::ZoneBenennen(QString &Name)
{
    bool ergebnis = true;
    switch (RGZoneNational->itemIndex()) {
    case 0:
        Name = u("City");
        break;
    case 1:
        Name = u("Region 50");
        break;
    case 2:
        Name = u("Region 200");
        break;
    case 3:
        Name = u("Fern");
        break;
    default:
        break;
    }

    CitySpezialtarifePruefen();

    // The T-Online tab: asked by the family, as the tab set takes its new tab
    // only after the lookup of its change handler.
    const bool tOnline = Tarifart == 5;
    // A T-Online call is a City call whatever zone the national page shows.
    const bool city = RGZoneNational->itemIndex() == 0 || tOnline;
    if (!visibleFlag(PAbdeckungCityWeekend) && city) {
        LTarifbezeichnung->setCaption(u("CityWeekend: 5-21 Uhr"));
        Name = tOnline ? u("T-Online - CityWeekend") : u("CityWeekend");
        Einheitenlaenge = 240;
        PInfo->setCaption(Name + u(": 5-21 Uhr - 240 Sek."));
        LEinheitenlaenge->setCaption(u("240 Sekunden = 4 Minuten"));
        OnlineHinweisAnhaengen();
        if (restzeitZeigen)
            PRestzeit->setCaption(RestzeitText(240));
        ergebnis = false;
    }
    // After CityWeekend, so that CityPlus wins where both would apply.
    if (visibleFlag(CBCityPlus) && CBCityPlus->checked()) {
        LTarifbezeichnung->setCaption(u("CityPlus: 5-21 Uhr"));
        Name = tOnline ? u("T-Online - CityPlus") : u("CityPlus");
        Einheitenlaenge = 90;
        PInfo->setCaption(Name + u(": 5-21 Uhr - 90 Sek. zu 6 Pf"));
        LEinheitenlaenge->setCaption(u("90 Sekunden = 1,5 Minuten"));
        OnlineHinweisAnhaengen();
        if (restzeitZeigen)
            PRestzeit->setCaption(RestzeitText(90));
        ergebnis = false;
    }
    return ergebnis;
}

void TFMain::CitySpezialtarifePruefen()
{
    const CityRegel r = CitySpezialtarife(TagesTypHeute, AktuelleStunde, CityWeekendNutzung);
    if (r.plusZuerst) {
        CityPlusSichtbar(r.plusSichtbar);
        CityWeekendAktiv(r.weekendAktiv);
    } else {
        CityWeekendAktiv(r.weekendAktiv);
        CityPlusSichtbar(r.plusSichtbar);
    }
}

void TFMain::CityWeekendAktiv(bool Aktiv)
{
    // The cover hides the CityWeekend panel while CityWeekend is not active.
    if (visibleFlag(PAbdeckungCityWeekend) == Aktiv)
        PAbdeckungCityWeekend->setVisible(!Aktiv);
}

void TFMain::CityPlusSichtbar(bool Sichtbar)
{
    if (visibleFlag(CBCityPlus) != Sichtbar) {
        const bool zeigen = CityPlusBudget > 0 && Sichtbar;
        CBCityPlus->setVisible(zeigen);
        CBCityPlusTOnline->setVisible(zeigen);
    }
    CityPlusBudgetAnzeigen();
    PopUpCityPlus->setEnabled(visibleFlag(CBCityPlus));
    if (!visibleFlag(CBCityPlus))
        CBCityPlus->setChecked(false);
}

void TFMain::CityPlusBudgetAnzeigen()
{
    PPCityPlus->setCaption(u("CityPlus=") + QString::number(CityPlusBudget));
}

void TFMain::OnlineHinweisAnhaengen()
{
    if (Tarifart == 0 && CBOnlineZuschlag->checked())
        PInfo->setCaption(PInfo->caption() + u(" + Online"));
}

} // namespace qb
