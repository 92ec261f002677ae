#pragma once
// The Europe zone window: the countries and cities of the Europe zones and
// the exceptions for the border areas.
#include "calculators/zonewindow.h"

namespace qb {

class TFEuroInformation : public ZoneWindow {
    Q_OBJECT
public:
    explicit TFEuroInformation(QWidget *parent = nullptr);
    ~TFEuroInformation() override;

    // Pages 0 Euro 1, 1 Euro 2, 2 Euro City (the zone indexes), 3 Vis-à-vis.
    TTabbedNotebook *TEuro = nullptr;
};

// The window while it exists.
extern TFEuroInformation *FEuroInformation;

// Opens the window modally over `over` (the main window or the Europe
// calculator) on the page of the Europe zone, as zoneWindowShow says.
void EuroInformationZeigen(TForm3D &over, int zone);

} // namespace qb
