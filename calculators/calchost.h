#pragma once
// What a calculator window needs of the program that opened it, beyond the
// counter's state (counter/state: online step, personal tariffs, T-Online
// surcharges, the open flags): the main window's stay-on-top choice and its
// openers of the City comparison calculator and of the City information
// window. QUORBAN's main window provides it; VARNOKEL, which has no main
// window, provides its own. So the calculators link no part of QUORBAN's
// main window.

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

    // Opens the City comparison calculator, or brings it to the front.
    virtual void openCityCalculator(QObject *sender) = 0;
    // Shows the CityPlus and CityWeekend information window (modal), then
    // gives the main window its stay-on-top setting again.
    virtual void openCityInformation(QObject *sender) = 0;
};

// The host in use; nullptr while none is set. The caller keeps ownership.
CalculatorHost *calculatorHost();
void setCalculatorHost(CalculatorHost *host);

} // namespace qb
