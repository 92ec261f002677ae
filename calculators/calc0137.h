#pragma once
// The 0137/0138 calculator: what a planned call to a televoting (0137) or
// teledialogue (0138) number costs: two units for the set-up, one more for
// every 20 seconds begun after the first 20.
#include "calculators/calcframe.h"

class QPushButton;

namespace qb {

class TFRechner0137;

// The window while it exists (set by the opener, cleared when it closes).
extern TFRechner0137 *FRechner0137;

class TFRechner0137 : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr CalculatorKind Kind = CalculatorKind::Service0137;

    explicit TFRechner0137(QWidget *parent = nullptr);

    // Berechne0137: the computation; Speichere0137 is the frame's Speichere.
    void Berechne() override;

    TLabel *Label1 = nullptr;
    QPushButton *Button0137Info = nullptr;

    void RGZoneClick(QObject *Sender);
    void Button0137InfoClick(QObject *Sender);

protected:
    ~TFRechner0137() override = default;
};

// The message that explains the charging of 0137 and 0138 numbers, at the
// left edge of `over` and 115 pixels below its top. The window leaves
// stay-on-top for it and takes `stayOnTopAfter` afterwards. The calculator's
// info button and the main window's button on the 0137/8 page show it.
void Info0137Zeigen(TForm3D &over, bool stayOnTopAfter);

} // namespace qb
