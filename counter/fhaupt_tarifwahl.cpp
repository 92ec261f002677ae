// The tariff choice: the radio groups and boxes of the tariff pages and the
// tariff popup, which reaches every family and zone in one step, also while
// the tariff panel is hidden.
#include <QMenu>
#include "counter/fhaupt.h"
#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/tabset.h"
#include "tariff/tariffrules.h"

namespace qb {

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

} // namespace

void TFMain::tarifwahlVerbinden()
{
    for (TRadioGroup *rg : {RGZoneNational, RGZoneMobil, RGZone0137, RGZone0180, RGZone0190, RGZoneWelt})
        rg->OnClick = [this](QObject *Sender) { RGZoneNationalClick(Sender); };
    RGZoneEuro->OnClick = [this](QObject *Sender) { RGZoneEuroClick(Sender); };
    KBtxPlus->OnClick = [this](QObject *Sender) { KBtxPlusClick(Sender); };
    KInternet->OnClick = [this](QObject *Sender) { KInternetClick(Sender); };
    KBis20Uhr->OnClick = [this](QObject *Sender) { KBis20UhrClick(Sender); };

    connect(PopupMenuTarifWahl, &QMenu::aboutToShow, this,
            [this] { guarded([this] { PopupMenuTarifWahlPopup(PopupMenuTarifWahl); }); });

    auto bind = [this](TMenuItem *item, void (TFMain::*handler)(QObject *)) {
        item->OnClick = [this, handler](QObject *Sender) { (this->*handler)(Sender); };
    };
    bind(MCity, &TFMain::MCityClick);
    bind(MRegion50, &TFMain::MRegion50Click);
    bind(MRegion200, &TFMain::MRegion200Click);
    bind(MFern, &TFMain::MFernClick);
    bind(PopUpCityPlus, &TFMain::PopUpCityPlusClick);
    bind(MOnlineZuschlag, &TFMain::MOnlineZuschlagClick);
    bind(MTOnline2, &TFMain::MTOnline2Click);
    bind(UMeinTarif1, &TFMain::UMeinTarif1Click);
    bind(UMeinTarif2, &TFMain::UMeinTarif2Click);
    bind(UMeinTarif3, &TFMain::UMeinTarif3Click);
    bind(UMeinTarif4, &TFMain::UMeinTarif4Click);
    bind(D1, &TFMain::D1Click);
    bind(D2, &TFMain::D2Click);
    bind(EPlus1, &TFMain::EPlus1Click);
    bind(CNetz1, &TFMain::CNetz1Click);
    bind(MKomfortauskunft1, &TFMain::MKomfortauskunft1Click);
    bind(N01371, &TFMain::N01371Click);
    bind(N01381, &TFMain::N01381Click);
    bind(N01802, &TFMain::N01802Click);
    bind(N018031, &TFMain::N018031Click);
    bind(N018051, &TFMain::N018051Click);
    // Nine items, four handlers: each handler reads the digit off its sender.
    for (int i : {0, 1, 2, 4})
        bind(N0190[i], &TFMain::N01901Click);
    for (int i : {3, 5})
        bind(N0190[i], &TFMain::N01904Click);
    for (int i : {6, 8})
        bind(N0190[i], &TFMain::N01907Click);
    bind(N0190[7], &TFMain::N01908Click);
    bind(Euro11, &TFMain::Euro11Click);
    bind(Euro21, &TFMain::Euro21Click);
    bind(MEuroCity1, &TFMain::MEuroCity1Click);
    bind(Welt11, &TFMain::Welt11Click);
    bind(Welt21, &TFMain::Welt21Click);
    bind(Welt31, &TFMain::Welt31Click);
    bind(Welt41, &TFMain::Welt41Click);
}

// --- radio groups and boxes of the tariff pages -------------------------------------

// A running call never becomes a T-Online call: the tab rule refuses the tab
// during a call, and a choice that would take the family from the T-Online
// tab kept by a personal tariff or the directory enquiry is refused alike
// (the tab rule's message; the lookup runs). True when refused.
bool TFMain::tOnlineVerweigern()
{
    if (!zaehltGerade() || Tarifart == 5 || TabSet->tabIndex() != 5)
        return false;
    bool erlaubt = true;
    TabSetChange(TabSet, 5, erlaubt);
    return true;
}

void TFMain::RGZoneNationalClick(QObject *)
{
    // From the T-Online tab a running call keeps its family (see above).
    if (!(zaehltGerade() && Tarifart != 5 && TabSet->tabIndex() == 5))
        Tarifart = RangeCast<std::uint8_t>(TabSet->tabIndex());
    // Whichever group was clicked, the national group decides.
    if (RGZoneNational->itemIndex() != 0) {
        // CityWeekend stays switched on but is not active outside City.
        if (CityWeekendNutzung && !visibleFlag(PAbdeckungCityWeekend))
            PAbdeckungCityWeekend->setVisible(true);
        if (CBCityPlus->checked())
            CBCityPlus->setChecked(false);
        TarifBestimmen(false, true);
    } else {
        // City keeps the remaining-time panel as it is.
        TarifBestimmen(false, false);
    }
}

void TFMain::RGZoneEuroClick(QObject *)
{
    KBis20Uhr->setEnabled(Bis20UhrZone(RGZoneEuro->itemIndex()));
    Tarifart = RangeCast<std::uint8_t>(TabSet->tabIndex());
    TarifBestimmen(false, true);
}

void TFMain::KBis20UhrClick(QObject *)
{
    TarifBestimmen(false, true);
}

void TFMain::KBtxPlusClick(QObject *)
{
    if (KBtxPlus->checked())
        KInternet->setChecked(false);
    TarifBestimmen(false, true);
}

void TFMain::KInternetClick(QObject *)
{
    if (KInternet->checked())
        KBtxPlus->setChecked(false);
    TarifBestimmen(false, true);
}

// --- the popup -------------------------------------------------------------------------

void TFMain::PopupMenuTarifWahlPopup(QObject *)
{
    TMenuItem *const items[] = {nullptr, UMeinTarif1, UMeinTarif2, UMeinTarif3, UMeinTarif4};
    for (int n = 1; n <= 4; ++n)
        items[n]->setCaption(PersTarifName[n] + u(" -> ") + q(FormatFloat("0.00", PersTarifTakt[n])) +
                             u(" Sek."));
}

void TFMain::familieWaehlen(int tab, TRadioGroup *gruppe, int eintrag)
{
    if (tab == 5 && tOnlineVerweigern())
        return;
    TabSet->setTabIndex(tab);
    // A refused tab (T-Online during a call) changes nothing: the family and
    // the zones stay as they were, also for a running personal-tariff or
    // directory-enquiry call.
    if (TabSet->tabIndex() == tab) {
        Tarifart = RangeCast<std::uint8_t>(tab);
        if (gruppe)
            gruppe->setItemIndex(eintrag);
    }
    TarifBestimmen(false, true);
}

void TFMain::nationalWaehlen(int zone)
{
    RGZoneNational->setItemIndex(zone);
    TabSet->setTabIndex(0);
    // Also back from a personal tariff or the directory enquiry whose tab was 0.
    Tarifart = 0;
}

void TFMain::MCityClick(QObject *)
{
    nationalWaehlen(0);
    CBCityPlus->setChecked(false);
    TarifBestimmen(false, true);
}

void TFMain::MRegion50Click(QObject *)
{
    nationalWaehlen(1);
    TarifBestimmen(false, true);
}

void TFMain::MRegion200Click(QObject *)
{
    nationalWaehlen(2);
    TarifBestimmen(false, true);
}

void TFMain::MFernClick(QObject *)
{
    nationalWaehlen(3);
    TarifBestimmen(false, true);
}

void TFMain::PopUpCityPlusClick(QObject *)
{
    if (tOnlineVerweigern())
        return;
    RGZoneNational->setItemIndex(0);
    Tarifart = RangeCast<std::uint8_t>(TabSet->tabIndex());
    // The click rules run once more even when the box was checked already.
    if (TabSet->tabIndex() == 5) {
        CBCityPlusTOnline->setChecked(true);
        CBCityPlusTOnlineClick(CBCityPlusTOnline);
    } else {
        TabSet->setTabIndex(0);
        CBCityPlus->setChecked(true);
        CBCityPlusClick(CBCityPlus);
    }
    TarifBestimmen(false, true);
}

void TFMain::MOnlineZuschlagClick(QObject *)
{
    MOnlineZuschlag->setChecked(!MOnlineZuschlag->checked());
    // The box's own rule sets the surcharge (and the mark again).
    CBOnlineZuschlag->setChecked(MOnlineZuschlag->checked());
}

void TFMain::MTOnline2Click(QObject *) { familieWaehlen(5, nullptr, 0); }

void TFMain::meinTarifWaehlen(int n)
{
    CBCityPlus->setChecked(false);
    MOnlineZuschlag->setEnabled(false);
    Tarifart = 8;
    MeinTarifNr = RangeCast<std::uint8_t>(n);
    // The family has no tab: the tariff panel goes out of sight.
    TarifbereicheEinfahren();
    TarifBestimmen(false, true);
}

void TFMain::UMeinTarif1Click(QObject *) { meinTarifWaehlen(1); }
void TFMain::UMeinTarif2Click(QObject *) { meinTarifWaehlen(2); }
void TFMain::UMeinTarif3Click(QObject *) { meinTarifWaehlen(3); }
void TFMain::UMeinTarif4Click(QObject *) { meinTarifWaehlen(4); }

void TFMain::D1Click(QObject *) { familieWaehlen(1, RGZoneMobil, 0); }
void TFMain::D2Click(QObject *) { familieWaehlen(1, RGZoneMobil, 1); }
void TFMain::EPlus1Click(QObject *) { familieWaehlen(1, RGZoneMobil, 2); }
void TFMain::CNetz1Click(QObject *) { familieWaehlen(1, RGZoneMobil, 3); }

void TFMain::MKomfortauskunft1Click(QObject *)
{
    CBCityPlus->setChecked(false);
    MOnlineZuschlag->setEnabled(false);
    Tarifart = 9;
    TarifBestimmen(false, true);
    TarifbereicheEinfahren();
}

void TFMain::N01371Click(QObject *) { familieWaehlen(2, RGZone0137, 0); }
void TFMain::N01381Click(QObject *) { familieWaehlen(2, RGZone0137, 1); }
void TFMain::N01802Click(QObject *) { familieWaehlen(3, RGZone0180, 0); }
void TFMain::N018031Click(QObject *) { familieWaehlen(3, RGZone0180, 1); }
void TFMain::N018051Click(QObject *) { familieWaehlen(3, RGZone0180, 2); }

namespace {

// The radio item of a 0190 popup item: its fifth digit - 1. Called by
// another sender, a handler takes the first digit it serves.
int eintrag0190(const std::array<TMenuItem *, 9> &items, QObject *Sender, int standard)
{
    for (int i = 0; i < 9; ++i)
        if (items[static_cast<std::size_t>(i)] == Sender)
            return i;
    return standard;
}

} // namespace

void TFMain::N01901Click(QObject *Sender) { familieWaehlen(4, RGZone0190, eintrag0190(N0190, Sender, 0)); }
void TFMain::N01904Click(QObject *Sender) { familieWaehlen(4, RGZone0190, eintrag0190(N0190, Sender, 3)); }
void TFMain::N01907Click(QObject *Sender) { familieWaehlen(4, RGZone0190, eintrag0190(N0190, Sender, 6)); }
void TFMain::N01908Click(QObject *Sender) { familieWaehlen(4, RGZone0190, eintrag0190(N0190, Sender, 7)); }

void TFMain::Euro11Click(QObject *) { familieWaehlen(6, RGZoneEuro, 0); }
void TFMain::Euro21Click(QObject *) { familieWaehlen(6, RGZoneEuro, 1); }
void TFMain::MEuroCity1Click(QObject *) { familieWaehlen(6, RGZoneEuro, 2); }

void TFMain::Welt11Click(QObject *) { familieWaehlen(7, RGZoneWelt, 0); }
void TFMain::Welt21Click(QObject *) { familieWaehlen(7, RGZoneWelt, 1); }
void TFMain::Welt31Click(QObject *) { familieWaehlen(7, RGZoneWelt, 2); }
void TFMain::Welt41Click(QObject *) { familieWaehlen(7, RGZoneWelt, 3); }

} // namespace qb
