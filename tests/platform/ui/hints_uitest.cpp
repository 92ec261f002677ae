/*
 * Tests hint texts and the switches that decide whether they appear. A hint is split at its first
 * bar into a short part, which becomes the tooltip, and a long part. HintForm builds a small
 * window with nested, exempt and hintless controls; the tests flip the switches of the window and
 * of single controls, then check both the answer of hintShown and what happens to a real tooltip
 * event.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>
#include <gtest/gtest.h>
#include "platform/ui/qtprint.h"
#include "platform/ui/form.h"
#include "platform/ui/hints.h"

using namespace qb;

TEST(Hints, ShortAndLongParts)
{
    struct Row {
        const char *name;
        QString hint, shortPart, longPart;
    };
    // Without a bar the whole text serves as both parts. With a bar an empty side stays empty, and
    // later bars belong to the long part: "a|b|c" gives "a" and "b|c".
    const Row rows[] = {
        {"both", "Programmende|Beendet den Quorbis", "Programmende", "Beendet den Quorbis"},
        {"short_only", "Programmende|", "Programmende", ""},
        {"no_bar_is_both", "Anzeigebeispiel", "Anzeigebeispiel", "Anzeigebeispiel"},
        {"long_only", "|lang", "", "lang"},
        {"first_bar_splits", "a|b|c", "a", "b|c"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GetShortHint(row.hint), row.shortPart);
        EXPECT_EQ(GetLongHint(row.hint), row.longPart);
    }
}

TEST(Hints, TheTooltipShowsTheShortPartWithLineBreaks)
{
    QWidget w;
    // hint() returns the text unchanged, with bar and carriage return. Only the tooltip is
    // converted: the part before the bar, with a line feed for the carriage return.
    setHint(&w, "Doppelklick zeigt den\rBegrüßungsschirm|");
    EXPECT_EQ(hint(&w), QString("Doppelklick zeigt den\rBegrüßungsschirm|"));
    EXPECT_EQ(w.toolTip(), QString("Doppelklick zeigt den\nBegrüßungsschirm"));

    // Qt would render such a tooltip as rich text; escaping the tags makes them appear as typed.
    setHint(&w, "<b>kein Fett</b>");
    EXPECT_TRUE(w.toolTip().contains("&lt;b&gt;kein Fett&lt;/b&gt;"));
}

namespace {

struct HintForm {
    // Must stay the first member: the controls below take it as parent while they are initialized,
    // and it deletes them at the end.
    TForm3D form;
    QWidget *panel = new QWidget(&form);
    QPushButton *inPanel = new QPushButton("a", panel);
    QPushButton *exempt = new QPushButton("?", &form);
    QPushButton *plain = new QPushButton("b", &form);
    QPushButton *noHint = new QPushButton("c", panel);

    HintForm()
    {
        setHint(panel, "Panel");
        setHint(inPanel, "Im Panel|");
        setHint(exempt, "Schaltet Mausinfo ein / aus");
        setShowHint(exempt, true); // follows no switch of the window
        setHint(plain, "Knopf");
        form.resize(200, 100);
        form.show();
    }
};

bool tooltipEventSwallowed(QWidget *w)
{
    QHelpEvent e(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
    // Also true when a tooltip was shown normally, so it proves nothing alone. Swallowed means
    // handled with no tooltip visible.
    const bool handled = QApplication::sendEvent(w, &e);
    const bool shown = QToolTip::isVisible();
    // A tooltip left open would falsify the next call.
    QToolTip::hideText();
    return handled && !shown;
}

} // namespace

TEST(Hints, TheWindowsSwitchReachesEveryControlButTheExemptOnes)
{
    HintForm f;
    EXPECT_TRUE(f.form.ShowHint());
    for (QWidget *w : {static_cast<QWidget *>(f.inPanel), static_cast<QWidget *>(f.exempt),
                       static_cast<QWidget *>(f.plain), static_cast<QWidget *>(f.noHint)})
        EXPECT_TRUE(hintShown(w));

    f.form.setShowHint(false);
    EXPECT_FALSE(hintShown(f.inPanel));
    EXPECT_FALSE(hintShown(f.plain));
    EXPECT_FALSE(hintShown(f.noHint)); // would show the panel's hint
    EXPECT_TRUE(hintShown(f.exempt));

    // One control switched off on its own while the window shows hints.
    f.form.setShowHint(true);
    setShowHint(f.plain, false);
    EXPECT_FALSE(hintShown(f.plain));
    EXPECT_TRUE(hintShown(f.inPanel));
    // Hands the control back to the window's switch, which is on, and so undoes its own setting.
    setParentShowHint(f.plain, true);
    EXPECT_TRUE(hintShown(f.plain));
}

TEST(Hints, TheFilterSwallowsTooltipsWhileHintsAreOff)
{
    HintForm f;
    f.form.setShowHint(false);
    EXPECT_TRUE(tooltipEventSwallowed(f.plain));
    // This control has no hint, so Qt would pass the event on to the panel and show "Panel"; the
    // event must be stopped before that.
    EXPECT_TRUE(tooltipEventSwallowed(f.noHint));
    EXPECT_FALSE(tooltipEventSwallowed(f.exempt));
    f.form.setShowHint(true);
    EXPECT_FALSE(tooltipEventSwallowed(f.plain));
}
