#pragma once
// The 0180 calculator: what a planned call to a 0180x service number costs:
// 01802 one unit for any call, 01803 and 01805 by their time units.
#include "calculators/calcframe.h"

namespace qb {

class TFRechner0180;

// The window while it exists (set by the opener, cleared when it closes).
extern TFRechner0180 *FRechner0180;

class TFRechner0180 : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr CalculatorKind Kind = CalculatorKind::Service0180;

    explicit TFRechner0180(QWidget *parent = nullptr);

    // Berechne0180: the computation; Speichere0180 is the frame's Speichere.
    void Berechne() override;

    TLabel *Label1 = nullptr;

    void RGZoneClick(QObject *Sender);

protected:
    ~TFRechner0180() override = default;
};

} // namespace qb
