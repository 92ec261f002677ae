#pragma once
// The Europe calculator: what a planned call into another European country
// costs, by country group, kind of day, hour and duration, with the
// "bis 20 Uhr" rule of the destinations that pay the standard tariff until
// 20 h. QUORBAN opens it from its main window (at most one window).
#include "calculators/calcforeign.h"

class QPushButton;

namespace qb {

class TFRechnerEuro : public ForeignCalculator {
    Q_OBJECT
public:
    static constexpr CalculatorKind Kind = CalculatorKind::Europe;

    TFRechnerEuro();

    void Berechne() override; // BerechneEuro; SpeichereEuro is the frame's Speichere

    TCheckBox *KBis20Uhr = nullptr;
    QPushButton *ButtonInfoEuro = nullptr;

    void RGZoneClick(QObject *Sender);
    void OWerktagClick(QObject *Sender);
    void OSonntagClick(QObject *Sender);
    void KBis20UhrClick(QObject *Sender);
    void ButtonInfoEuroClick(QObject *Sender);

protected:
    ~TFRechnerEuro() override = default;
    void applyStoredZone(int zone) override;
    void readOwnKeys() override;
    void writeOwnKeys() override;

private:
    // "bis 20 Uhr" is offered for the zones that know it.
    void enableBis20Uhr();
};

// The window while it exists (set by the opener, cleared when it closes).
extern TFRechnerEuro *FRechnerEuro;

} // namespace qb
