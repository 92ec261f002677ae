#pragma once
// What a window's frame offers, from its border style and border icons, as
// the window manager is told it on X11 (the Motif hints every common window
// manager reads). Qt derives these hints from its window flags but always
// offers resizing, and offers every function when a window has no close box;
// the layer writes its own over them.
#include "platform/ui/form.h"

class QWidget;

namespace qb {

struct MotifWmHints {
    enum : unsigned { Functions = 1u << 0, Decorations = 1u << 1 };
    enum : unsigned {
        FuncResize = 1u << 1,
        FuncMove = 1u << 2,
        FuncMinimize = 1u << 3,
        FuncMaximize = 1u << 4,
        FuncClose = 1u << 5
    };
    enum : unsigned {
        DecorBorder = 1u << 1,
        DecorResizeHandle = 1u << 2,
        DecorTitle = 1u << 3,
        DecorMenu = 1u << 4,
        DecorMinimize = 1u << 5,
        DecorMaximize = 1u << 6
    };
    unsigned flags = 0;
    unsigned functions = 0;
    unsigned decorations = 0;
    friend bool operator==(const MotifWmHints &, const MotifWmHints &) = default;
};

// As the old platform drew frames: the minimise and maximise boxes come
// with the system menu only; a dialog border has neither; only a sizeable
// border resizes and maximises. bsNone: no decorations at all.
MotifWmHints motifHintsFor(TFormBorderStyle style, TBorderIcons icons);

// Writes the hints on the window's native window, when it has one on X11
// (elsewhere nothing happens).
void applyMotifHints(QWidget *window, const MotifWmHints &hints);

} // namespace qb
