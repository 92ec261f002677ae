#include "platform/ui/textfit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include "platform/ui/label.h"

namespace qb {

QString drawnText(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

namespace {

int widestLine(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int w = 0;
    for (const QString &line : t.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// Pixels the caption lacks in the control as it is now; 0 when it fits or
// the control is no captioned control of the kind fitted here.
int missingWidth(const QWidget *w)
{
    if (const auto *l = qobject_cast<const TLabel *>(w)) {
        if (l->autoSize() || l->wordWrap())
            return 0;
        return std::max(0, widestLine(l->font(), drawnText(l->caption())) - l->contentsRect().width());
    }
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    if (!b || !(qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)))
        return 0;
    if (b->text().isEmpty())
        return 0;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect room = b->style()->subElementRect(qobject_cast<const QCheckBox *>(w)
                                                      ? QStyle::SE_CheckBoxContents
                                                      : QStyle::SE_RadioButtonContents,
                                                  &opt, b);
    return std::max(0, widestLine(b->font(), drawnText(b->text())) - room.width());
}

bool overlapsNewSibling(const QWidget *w, const QRect &wider)
{
    for (const QObject *o : w->parentWidget()->children()) {
        const auto *s = qobject_cast<const QWidget *>(o);
        if (!s || s == w || s->isWindow() || s->isHidden())
            continue;
        if (s->geometry().intersects(wider) && !s->geometry().intersects(w->geometry()))
            return true;
    }
    return false;
}

void fit(QWidget *w)
{
    const int missing = missingWidth(w);
    if (missing == 0)
        return;
    QRect wider = w->geometry();
    // The text stays where it starts: a control with its text on the right
    // grows to the right, one with its text on the left to the left, a
    // centred label to both sides.
    const auto *l = qobject_cast<const TLabel *>(w);
    if (l && l->alignment() == TAlignment::taCenter)
        wider.adjust(-(missing / 2), 0, missing - missing / 2, 0);
    else if ((l && l->alignment() == TAlignment::taRightJustify) || (!l && w->layoutDirection() == Qt::RightToLeft))
        wider.adjust(-missing, 0, 0, 0);
    else
        wider.adjust(0, 0, missing, 0);
    if (w->parentWidget()->rect().contains(wider) && !overlapsNewSibling(w, wider)) {
        w->setGeometry(wider);
        return;
    }
    QFont smaller = w->font();
    if (smaller.pixelSize() > 1) {
        smaller.setPixelSize(smaller.pixelSize() - 1);
        w->setFont(smaller);
    }
}

} // namespace

void fitCaptions(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>())
        if (!w->isWindow() && w->parentWidget())
            fit(w);
}

} // namespace qb
