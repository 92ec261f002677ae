#pragma once
// The world zone window: the countries of the four world zones.
#include "calculators/zonewindow.h"

namespace qb {

class TFWeltInformation : public ZoneWindow {
    Q_OBJECT
public:
    explicit TFWeltInformation(QWidget *parent = nullptr);
    ~TFWeltInformation() override;

    // Page = world zone index 0 to 3.
    TTabbedNotebook *TWelt = nullptr;
};

// The window while it exists.
extern TFWeltInformation *FWeltInformation;

// Opens the window modally over `over` (the main window or the world
// calculator) on the page of the world zone, as zoneWindowShow says.
void WeltInformationZeigen(TForm3D &over, int zone);

} // namespace qb
