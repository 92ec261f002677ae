#pragma once
// What a calculator window needs of the program that opened it: the main
// window's stay-on-top choice, its online-service surcharge, the calculator
// open flags, the opener of the City comparison calculator and that of the
// City information window. QUORBAN's main window provides it; VARNOKEL,
// which has no main window, provides its own. So the calculators link no
// part of QUORBAN's main window. The frame reads the data (online step, open
// flags) in one place each: CalculatorFrame::onlineStep and the open flag
// functions of calcframe.cpp.
#include <cstdint>

class QObject;
class QWidget;

namespace qb {

class CalculatorHost {
public:
    virtual ~CalculatorHost() = default;

    // The main window, which takes its own stay-on-top setting again when a
    // calculator closes; nullptr when there is none.
    virtual QWidget *mainWindow() const = 0;
    // The main window's stay-on-top choice (menu item "Im &Vordergrund").
    virtual bool stayOnTop() const = 0;

    // The online-service surcharge: s per step and Pf per step.
    virtual std::uint16_t onlineStepSeconds() const = 0;
    virtual std::uint16_t onlineStepPfennig() const = 0;

    // The open flag of calculator `index` (0 national, 1 Europe, 2 world,
    // 3 0180x, 4 0190x, 5 0137/0138, 6 personal, 7 mobile, 8 T-Online,
    // 9 City comparison): true while its window exists.
    virtual bool calculatorOpen(int index) const = 0;
    virtual void setCalculatorOpen(int index, bool open) = 0;

    // Opens the City comparison calculator, or brings it to the front.
    virtual void openCityCalculator(QObject *sender) = 0;
    // Shows the CityPlus and CityWeekend information window (modal), then
    // gives the main window its stay-on-top setting again.
    virtual void openCityInformation(QObject *sender) = 0;
};

// The host in use; nullptr while none is set. The caller keeps ownership.
CalculatorHost *calculatorHost();
void setCalculatorHost(CalculatorHost *host);

// The online-service step when no host says otherwise (60 s at 10 Pf).
constexpr std::uint16_t DefaultOnlineStepSeconds = 60;
constexpr std::uint16_t DefaultOnlineStepPfennig = 10;

} // namespace qb
