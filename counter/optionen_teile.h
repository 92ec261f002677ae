#pragma once
// The building blocks of the options window's pages: controls named as the
// window names them, at their pixel places, with their hints.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <cmath>
#include "controls/fspin.h"
#include "counter/optionen.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/spinedit.h"

namespace qb::optionen {

inline QString u(const char *text) { return QString::fromUtf8(text); }
inline QString q(const std::string &text) { return QString::fromStdString(text); }

// A label; with a buddy its accelerator moves the focus there.
inline TLabel *label(QWidget *parent, const char *name, const char *caption, int x, int y,
                     QWidget *buddy = nullptr)
{
    auto *l = named(new TLabel(parent), name);
    l->setCaption(u(caption));
    l->move(x, y);
    if (buddy)
        l->setFocusControl(buddy);
    return l;
}

// A label that breaks its caption into lines within `width`.
inline TLabel *text(QWidget *parent, const char *name, const char *caption, int x, int y, int width,
                    int height)
{
    auto *l = named(new TLabel(parent), name);
    l->setAutoSize(false);
    l->setWordWrap(true);
    l->setGeometry(x, y, width, height);
    l->setCaption(u(caption));
    return l;
}

inline TCheckBox *box(QWidget *parent, const char *name, const char *caption, const char *hint, int x,
                      int y, int w)
{
    auto *cb = named(new TCheckBox(parent), name);
    cb->setCaption(u(caption));
    cb->setGeometry(x, y, w, 17);
    cb->setHint(u(hint));
    return cb;
}

inline QPushButton *knopf(QWidget *parent, const char *name, const char *caption, const char *hint,
                          int x, int y, int w, int h = 25)
{
    auto *b = named(new QPushButton(u(caption), parent), name);
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    setHint(b, u(hint));
    return b;
}

inline QGroupBox *gruppe(QWidget *parent, const char *name, const char *caption, int x, int y, int w,
                         int h)
{
    auto *g = named(new QGroupBox(u(caption), parent), name);
    g->setGeometry(x, y, w, h);
    return g;
}

inline TSpinEdit *spin(QWidget *parent, const char *name, const char *hint, int x, int y, int w,
                       int lo, int hi, int step = 1)
{
    auto *s = named(new TSpinEdit(parent), name);
    s->setGeometry(x, y, w, 22);
    s->setMinValue(lo);
    s->setMaxValue(hi);
    s->setIncrement(step);
    s->setHint(u(hint));
    return s;
}

// Amounts and unit lengths: 0 to 9999 in steps of 0.1, two decimals.
inline TFSpinEdit *fspin(QWidget *parent, const char *name, const char *hint, int x, int y, int w)
{
    auto *s = named(new TFSpinEdit(parent), name);
    s->setGeometry(x, y, w, 22);
    s->setMinValue(0);
    s->setMaxValue(9999);
    s->setIncrement(0.1);
    s->setPrecision(2);
    s->setHint(u(hint));
    return s;
}

// A sample panel, sunk into the page.
inline TPanel *muster(QWidget *parent, const char *name, int x, int y, int w, int h,
                      const char *hint = "")
{
    auto *p = named(new TPanel(parent), name);
    p->setGeometry(x, y, w, h);
    p->setBevelOuter(TPanelBevel::bvLowered);
    p->setHint(u(hint));
    return p;
}

// An edit shows the value taken from it where that was clamped or its text
// refused.
inline void wertZeigen(TFSpinEdit *edit, double taken)
{
    if (FSpinWert(edit, NAN, edit->MinValue(), edit->MaxValue()) != taken)
        edit->setValue(taken);
}

inline void wertZeigen(TSpinEdit *edit, int taken)
{
    if (edit->number() != taken)
        edit->setValue(taken);
}

} // namespace qb::optionen
