#pragma once
// The frame that every calculator window follows: the common controls at
// their places, creation and the calculator's settings section, the duration
// with its seconds carry, the hour from the time edit, a computation for
// every input (none while the busy flag is set), the cost display with its
// warning colour, the online-service box, closing with the open flag.
//
// A calculator derives from CalculatorFrame, adds its own controls, binds its
// computation (Berechne) and calls DoCreate() at the end of its constructor
// (and DoDestroy() first in its destructor), so that the creation and save
// hooks reach the calculator itself.
#include <array>
#include <cstdint>
#include <string>
#include <QString>

#include "calculators/calcframe_display.h"
#include "platform/core/numbers.h"
#include "platform/ui/form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qb {

class TBevel;
class TCheckBox;
class TGauge;
class TImage;
class TLabel;
class TRadioGroup;
class TShape;
class TSpinEdit;
class TTimeEdit;

// The unit-level state of one calculator's unit (zero at program start, kept
// across window instances).
struct CalculatorState {
    bool *NeuberechnungAus = nullptr;            // busy flag
    std::int16_t *LetzteAusnutzung = nullptr;     // previous gauge percentage
    // The hour used by the computation, and the hour of the last computation
    // started by the time edit; nullptr for a calculator without a time of day.
    std::array<Word, 2> *RechnerStunde = nullptr;
};

class CalculatorFrame : public TForm3D {
    Q_OBJECT
public:
    ~CalculatorFrame() override;

    // The calculator's own name; its settings section is "Calculator, " + name.
    const std::string &name() const { return name_; }
    std::string section() const { return "Calculator, " + name_; }
    // Its index among the calculator open flags.
    int openFlag() const { return openFlag_; }

    // The computation: recomputes everything shown; returns at once while the
    // busy flag is set.
    virtual void Berechne() = 0;
    // The save routine: the section's keys, then the calculator colours.
    virtual void Speichere();

    // How many computations ran in this window (those stopped by the busy
    // flag not counted).
    int computations() const { return computations_; }

    // --- the common controls (names as the form has them) ------------------
    QGroupBox *GBTarifzeit = nullptr;
    TRadioGroup *RGZone = nullptr;
    QGroupBox *GBDauer = nullptr;
    TLabel *LMin = nullptr;
    TLabel *LSek = nullptr;
    TSpinEdit *SpinEditMin = nullptr;
    TSpinEdit *SpinEditSek = nullptr;
    TShape *Shape1 = nullptr;
    TShape *Shape2 = nullptr;
    QGroupBox *GBKosten = nullptr;
    TBevel *Bevel1 = nullptr;
    TLabel *LKosten = nullptr;
    QGroupBox *GBInformationen = nullptr;
    TLabel *LTarif = nullptr;
    TLabel *LDauer = nullptr;
    TLabel *LAusnutzung = nullptr;
    TLabel *LSekunden = nullptr;
    TLabel *LEinheiten = nullptr;
    TGauge *Gauge1 = nullptr;
    TImage *ILumo = nullptr;
    TCheckBox *KHints = nullptr;
    QPushButton *ButtonOk = nullptr;
    // Made by createTimeEdit() and createOnlineBox() for the calculators that have them.
    TTimeEdit *TimeEditZeitpunkt = nullptr;
    TLabel *Label3 = nullptr;
    TCheckBox *KDFUZuschlag = nullptr;

    // --- handlers ----------------------------------------------------------
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose(CloseAction &Action);
    virtual void FormDestroy();
    void SpinEditMinChange(QObject *Sender);
    void SpinEditSekChange(QObject *Sender);
    void TimeEditZeitpunktChange(QObject *Sender);
    void KHintsClick(QObject *Sender);
    virtual void KDFUZuschlagClick(QObject *Sender);
    void ButtonOkClick(QObject *Sender);

protected:
    // name: the section's name; caption: the base caption shown with the
    // calculator suffix; openFlag: the index of the open flag.
    CalculatorFrame(std::string name, QString caption, int openFlag, CalculatorState state,
                    QWidget *parent = nullptr);

    void createTimeEdit(); // TimeEditZeitpunkt with "Uhr" in GBTarifzeit
    void createOnlineBox(); // KDFUZuschlag, hidden until the window shows

    // --- the steps of creation, in the order FormCreate runs them ----------
    // Client size from the OK button (2 pixels beyond it) and the hint of KHints.
    void sizeFromOkButton();
    // Own steps before the settings are read (caption is set before).
    virtual void prepareControls() {}
    // Both hours := the hour of the current time of day.
    void takeCurrentHour();
    // Checks the day radio of today's day type (none in the frame).
    virtual void preselectDay() {}
    // "Tarifbereich", "Minuten", "Sekunden", "Hinweise", then readOwnKeys.
    void readCommonKeys();
    virtual void readOwnKeys() {}
    // A stored zone outside the group's items reads as the default 0.
    virtual void applyStoredZone(int zone);
    // "Fenster": its Left and Top, else centred on the screen.
    void readPosition();
    // Busy flag off, then one computation.
    void finishCreation();

    // Keys of the calculator's own, written after "Hinweise" and before "Fenster".
    virtual void writeOwnKeys() {}
    // Clears the calculator's form variable (its flag is cleared with it).
    virtual void clearFormVariable() {}

    // --- for the computation ---------------------------------------------------
    // False while the busy flag is set; else counts the computation.
    bool beginComputation();
    CalculatorColors colors() const;
    // The online step of the main window (60 s at 10 Pf without one).
    Word onlineStepSeconds() const;
    Word onlineStepPfennig() const;
    // Puts one computation's results on the controls.
    void showDisplay(const CalculatorDisplay &d);

    CalculatorState state_;

private:
    std::string name_;
    QString caption_;
    int openFlag_;
    int computations_ = 0;
};

// The hour a time edit's text names at its separator (see hourFromText).
std::optional<int> hourOfTimeEdit(const TTimeEdit &edit);

} // namespace qb
