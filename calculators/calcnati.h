#pragma once
// The national calculator: what a planned call inside Germany costs, by zone,
// kind of day, hour and duration, with the online-service surcharge if
// wanted. QUORBAN opens it from its main window (at most one window);
// VARNOKEL runs it as its only window.
#include <array>
#include <cstdint>

#include "calculators/calcframe.h"

class QPushButton;
class QRadioButton;

namespace qb {

class TFRechnerNational;

// The window while it exists (set by the opener, cleared when it closes).
extern TFRechnerNational *FRechnerNational;

namespace calcnati {
// The unit's state, kept across window instances.
extern std::array<Word, 2> &RechnerStunde; // hour used, hour of the last time-started computation
extern bool &NeuberechnungAus;             // busy flag during the seconds carry
extern std::int16_t &LetzteAusnutzung;     // previous gauge percentage
} // namespace calcnati

// Puts the unit's state back to its start values (tests).
void resetCalcnati();

class TFRechnerNational : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr CalculatorKind Kind = CalculatorKind::National;

    explicit TFRechnerNational(QWidget *parent = nullptr);

    // BerechneNational: the computation; SpeichereNational is the frame's Speichere.
    void Berechne() override;

    QRadioButton *OWerktag = nullptr;
    QRadioButton *OSonntag = nullptr;
    QRadioButton *OWeihnachtsWerktage = nullptr;
    QRadioButton *OFeiertag = nullptr;
    TCheckBox *KVordergrund = nullptr;
    QPushButton *ButtonCityTarife = nullptr;

    // The column of the table for the checked day radio.
    int dayIndex() const;

    void RGZoneClick(QObject *Sender);
    void OWerktagClick(QObject *Sender);
    void OSonntagClick(QObject *Sender);
    void OWeihnachtsWerktageClick(QObject *Sender);
    void OFeiertagClick(QObject *Sender);
    virtual void KVordergrundClick(QObject *Sender);
    virtual void ButtonCityTarifeClick(QObject *Sender);

protected:
    ~TFRechnerNational() override = default;
    void prepareControls() override;
    void preselectDay() override;
};

} // namespace qb
