#include "calllog/calloghost.h"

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

} // namespace qb
