/*
 * Translates a form's border style and border icons into Motif hint bits and writes them as a
 * property of the native X11 window. motifHintsFor() only computes, while applyMotifHints() needs
 * a window whose native handle already exists and otherwise returns without effect.
 */
#include "platform/ui/wmhints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstring>
#ifdef QUORBIS_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace qb {

MotifWmHints motifHintsFor(TFormBorderStyle style, TBorderIcons icons)
{
    using H = MotifWmHints;
    H h;
    // Both flags are set even for bsNone, where decorations stay 0: that asks for no frame, while
    // an unset flag would leave the choice to the window manager.
    h.flags = H::Functions | H::Decorations;
    if (style == bsNone) {
        h.functions = H::FuncMove;
        return h;
    }
    const bool sysMenu = icons & biSystemMenu;
    h.functions = H::FuncMove;
    h.decorations = H::DecorBorder | H::DecorTitle;
    if (sysMenu) {
        h.functions |= H::FuncClose;
        h.decorations |= H::DecorMenu;
    }
    if (style == bsSizeable) {
        h.functions |= H::FuncResize;
        h.decorations |= H::DecorResizeHandle;
    }
    // A bsDialog form with the system menu ends with functions 4 + 32 = 36 and decorations 2 + 8 +
    // 16 = 26, whatever other icons are set.
    if (sysMenu && style != bsDialog && (icons & biMinimize)) {
        h.functions |= H::FuncMinimize;
        h.decorations |= H::DecorMinimize;
    }
    if (sysMenu && style == bsSizeable && (icons & biMaximize)) {
        h.functions |= H::FuncMaximize;
        h.decorations |= H::DecorMaximize;
    }
    return h;
}

void applyMotifHints(QWidget *window, const MotifWmHints &hints)
{
#ifdef QUORBIS_HAVE_XCB
    // Only on the X11 platform: the offscreen one may answer as X11 too,
    // without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    static const char name[] = "_MOTIF_WM_HINTS";
    // The 0 lets the server create the atom if it is missing; the length leaves out the closing
    // null.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (!reply)
        return;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    // flags, functions, decorations, input mode, status
    const std::uint32_t data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom,
                        32, 5, data);
    xcb_flush(c);
#else
    (void)window;
    (void)hints;
#endif
}

} // namespace qb
