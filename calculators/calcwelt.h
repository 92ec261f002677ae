#pragma once
// The world calculator: what a planned call to a country outside Europe
// costs, by world zone, kind of day, hour and duration. QUORBAN opens it from
// its main window (at most one window).
#include "calculators/calcforeign.h"

class QPushButton;

namespace qb {

class TFRechnerWelt : public ForeignCalculator {
    Q_OBJECT
public:
    static constexpr CalculatorKind Kind = CalculatorKind::World;

    TFRechnerWelt();

    void Berechne() override; // BerechneWelt; SpeichereWelt is the frame's Speichere

    QPushButton *ButtonWelt = nullptr;

    void RGZoneClick(QObject *Sender);
    void OWerktagClick(QObject *Sender);
    void OSonntagClick(QObject *Sender);
    void OWeihnachtsTageClick(QObject *Sender);
    void ButtonWeltClick(QObject *Sender);

protected:
    ~TFRechnerWelt() override = default;
};

// The window while it exists (set by the opener, cleared when it closes).
extern TFRechnerWelt *FRechnerWelt;

} // namespace qb
