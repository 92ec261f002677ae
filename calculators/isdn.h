#pragma once
// ISDN: the basic fees of two analogue lines against the ISDN basic access,
// with what the standard and the comfort access offer.
#include "calculators/infowindow.h"

namespace qb {

class TFISDN : public InfoWindow {
    Q_OBJECT
public:
    // parent: the main window, over which the window is centred.
    explicit TFISDN(QWidget *parent = nullptr);
    ~TFISDN() override;

    void FormCreate(QObject *Sender);

    TLabel *Memo1 = nullptr;
    QPushButton *ButtonOk = nullptr;
};

// The window while it exists.
extern TFISDN *FISDN;

} // namespace qb
