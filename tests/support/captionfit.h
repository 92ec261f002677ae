#pragma once
// Whether every text a window shows fits the control that shows it: labels,
// panel captions, check boxes and radio items (beside their indicator),
// buttons (beside their glyph), group-box titles and tabs, in the control's
// own font, and whether controls of the client area keep clear of the
// window's menu bar. Hidden controls show nothing and are left out.
//
// A test calls clippedTexts on any shown window and expects an empty list;
// each entry says which control cuts what, so a failure names its control.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <string>
#include <vector>
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/textfit.h"

namespace qb::testing {

inline QString shownText(const QString &caption) { return drawnText(caption); }

inline std::string describe(const QWidget *w, const QString &text, int needed, int has)
{
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName();
    return (name + QStringLiteral(" \"") + text + QStringLiteral("\" needs ") + QString::number(needed) +
            QStringLiteral(" px, has ") + QString::number(has))
        .toStdString();
}

// Widest line of the text in the font, and the lines' total height.
inline QSize textSize(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = t.split(QLatin1Char('\n'));
    int w = 0;
    for (const QString &line : lines)
        w = std::max(w, fm.horizontalAdvance(line));
    return {w, fm.height() * static_cast<int>(lines.size())};
}

inline void checkFits(std::vector<std::string> &out, const QWidget *w, const QString &caption, const QRect &room)
{
    const QString text = shownText(caption);
    if (text.trimmed().isEmpty())
        return;
    const QSize need = textSize(w->font(), text);
    if (need.width() > room.width())
        out.push_back(describe(w, text, need.width(), room.width()));
    else if (need.height() > room.height())
        out.push_back(describe(w, text, need.height(), room.height()) + " (height)");
}

inline std::vector<std::string> clippedTexts(const QWidget &window)
{
    std::vector<std::string> out;
    const auto shows = [&](const QWidget *w) { return w->isVisibleTo(&window) && w->width() > 0; };
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!shows(w))
            continue;
        if (const auto *l = qobject_cast<const TLabel *>(w)) {
            if (!l->wordWrap())
                checkFits(out, w, l->caption(), l->contentsRect());
        } else if (const auto *ql = qobject_cast<const QLabel *>(w)) {
            if (!ql->wordWrap() && ql->pixmap().isNull())
                checkFits(out, w, ql->text(), ql->contentsRect());
        } else if (const auto *p = qobject_cast<const TPanel *>(w)) {
            int inset = p->borderWidth();
            if (p->borderStyle() == TBorderStyle::bsSingle)
                inset += 1;
            if (p->bevelOuter() != TPanelBevel::bvNone)
                inset += p->bevelWidth();
            if (p->bevelInner() != TPanelBevel::bvNone)
                inset += p->bevelWidth();
            checkFits(out, w, p->caption(), p->rect().adjusted(inset, inset, -inset, -inset));
        } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
            const auto *b = static_cast<const QAbstractButton *>(w);
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QStyle::SubElement contents = qobject_cast<const QCheckBox *>(w)
                                                    ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_RadioButtonContents;
            checkFits(out, w, b->text(), b->style()->subElementRect(contents, &opt, b));
        } else if (const auto *pb = qobject_cast<const QPushButton *>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(pb);
            opt.text = pb->text();
            QRect room = pb->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, pb);
            if (!pb->icon().isNull())
                room.setWidth(room.width() - pb->iconSize().width() - 4);
            checkFits(out, w, pb->text(), room);
        } else if (const auto *sb = qobject_cast<const TSpeedButton *>(w)) {
            // Bevel of 2 px on each side; the glyph and 4 px beside the caption.
            QRect room = sb->rect().adjusted(2, 2, -2, -2);
            if (!sb->glyph().isNull())
                room.setWidth(room.width() - sb->glyph().width() / std::max(1, sb->numGlyphs()) - 4);
            checkFits(out, w, sb->caption(), room);
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            const int has = g->width() - std::max(0, label.left());
            const int needed = textSize(g->font(), shownText(g->title())).width();
            if (!g->title().isEmpty() && (label.right() >= g->width() || needed > label.width()))
                out.push_back(describe(w, shownText(g->title()), needed, has));
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect r = tabs->tabRect(i);
                if (r.right() >= tabs->width())
                    out.push_back(describe(w, shownText(tabs->tabText(i)), r.right() + 1, tabs->width()));
            }
        }
        // A control with text that sticks out of its parent is cut by it.
        const QWidget *parent = w->parentWidget();
        if (parent && !w->isWindow() && !qobject_cast<const QMenuBar *>(w) &&
            (qobject_cast<const TLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
             qobject_cast<const QLabel *>(w)) &&
            !parent->rect().contains(w->geometry()))
            out.push_back(describe(w, QStringLiteral("(control)"), w->geometry().right() + 1, parent->width()) +
                          " (outside its parent)");
    }
    // Nothing of the client area under the window's own menu bar.
    if (const auto *form = qobject_cast<const TForm3D *>(&window); form && form->menuBarHeight() > 0) {
        const int barBottom = form->menuBarHeight();
        for (const QWidget *w : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w == form->MenuBar() || !shows(w) || w->isWindow())
                continue;
            if (w->geometry().top() < barBottom)
                out.push_back(describe(w, QStringLiteral("(control)"), barBottom, w->geometry().top()) +
                              " (under the menu bar)");
        }
        for (QAction *a : form->MenuBar()->actions())
            if (a->isVisible() && !form->MenuBar()->actionGeometry(a).isEmpty() &&
                form->MenuBar()->actionGeometry(a).right() >= form->MenuBar()->width())
                out.push_back(describe(form->MenuBar(), shownText(a->text()),
                                       form->MenuBar()->actionGeometry(a).right() + 1,
                                       form->MenuBar()->width()));
    }
    return out;
}

} // namespace qb::testing
