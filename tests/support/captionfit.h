#pragma once
// Whether every text a window shows fits the control that shows it: labels,
// panel captions, check boxes and radio items (beside their indicator),
// buttons (beside their glyph), group-box titles and tabs, in the control's
// own font, and whether controls of the client area keep clear of the
// window's menu bar. A word-wrapped label must hold all its lines. Hidden
// controls show nothing and are left out. clippedTextsOnEveryPage also steps
// through the pages of every notebook and tab set, nested ones on each page
// of the control that holds them.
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
#include <map>
#include <string>
#include <vector>
#include <functional>
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/tabset.h"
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

// A word-wrapped text broken at the room's width as the control draws it:
// every line within the width (a word longer than the width sticks out) and
// all lines within the height.
inline void checkWrappedFits(std::vector<std::string> &out, const QWidget *w, const QString &caption,
                             const QRect &room)
{
    QString text = caption;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (shownText(text).trimmed().isEmpty())
        return;
    const QRect need = QFontMetrics(w->font()).boundingRect(
        QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignTop, text);
    if (need.width() > room.width())
        out.push_back(describe(w, shownText(text), need.width(), room.width()) + " (wrapped)");
    else if (need.height() > room.height())
        out.push_back(describe(w, shownText(text), need.height(), room.height()) + " (wrapped, height)");
}

inline std::vector<std::string> clippedTexts(const QWidget &window)
{
    std::vector<std::string> out;
    const auto shows = [&](const QWidget *w) { return w->isVisibleTo(&window) && w->width() > 0; };
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!shows(w))
            continue;
        if (const auto *l = qobject_cast<const TLabel *>(w)) {
            if (l->wordWrap())
                checkWrappedFits(out, w, l->caption(), l->contentsRect());
            else
                checkFits(out, w, l->caption(), l->contentsRect());
        } else if (const auto *ql = qobject_cast<const QLabel *>(w)) {
            if (ql->wordWrap() && ql->textFormat() != Qt::RichText)
                checkWrappedFits(out, w, ql->text(), ql->contentsRect());
            else if (ql->pixmap().isNull())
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

namespace detail {

inline bool isPageControl(const QWidget *w)
{
    return qobject_cast<const TTabbedNotebook *>(w) || qobject_cast<const TNotebook *>(w) ||
           qobject_cast<const TTabSet *>(w);
}

// The page controls within scope that no other page control within scope holds.
inline std::vector<QWidget *> outerPageControls(QWidget &scope)
{
    std::vector<QWidget *> found;
    for (QWidget *w : scope.findChildren<QWidget *>()) {
        if (!isPageControl(w) || w->isWindow())
            continue;
        bool nested = false;
        for (QWidget *p = w->parentWidget(); p && p != &scope; p = p->parentWidget())
            nested = nested || isPageControl(p);
        if (!nested)
            found.push_back(w);
    }
    return found;
}

using TextCheck = std::function<std::vector<std::string>(const QWidget &window)>;

inline void walkPages(QWidget &window, QWidget &scope, const std::string &where, const TextCheck &check,
                      std::map<std::string, std::string> &seen, std::vector<std::string> &order)
{
    const auto look = [&](const std::string &page) {
        QCoreApplication::processEvents();
        for (const std::string &e : check(window))
            if (seen.emplace(e, page).second)
                order.push_back(e);
    };
    for (QWidget *c : outerPageControls(scope)) {
        if (!c->isVisibleTo(&window))
            continue;
        const std::string name = c->objectName().toStdString();
        if (auto *nb = qobject_cast<TTabbedNotebook *>(c)) {
            for (int i = 0; i < nb->pages().size(); ++i) {
                nb->setPageIndex(i);
                const std::string page = where + name + ":" + shownText(nb->pages()[i]).toStdString() + "/";
                look(page);
                walkPages(window, *nb->page(i), page, check, seen, order);
            }
        } else if (auto *n = qobject_cast<TNotebook *>(c)) {
            for (int i = 0; i < n->pages().size(); ++i) {
                n->setPageIndex(i);
                const std::string page = where + name + ":" + n->pages()[i].toStdString() + "/";
                look(page);
                walkPages(window, *n->page(i), page, check, seen, order);
            }
        } else if (auto *t = qobject_cast<TTabSet *>(c)) {
            for (int i = 0; i < t->count(); ++i) {
                t->setTabIndex(i);
                look(where + name + ":" + shownText(t->tabText(i)).toStdString() + "/");
            }
        }
    }
}

} // namespace detail

// clippedTexts of the window as it is and on every page of its notebooks and
// tab sets; each entry once, with the first page that shows it. check may
// add a program's own controls to clippedTexts.
inline std::vector<std::string> clippedTextsOnEveryPage(QWidget &window,
                                                        const detail::TextCheck &check = clippedTexts)
{
    std::map<std::string, std::string> seen;
    std::vector<std::string> order;
    for (const std::string &e : check(window))
        if (seen.emplace(e, "").second)
            order.push_back(e);
    detail::walkPages(window, window, "", check, seen, order);
    std::vector<std::string> out;
    for (const std::string &e : order)
        out.push_back(seen[e].empty() ? e : e + " [on " + seen[e] + "]");
    return out;
}

} // namespace qb::testing
