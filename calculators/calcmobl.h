#pragma once
// The mobile calculator: what a planned call from the fixed network into a
// mobile network costs, by network, workday or not, hour and duration.
#include "calculators/calcframe.h"

class QRadioButton;

namespace qb {

class TFRechnerMobil;

// The window while it exists (set by the opener, cleared when it closes).
extern TFRechnerMobil *FRechnerMobil;

class TFRechnerMobil : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr CalculatorKind Kind = CalculatorKind::Mobile;

    explicit TFRechnerMobil(QWidget *parent = nullptr);

    // BerechneMobil: the computation; SpeichereMobil is the frame's Speichere.
    void Berechne() override;

    QRadioButton *OWerktag = nullptr;
    QRadioButton *OSonntag = nullptr;

    void RGZoneClick(QObject *Sender);
    void OWerktagClick(QObject *Sender);
    void OSonntagClick(QObject *Sender);

protected:
    ~TFRechnerMobil() override = default;
    void preselectDay() override;
};

} // namespace qb
