#pragma once
// The three-party conference: where it is possible and what its initiator
// pays on top.
#include "calculators/infowindow.h"

namespace qb {

class TFDreier : public InfoWindow {
    Q_OBJECT
public:
    // parent: the main window, over which the window is centred.
    explicit TFDreier(QWidget *parent = nullptr);
    ~TFDreier() override;

    void FormCreate(QObject *Sender);

    TLabel *Memo1 = nullptr;
    QPushButton *ButtonOk = nullptr;
};

// The window while it exists.
extern TFDreier *FDreier;

} // namespace qb
