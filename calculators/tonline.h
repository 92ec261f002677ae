#pragma once
// The T-Online calculator: what a planned T-Online connection costs - the
// City units of the access number and the T-Online surcharge for every
// started minute, with the Btx plus or the Internet surcharge on top. The
// surcharges are the main window's, read at every computation. QUORBAN opens
// it from its main window (at most one window).
#include "calculators/calcframe.h"

class QGroupBox;
class QRadioButton;

namespace qb {

class TFRechnerTOnline : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr CalculatorKind Kind = CalculatorKind::TOnline;

    TFRechnerTOnline();

    void Berechne() override; // BerechneTOnline; SpeichereTOnline is the frame's Speichere

    QRadioButton *OWerktag = nullptr;
    QRadioButton *OSonntag = nullptr;
    QGroupBox *GBZuschlaege = nullptr;
    TLabel *Label5 = nullptr;
    TCheckBox *KBTXplus = nullptr;
    TCheckBox *KInternet = nullptr;
    TLabel *LZuschlag = nullptr;

    // The surcharge of the last computation, Pf per minute.
    Longint TOnlineRechnerZuschlag = 0;

    void OWerktagClick(QObject *Sender);
    void OSonntagClick(QObject *Sender);
    void RGZoneClick(QObject *Sender);
    void KBtxPlusClick(QObject *Sender);
    void KInternetClick(QObject *Sender);

protected:
    ~TFRechnerTOnline() override = default;
    void prepareControls() override;
    void preselectDay() override;
};

// The window while it exists (set by the opener, cleared when it closes).
extern TFRechnerTOnline *FRechnerTOnline;

} // namespace qb
