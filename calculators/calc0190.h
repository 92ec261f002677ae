#pragma once
// The 0190 calculator: what a planned call to a 0190x service number costs;
// the number's fifth digit alone fixes the unit length.
#include "calculators/calcframe.h"

namespace qb {

class TFRechner0190;

// The window while it exists (set by the opener, cleared when it closes).
extern TFRechner0190 *FRechner0190;

class TFRechner0190 : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr CalculatorKind Kind = CalculatorKind::Service0190;

    explicit TFRechner0190(QWidget *parent = nullptr);

    // Berechne0190: the computation; Speichere0190 is the frame's Speichere.
    void Berechne() override;

    TLabel *Label1 = nullptr;

    void RGZoneClick(QObject *Sender);

protected:
    ~TFRechner0190() override = default;
};

} // namespace qb
