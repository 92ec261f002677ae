/*
 * Tests a window's rectangle against the screens until one overlaps it.
 */
#include "platform/ui/onscreen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace qb {

bool IsOnSomeScreen(int left, int top, int width, int height)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return true;
    // Sizes of zero or less count as 1 pixel, because an empty QRect intersects nothing.
    const QRect window(left, top, width > 0 ? width : 1, height > 0 ? height : 1);
    for (const QScreen *s : screens)
        if (s->geometry().intersects(window))
            return true;
    return false;
}

} // namespace qb
