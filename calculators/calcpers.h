#pragma once
// The personal-tariff calculator: what a planned call costs under one of the
// user's four personal tariffs, each a name and a unit length valid at any
// time. The names are taken when the window is created, the unit length anew
// at every computation.
#include "calculators/calcframe.h"

namespace qb {

class TFRechnerPers;

// The window while it exists (set by the opener, cleared when it closes).
extern TFRechnerPers *FRechnerPers;

class TFRechnerPers : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr CalculatorKind Kind = CalculatorKind::Personal;

    explicit TFRechnerPers(QWidget *parent = nullptr);

    // BerechnePers: the computation; SpeicherePers is the frame's Speichere.
    void Berechne() override;

    TLabel *Label1 = nullptr;

    void RGZoneClick(QObject *Sender);

protected:
    ~TFRechnerPers() override = default;
    void prepareControls() override;
};

} // namespace qb
