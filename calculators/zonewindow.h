#pragma once
// What the Europe and the world zone window share: a tabbed notebook over
// the whole window, one page per zone with a framed, scrolled list, the OK
// button, and Ctrl+Tab page cycling. Their openers place and page them.
#include <span>
#include "calculators/infowindow.h"

namespace qb {

class ZoneWindow : public InfoWindow {
    Q_OBJECT
public:
    void OKBtnClick(QObject *Sender) { ButtonOkClick(Sender); }
    void FormKeyUp(QObject *Sender, int &Key, TShiftState Shift);

    TTabbedNotebook *notebook() const { return notebook_; }
    QPushButton *OKBtn = nullptr;

    // One page: its tab, the caption of its box and the list, one entry per
    // "\r"; an empty entry is an empty line, and what follows a "\t" stands
    // in a second column.
    struct Page {
        const char *tab, *box, *text;
    };

protected:
    ZoneWindow(QWidget *parent, const char *name, const QString &caption, int clientHeight,
               const char *notebookName, std::span<const Page> pages);

private:
    TTabbedNotebook *notebook_ = nullptr;
};

// The opener of the zone windows, for the main window's and the
// calculators' "&Länder..." buttons: the new window, over's dialog, is
// centred over `over` by integer halves and shows the page of `zone` (an
// index naming no page leaves the first), then it is shown modally; it frees
// itself when closed. Stay-on-top is the caller's business.
void zoneWindowShow(ZoneWindow *window, const TForm3D &over, int zone);

} // namespace qb
