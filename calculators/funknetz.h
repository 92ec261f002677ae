#pragma once
// The paging networks: one page per network, one box per number range with
// its charge by time of day.
#include "calculators/infowindow.h"

namespace qb {

class TFFunknetze : public InfoWindow {
    Q_OBJECT
public:
    // parent: the main window, over which the window is centred.
    explicit TFFunknetze(QWidget *parent = nullptr);
    ~TFFunknetze() override;

    void FormCreate(QObject *Sender);
    void FormKeyUp(QObject *Sender, int &Key, TShiftState Shift);

    TTabbedNotebook *Notebook1 = nullptr;
    QPushButton *ButtonOk = nullptr;
};

// The window while it exists.
extern TFFunknetze *FFunknetze;

} // namespace qb
