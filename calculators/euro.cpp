/*
 * Supplies the texts of the Europe zone window and opens it on a given zone. The page table goes
 * whole to the ZoneWindow base class, which provides the notebook; the derived class only keeps
 * the pointers to the window and its notebook. EuroInformationZeigen creates the window and leaves
 * the showing to zoneWindowShow.
 */
#include "calculators/euro.h"

namespace qb {

TFEuroInformation *FEuroInformation = nullptr;

namespace {

// The first three pages are chosen by zone index, so a page inserted before or among them would
// make a zone open the wrong text; new ones belong behind them. In the bodies \r ends a line and
// \t sets a number or unit length apart from its name.
constexpr ZoneWindow::Page seiten[] = {
    {"Euro 1", "Euro 1 umfaßt die Länder",
     "Andorra\rBelgien\rDänemark\rFäröer\rFinnland\rFrankreich\rGroßbritannien\rInsel Man\rIrland\r"
     "Island\rKanalinseln\rLiechtenstein\rLuxemburg\rMonaco\rNiederlande\rNordirland\rNorwegen\r"
     "Österreich\rPolen\rSchweden\rSchweiz\rSlowakei\rTschechische Republik\r\r"
     "Bei Verbindungen nach Griechenland, Italien, Portugal, San Marino, Spanien und in die "
     "Vatikanstadt gilt montags bis freitags von 8 bis 20 Uhr der Standardtarif."},
    {"Euro 2", "Euro 2 umfaßt die Länder",
     "Ägypten\rAlbanien\rAlgerien\rBosnien-Herzegowina\rBulgarien\rEstland\rGibraltar\rIsrael\r"
     "Jordanien\rJugoslawien\rKroatien\rLettland\rLibanon\rLibysch-Arabische Dschamahirija\rLitauen\r"
     "Malta\rMarokko\rMazedonien\rMoldau (Republik)\rRumänien\r"
     "Russische Föderation (Orte westlich des 40. geographischen Längengrades)\rSlowenien\r"
     "Syrien (Arabische Rep.)\rTürkei\rTunesien\rUkraine\rUngarn\rWeißrußland\rZypern"},
    {"Euro City", "Euro City umfaßt die Städte",
     "Amsterdam\t003120\rBrüssel\t00322\rLondon\t0044171 und 0044181\rLuxemburg\t00352\r"
     "Mailand\t00392\rParis\t00331\rWien\t00431\rZürich\t00411\r\r"
     "Für Verbindungen nach Mailand gilt von 8 bis 20 Uhr der Standardtarif."},
    {"Vis-à-vis", "Ausnahmen gelten für folgende Länder",
     "Vis-à-vis 1: Grenzbereiche zu Belgien, Dänemark, Frankreich, Luxemburg, den Niederlanden, "
     "Österreich und der Tschechischen Republik\r"
     "Vormittagstarif\t26 Sek.\rNachmittagstarif\t30 Sek.\rFreizeittarif\t45 Sek.\r"
     "Mondscheintarif\t60 Sek.\rNachttarif\t60 Sek.\r\r"
     "Vis-à-vis 2: dieselben Länder\r"
     "rund um die Uhr\t16,7 Sek.\r\r"
     "Vis-à-vis 3: Liechtenstein und Schweiz\r"
     "rund um die Uhr\t10,0 Sek.\r\r"
     "Die Zollanschlußgebiete gehören zu deutschen Ortsnetzen; für sie gelten die nationalen "
     "Zonentarife nach der Entfernung:\r"
     "Kleinwalsertal (08329) zum Ortsnetz Sonthofen\r"
     "Jungholz in Tirol (08365) zum Ortsnetz Wertach\r\r"
     "Inmarsat (00871 bis 00874)\r"
     "rund um die Uhr\t0,7 Sek."},
};

} // namespace

TFEuroInformation::TFEuroInformation(QWidget *parent)
    : ZoneWindow(parent, "FEuroInformation", QString::fromUtf8("Tarifbereiche für Europa"), 260, "TEuro",
                 seiten)
{
    FEuroInformation = this;
    // The base constructor has finished by now, so its notebook can be fetched. TEuro is just a
    // second pointer to it.
    TEuro = notebook();
}

TFEuroInformation::~TFEuroInformation()
{
    // Without this the global would still point to the destroyed window.
    FEuroInformation = nullptr;
}

void EuroInformationZeigen(TForm3D &over, int zone)
{
    zoneWindowShow(new TFEuroInformation(&over), over, zone);
}

} // namespace qb
