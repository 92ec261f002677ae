// The main window's openers of the intro, information and prize-draw windows.
#include "counter/fhaupt.h"
#include "counter/gewinn.h"
#include "counter/info.h"
#include "counter/splash.h"
#include "platform/ui/menuitem.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

void TFMain::SpeedInfoClick(QObject *) { InfoZeigen(); }

// The intro leaves the main window's stay-on-top state as it is.
void TFMain::ILumoDblClick(QObject *) { SplashZeigen(); }

void TFMain::MGewinnspielClick(QObject *)
{
    GewinnZeigen(this);
    FensterImVordergrund(this, MImVordergrund->checked());
}

} // namespace qb
