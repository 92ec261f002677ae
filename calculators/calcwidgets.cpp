/*
 * Creates the calculators' controls in one uniform way: a factory makes the control under the
 * given parent, names it, places it in pixels and returns it for further setup. The other helpers
 * supply the result font, check a day radio and chain the Tab order.
 */
#include "calculators/calcwidgets.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/checkbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/hints.h"
#include "platform/ui/label.h"

namespace qb::calc {

QGroupBox *groupBox(QWidget *parent, const char *name, const QString &title, int x, int y, int w, int h)
{
    auto *g = named(new QGroupBox(title, parent), name);
    g->setGeometry(x, y, w, h);
    return g;
}

TLabel *label(QWidget *parent, const char *name, const QString &caption, int x, int y)
{
    auto *l = named(new TLabel(parent), name);
    l->move(x, y);
    l->setCaption(caption);
    return l;
}

TLabel *fixedLabel(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *l = named(new TLabel(parent), name);
    // Switched off before the size is set, so that a later caption does not change the w x h box.
    l->setAutoSize(false);
    l->setGeometry(x, y, w, h);
    return l;
}

TFont navyFont(TFontStyles style, int pixelHeight)
{
    TFont f(QStringLiteral("MS Sans Serif"), 8, style, clNavy);
    f.setPixelHeight(pixelHeight);
    return f;
}

QRadioButton *dayRadio(QWidget *parent, const char *name, const QString &caption, int x, int y, int w,
                       const QString &hint)
{
    auto *r = named(new QRadioButton(caption, parent), name);
    r->setGeometry(x, y, w, 17);
    setHint(r, hint + QLatin1Char('|'));
    return r;
}

void checkDayRadio(int tagesTyp, std::initializer_list<QRadioButton *> byType)
{
    // The place in the list is the day type. With three radios, type 2 checks the last one, and
    // type 3 fails the test before the list is indexed.
    if (tagesTyp >= 0 && tagesTyp < static_cast<int>(byType.size()))
        byType.begin()[tagesTyp]->setChecked(true);
}

TCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int x, int y, int w, int h,
                    const QString &hint)
{
    auto *c = named(new TCheckBox(parent), name);
    c->setGeometry(x, y, w, h);
    c->setCaption(caption);
    if (!hint.isEmpty())
        c->setHint(hint);
    return c;
}

QPushButton *glyphButton(QWidget *parent, const char *name, const QIcon &glyph, int x, int y)
{
    auto *b = named(new QPushButton(parent), name);
    b->setGeometry(x, y, 27, 27);
    b->setIcon(glyph);
    b->setIconSize(QSize(18, 18));
    return b;
}

void tabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *before = nullptr;
    for (QWidget *w : controls) {
        // Qt links controls in pairs, so A, B, C becomes A-B and then B-C. The first control has
        // no predecessor and is only remembered.
        if (before)
            QWidget::setTabOrder(before, w);
        before = w;
    }
}

} // namespace qb::calc
