#pragma once
// The City comparison calculator: a planned City call at the normal tariff
// beside CityPlus or CityWeekend, with what the special tariff saves, and a
// warning once the CityPlus budget of 400 units is used up. QUORBAN opens it
// from its main window and from the national calculator's City button (at
// most one window).
#include "calculators/calcframe.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qb {

class TPanel;
struct CityColumn;
struct CityDisplay;

class TFRechnerCity : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr CalculatorKind Kind = CalculatorKind::City;

    TFRechnerCity();

    void Berechne() override; // BerechneCity; SpeichereCity is the frame's Speichere

    QRadioButton *OWerktag = nullptr;
    QRadioButton *OSonntag = nullptr;
    QRadioButton *OFeiertag = nullptr;
    QRadioButton *OWeihnachtsWerktage = nullptr;
    QGroupBox *RGTarif = nullptr;
    TCheckBox *CBCityWeekend = nullptr;
    TCheckBox *CBCityPlus = nullptr;
    QGroupBox *GroupBox2 = nullptr; // "Sie sparen"
    TLabel *LSpar1 = nullptr;
    TPanel *PGauge = nullptr;
    TGauge *GaugeSparProzent = nullptr;
    QGroupBox *GBKosten = nullptr;
    QGroupBox *GBNormal = nullptr;
    TLabel *LKostenNormal = nullptr, *LEinheitenNormal = nullptr, *LEinheitNormal = nullptr,
           *LDauerNormal = nullptr, *LTarifNormal = nullptr;
    TGauge *Gauge1 = nullptr;
    QGroupBox *GBSpezial = nullptr;
    TLabel *LKostenSpezial = nullptr, *LEinheitenSpezial = nullptr, *LEinheitSpezial = nullptr,
           *LDauerSpezial = nullptr, *LTarifSpezial = nullptr;
    TGauge *Gauge2 = nullptr;
    TPanel *Panel1 = nullptr; // under GBSpezial
    TPanel *Panel2 = nullptr; // under GBNormal
    QPushButton *ButtonCityInfo = nullptr;

    // The budget warning may still be shown in this window.
    bool BudgetWarnung = false;

    // The column of the national table for the checked day radio.
    int dayIndex() const;

    void FormShow() override;
    void OWerktagClick(QObject *Sender);
    void RGTarifClick(QObject *Sender);
    void KDFUZuschlagClick(QObject *Sender) override;
    void ButtonCityInfoClick(QObject *Sender);

protected:
    ~TFRechnerCity() override = default;
    void prepareControls() override;
    void preselectDay() override;
    void readOwnKeys() override;
    void writeOwnKeys() override;

private:
    struct Column {
        QGroupBox *box;
        TLabel *cost, *units, *price, *unitLength, *tariff;
        TGauge *gauge;
    };
    Column normalColumn() const;
    Column specialColumn() const;
    void showColumn(const Column &c, const CityColumn &shown);
    void showSavings(const CityDisplay &d);
    void showBudgetWarning();

    // A warning that came due before the window stood, shown once it shows.
    bool warningPending_ = false;
    bool shown_ = false;
};

// The window while it exists (set by the opener, cleared when it closes).
extern TFRechnerCity *FRechnerCity;

} // namespace qb
