// The main window's openers of the information windows. Each window is shown
// modally over the main window and frees itself when closed; afterwards the
// main window takes its own stay-on-top setting again, as it does after a
// message box.
#include "calculators/dreier.h"
#include "calculators/euro.h"
#include "calculators/funknetz.h"
#include "calculators/infocity.h"
#include "calculators/isdn.h"
#include "calculators/weitleit.h"
#include "calculators/welt.h"
#include "counter/fhaupt.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/radiogroup.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

namespace {

void vordergrundZurueck(TFMain &main)
{
    FensterImVordergrund(&main, main.MImVordergrund->checked());
}

template <class Window>
void zeigen(TFMain &main)
{
    (new Window(&main))->ShowModal();
    vordergrundZurueck(main);
}

} // namespace

void TFMain::MFunkrufNetzeClick(QObject *) { zeigen<TFFunknetze>(*this); }

void TFMain::Anrufweiterschaltung1Click(QObject *) { zeigen<TFWeiterLeitung>(*this); }

void TFMain::MISDNClick(QObject *) { zeigen<TFISDN>(*this); }

void TFMain::MDreierkonferenzClick(QObject *) { zeigen<TFDreier>(*this); }

void TFMain::MCityPlusundCityWeekendClick(QObject *) { zeigen<TFInfoCity>(*this); }

void TFMain::ButtonInfoEuroClick(QObject *)
{
    EuroInformationZeigen(*this, RGZoneEuro->itemIndex());
    vordergrundZurueck(*this);
}

void TFMain::ButtonInfoWeltClick(QObject *)
{
    WeltInformationZeigen(*this, RGZoneWelt->itemIndex());
    vordergrundZurueck(*this);
}

} // namespace qb
