#include "platform/ui/hints.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include "platform/ui/dialogs.h"

namespace qb {

namespace {

const char *const kHint = "qbHint";
const char *const kShowHint = "qbShowHint";
const char *const kParentShowHint = "qbParentShowHint";

// A window shows hints unless it is switched off; a control without a flag
// of its own follows its parent.
constexpr bool kWindowDefault = true;

} // namespace

QString GetShortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString GetLongHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget *w, const QString &hint)
{
    w->setProperty(kHint, hint);
    const QString text = crToNewline(GetShortHint(hint));
    // The tooltip shows the text as it is; Qt would take a text that looks
    // like markup for rich text.
    if (Qt::mightBeRichText(text))
        w->setToolTip(QStringLiteral("<p style='white-space:pre'>") +
                      text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")) +
                      QStringLiteral("</p>"));
    else
        w->setToolTip(text);
}

QString hint(const QWidget *w)
{
    return w->property(kHint).toString();
}

void setShowHint(QWidget *w, bool show)
{
    w->setProperty(kShowHint, show);
    w->setProperty(kParentShowHint, false);
}

void setParentShowHint(QWidget *w, bool parent)
{
    w->setProperty(kParentShowHint, parent);
}

bool ParentShowHint(const QWidget *w)
{
    const QVariant v = w->property(kParentShowHint);
    return !v.isValid() || v.toBool();
}

bool ShowHint(const QWidget *w)
{
    while (w) {
        const bool window = w->isWindow();
        if (window || !ParentShowHint(w)) {
            const QVariant own = w->property(kShowHint);
            return own.isValid() ? own.toBool() : (window && kWindowDefault);
        }
        w = w->parentWidget();
    }
    return kWindowDefault;
}

bool hintShown(const QWidget *w)
{
    // A control without a tooltip shows that of its parent, under the
    // parent's flag.
    while (w) {
        if (!w->toolTip().isEmpty())
            return ShowHint(w);
        if (w->isWindow())
            return false;
        w = w->parentWidget();
    }
    return false;
}

namespace {

class HintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (w->toolTip().isEmpty() || ShowHint(w))
            return false; // empty: Qt hands the event on to the parent
        QToolTip::hideText();
        return true;
    }
};

QPointer<HintFilter> g_hintFilter;

} // namespace

void installHintFilter()
{
    if (g_hintFilter || !qApp)
        return;
    g_hintFilter = new HintFilter(qApp);
    qApp->installEventFilter(g_hintFilter);
}

} // namespace qb
