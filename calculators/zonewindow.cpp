#include "calculators/zonewindow.h"

#include <algorithm>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <vector>
#include "platform/ui/colors.h"
#include "platform/ui/label.h"
#include "platform/ui/notebook.h"
#include "platform/ui/tabset.h"

namespace qb {

namespace {

constexpr int PageWidth = 397;
constexpr int LineHeight = 13;  // px, one line of the 8-point font
constexpr int SecondColumn = 110; // px from the list's left edge

// The list of a page: labels on the window's colour of a memo, in a frame
// that scrolls vertically.
QScrollArea *liste(QWidget *parent, const QString &text, int x, int y, int w, int h)
{
    auto *area = new QScrollArea(parent);
    area->setGeometry(x, y, w, h);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int breite = w - 2 * area->frameWidth() - area->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    auto *inhalt = new QWidget;
    applyColor(inhalt, clWindow);
    applyColor(area->viewport(), clWindow);
    inhalt->setAutoFillBackground(true);
    int zeile = 2;
    for (const QString &eintrag : text.split(QLatin1Char('\r'))) {
        const qsizetype tab = eintrag.indexOf(QLatin1Char('\t'));
        if (eintrag.isEmpty()) {
            zeile += LineHeight;
        } else if (tab >= 0) {
            // A first column too wide pushes the second one on, never over it.
            const int x = std::max(SecondColumn, infoLabel(inhalt, eintrag.left(tab), 4, zeile)->width() + 12);
            zeile += infoLabel(inhalt, eintrag.mid(tab + 1), x, zeile, breite - x - 4)->height();
        } else {
            zeile += infoLabel(inhalt, eintrag, 4, zeile, breite - 8)->height();
        }
    }
    inhalt->resize(breite, zeile + 2);
    area->setWidget(inhalt);
    return area;
}

} // namespace

ZoneWindow::ZoneWindow(QWidget *parent, const char *name, const QString &caption, int clientHeight,
                       const char *notebookName, std::span<const Page> pages)
    : InfoWindow(parent, name, caption)
{
    KeyPreview = true;
    setClientSize(PageWidth, clientHeight);
    notebook_ = new TTabbedNotebook(this);
    notebook_->setObjectName(QString::fromLatin1(notebookName));
    notebook_->setGeometry(0, 0, PageWidth, clientHeight);
    std::vector<QGroupBox *> boxen;
    for (const Page &p : pages)
        boxen.push_back(new QGroupBox(QString::fromUtf8(p.box), notebook_->addPage(QString::fromUtf8(p.tab))));
    // The box ends above the OK button, which lies on the notebook's bottom
    // edge; the page starts below the tabs and the notebook's frame.
    const int seitenOben = notebook_->tabSet()->sizeHint().height() + 2;
    const int boxHoehe = clientHeight - 25 - 8 - 6 - seitenOben - 4;
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        boxen[i]->setGeometry(6, 4, PageWidth - 16, boxHoehe);
        liste(boxen[i], QString::fromUtf8(pages[i].text), 8, 18, PageWidth - 32, boxHoehe - 26);
    }

    // Under the box, on top of the notebook.
    OKBtn = okButton(this, "OKBtn", PageWidth - 65 - 8, clientHeight - 25 - 8);
    OKBtn->raise();
    OnKeyUp = [this](int &Key, TShiftState Shift) { FormKeyUp(this, Key, Shift); };
}

void ZoneWindow::FormKeyUp(QObject *, int &Key, TShiftState Shift)
{
    cyclePages(*notebook_, Key, Shift);
}

void zoneWindowShow(ZoneWindow *window, const TForm3D &over, int zone)
{
    centreByIntegerHalves(*window, over);
    if (zone >= 0 && zone < window->notebook()->pages().size())
        window->notebook()->setPageIndex(zone);
    window->ShowModal();
}

} // namespace qb
