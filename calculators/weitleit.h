#pragma once
// Call forwarding: who pays what, and the shortened units of the forwarded leg.
#include "calculators/infowindow.h"

namespace qb {

class TFWeiterLeitung : public InfoWindow {
    Q_OBJECT
public:
    // parent: the main window, over which the window is centred.
    explicit TFWeiterLeitung(QWidget *parent = nullptr);
    ~TFWeiterLeitung() override;

    void FormCreate(QObject *Sender);

    TLabel *Memo1 = nullptr;
    QPushButton *ButtonOk = nullptr;
};

// The window while it exists.
extern TFWeiterLeitung *FWeiterLeitung;

} // namespace qb
