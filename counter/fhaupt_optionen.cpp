// The main window's opener of the options window.
#include "counter/fhaupt.h"
#include "counter/optionen.h"
#include "platform/ui/menuitem.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

// However the window was closed, the main window takes its stay-on-top
// setting again and looks the tariff up, so that applied unit lengths and
// surcharges show at once.
void TFMain::Optionen1Click(QObject *)
{
    OptionenZeigen(this);
    FensterImVordergrund(this, MImVordergrund->checked());
    TarifBestimmen(false, true);
}

} // namespace qb
