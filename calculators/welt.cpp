/*
 * Supplies the texts of the world zone window and opens it; ZoneWindow builds the pages from the
 * table.
 */
#include "calculators/welt.h"

namespace qb {

TFWeltInformation *FWeltInformation = nullptr;

namespace {

// The position in the table is the zone index passed to WeltInformationZeigen, so the order
// matters. Each "\r" starts a new list entry.
constexpr ZoneWindow::Page seiten[] = {
    {"Welt 1", "Welt 1 umfaßt die Länder", "USA und Kanada"},
    {"Welt 2", "Welt 2 umfaßt die Länder",
     "Australien\rHongkong\rJapan\rKorea (Republik)\rNeuseeland\rSingapur"},
    {"Welt 3", "Welt 3 umfaßt die Länder",
     "Argentinien\rBrasilien\rChile\rChina (Taiwan)\rDominikanische Republik\r"
     "Iran (Islamische Republik)\rKasachstan\rKolumbien\rNiederländische Antillen\rPhilippinen\r"
     "Saudi-Arabien\rSüdafrika\rVereinigte Arabische Emirate"},
    {"Welt 4", "Welt 4 umfaßt", "alle übrigen Auslandsverbindungen"},
};

} // namespace

TFWeltInformation::TFWeltInformation(QWidget *parent)
    : ZoneWindow(parent, "FWeltInformation", QString::fromUtf8("Tarifbereiche für die Welt"), 255,
                 "TWelt", seiten)
{
    FWeltInformation = this;
    TWelt = notebook();
}

TFWeltInformation::~TFWeltInformation()
{
    FWeltInformation = nullptr;
}

void WeltInformationZeigen(TForm3D &over, int zone)
{
    // Not deleted here: closing the window frees it.
    zoneWindowShow(new TFWeltInformation(&over), over, zone);
}

} // namespace qb
