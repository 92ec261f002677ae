#pragma once
// The frame that every calculator window follows: the common controls at
// their places, creation and the calculator's settings section, the duration
// with its seconds carry, the hour from the time edit, a computation for
// every input (none while the busy flag is set or creation runs), the cost
// display with its warning colour, the online-service box, closing with the
// open flag, destruction that saves.
//
// A calculator derives from CalculatorFrame, names its kind (static member
// Kind), adds its own controls in its constructor, implements Berechne and
// overrides the creation and save hooks it needs. It is made only by the
// openers of calcopen.h, which run its creation (FormCreate) once the whole
// window is built; its destruction handler (the save) runs while the whole
// window still exists, whether it was closed, freed at program end or
// released by the event loop, so neither can be half done.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <QString>

#include "calculators/calcframe_display.h"
#include "calculators/calchost.h"
#include "calculators/calckind.h"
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

// What a calculator is and which parts of the frame it has.
struct CalculatorDesign {
    CalculatorKind kind = CalculatorKind::National;
    std::string name; // its settings section is "Calculator, " + name
    QString caption;  // the base caption, shown with the calculator suffix
    // The zone group RGZone (149, 2, 145 x 89) with its key "Tarifbereich".
    // Without it the place is free for the calculator's own group.
    bool zone = true;
    // The one-column result block: GBKosten with LKosten, GBInformationen with
    // LTarif, LDauer, LAusnutzung, LSekunden, LEinheiten and Gauge1, filled by
    // showDisplay. Without it the calculator builds its own results there
    // (from y = 94 down to the OK button's row) and shows them with
    // showUnits and showCost.
    bool singleResult = true;
};

// The unit-level state of one calculator's unit: zero at program start and
// kept across window instances.
struct CalculatorUnitState {
    bool NeuberechnungAus = false;     // busy flag during the seconds carry
    std::int16_t LetzteAusnutzung = 0; // previous gauge percentage
    // The hour used by the computation, and the hour of the last computation
    // started by the time edit (used only by a calculator with a time edit).
    std::array<Word, 2> RechnerStunde{};
};

CalculatorUnitState &calculatorUnit(CalculatorKind kind);

// The online-service surcharge step of the main window.
struct OnlineStep {
    Word seconds = DefaultOnlineStepSeconds; // s per step
    Word pfennig = DefaultOnlineStepPfennig; // Pf per step
};

class CalculatorFrame : public TForm3D {
    Q_OBJECT
public:
    CalculatorKind kind() const { return design_.kind; }
    // The calculator's own name; its settings section is "Calculator, " + name.
    const std::string &name() const { return design_.name; }
    std::string section() const { return "Calculator, " + design_.name; }

    // The computation: recomputes everything shown; returns at once (through
    // beginComputation) while the busy flag is set or creation runs.
    virtual void Berechne() = 0;
    // The save routine: the section's keys, then the calculator colours.
    virtual void Speichere();

    // How many computations ran in this window (those stopped by the busy
    // flag or by creation not counted).
    int computations() const { return computations_; }

    // Destroys the window at once: its destruction handler (the save) runs
    // first, then it is deleted. The program's end uses it.
    void Free();

    // --- the common controls (names as the form has them) ------------------
    QGroupBox *GBTarifzeit = nullptr;
    TRadioGroup *RGZone = nullptr; // nullptr without the zone group
    QGroupBox *GBDauer = nullptr;
    TLabel *LMin = nullptr;
    TLabel *LSek = nullptr;
    TSpinEdit *SpinEditMin = nullptr;
    TSpinEdit *SpinEditSek = nullptr;
    TShape *Shape1 = nullptr;
    TShape *Shape2 = nullptr;
    // The one-column result block; nullptr without it.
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

    // For the openers: clears the form variable that holds this window.
    void setFormVariableReset(std::function<void()> reset) { formVariableReset_ = std::move(reset); }

protected:
    explicit CalculatorFrame(CalculatorDesign design, QWidget *parent = nullptr);
    // Only Free, the event loop (after closing) and the openers destroy a calculator.
    ~CalculatorFrame() override;
    // A release after closing comes here: the destruction handler runs
    // before the deletion, while the derived window still exists.
    bool event(QEvent *e) override;

    void createTimeEdit(); // TimeEditZeitpunkt with "Uhr" in GBTarifzeit
    void createOnlineBox(); // KDFUZuschlag, hidden until the window shows
    // Moves the foot row (ILumo, KHints, ButtonOk) dy pixels down, for a
    // calculator whose results need more room; the window's height follows
    // the OK button at creation.
    void lowerFootRow(int dy);

    // --- hooks of creation, in the order FormCreate calls them ---------------
    // Before: client size from the OK button, hint of KHints, the caption.
    // Own steps before the settings are read (items from settings, hiding).
    virtual void prepareControls() {}
    // Then: both hours := the current hour (with a time edit only).
    // Checks the day radio of today's day type (none in the frame).
    virtual void preselectDay() {}
    // Then: "Tarifbereich" (with the zone group), "Minuten", "Sekunden",
    // "Hinweise" and the calculator's own keys.
    virtual void readOwnKeys() {}
    // A stored zone outside the group's items reads as the default 0.
    virtual void applyStoredZone(int zone);
    // After: the calculator colours, "Fenster", then busy flag off and one computation.

    // Keys of the calculator's own, written after "Hinweise" and before "Fenster".
    virtual void writeOwnKeys() {}

    // --- for the computation ---------------------------------------------------
    // False while the busy flag is set or creation runs; else counts the computation.
    bool beginComputation();
    CalculatorColors colors() const;
    // What the frame reads of the main window: the online step (60 s at 10 Pf
    // without a main window).
    OnlineStep onlineStep() const;
    // Puts one computation's results on the one-column result block.
    void showDisplay(const CalculatorDisplay &d);
    // Puts a units display on any gauge and labels, keeping the unit's previous percentage.
    void showUnits(const UnitsDisplay &units, TGauge &gauge, TLabel &seconds, TLabel &unitsLabel);
    static void showCost(TLabel &label, const CostDisplay &cost);

    // Runs handler(r) when the radio button becomes checked (by the user or the program).
    void onChecked(QRadioButton *r, std::function<void(QObject *)> handler);

    CalculatorUnitState &unit() { return calculatorUnit(design_.kind); }

private:
    void createResultBlock();
    void sizeFromOkButton();
    void takeCurrentHour();
    void readCommonKeys();
    void readPosition();
    void finishCreation();
    // The window no longer holds its kind's open flag or its form variable.
    void forget();

    CalculatorDesign design_;
    bool creating_ = true;
    int computations_ = 0;
    std::function<void()> formVariableReset_;
};

// The hour a time edit's text names at its separator (see hourFromText).
std::optional<int> hourOfTimeEdit(const TTimeEdit &edit);

} // namespace qb
