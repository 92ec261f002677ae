#pragma once
// VARNOKEL: the national calculator as a program of its own, on the settings
// file it shares with QUORBAN. Its window is the national calculator with a
// few differences: its own caption and application title, no City button and
// no online box, its own stay-on-top box saved as "Vordergrund", and closing
// it ends the program.
#include <QString>

#include "calculators/calchost.h"
#include "calculators/calckind.h"
#include "calculators/calcnati.h"

namespace qb {

// The program's title while minimised and in the task list.
extern const QString VarnokelTitel; // "Lumo-Kalvero"

class VarnokelWindow : public TFRechnerNational {
    Q_OBJECT
public:
    using TFRechnerNational::TFRechnerNational;

    void FormShow() override;
    void FormClose(CloseAction &Action) override;
    void KVordergrundClick(QObject *Sender) override;
    void KDFUZuschlagClick(QObject *Sender) override;
    void ButtonCityTarifeClick(QObject *Sender) override;

protected:
    // The program's title and caption, no City button, an ordinary window.
    void prepareControls() override;
    void readOwnKeys() override;  // "Vordergrund"
    void writeOwnKeys() override; // "Vordergrund"
};

// What the calculator asks of the program: there is no main window, no
// other calculator and no online setting in VARNOKEL.
class VarnokelHost : public CalculatorHost {
public:
    explicit VarnokelHost(const VarnokelWindow *window = nullptr) : window_(window) {}
    void setWindow(const VarnokelWindow *window) { window_ = window; }

    QWidget *mainWindow() const override { return nullptr; }
    bool stayOnTop() const override; // the window's own "Im Vordergrund"
    void openCityCalculator(QObject *) override {}
    void openCityInformation(QObject *) override {}

private:
    const VarnokelWindow *window_;
};

// The program after the application object and the shared start-up: the
// calculator window as the main form, then the message loop; the window is
// destroyed (and saves its settings) before this returns the exit code.
int VarnokelHauptprogramm();

} // namespace qb
