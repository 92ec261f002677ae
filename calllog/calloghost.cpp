/*
 * Holds the one pointer through which the call log reaches its main window; each query tests it
 * first, so without a host callers get nullptr or false and hostStayOnTopAgain does nothing.
 */
#include "calllog/calloghost.h"

#include "platform/ui/form.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

namespace {
CallLogHost *g_host = nullptr;
}

CallLogHost *callLogHost()
{
    return g_host;
}

void setCallLogHost(CallLogHost *host)
{
    g_host = host;
}

TForm3D *hostWindow()
{
    return g_host ? g_host->mainWindow() : nullptr;
}

bool hostStayOnTop()
{
    return g_host && g_host->stayOnTop();
}

bool hostSignalTones()
{
    return g_host && g_host->signalTones();
}

void hostStayOnTopAgain()
{
    if (TForm3D *main = hostWindow())
        FensterImVordergrund(main, hostStayOnTop());
}

} // namespace qb
