#pragma once
// The intro window: a borderless greeting screen on which running labels tell,
// line by line, what the program does, while the maker's logo scrolls at the
// bottom right; six seconds after the last line it closes by itself, and a
// double click on the logo closes it at once.
#include "platform/ui/form.h"

namespace qb {

class TBMScroll;
class TPanel;
class TRunLabel;
class TTimer;

class TFSplash : public TForm3D {
    Q_OBJECT
public:
    explicit TFSplash(QWidget *parent = nullptr);
    ~TFSplash() override;

    void FormShow(QObject *Sender);
    void LDargebracht1Step(QObject *Sender);
    void LDargebracht2Step(QObject *Sender);
    void LFrageStep(QObject *Sender);
    void LFrageEnd(QObject *Sender);
    void LJa1Step(QObject *Sender);
    void LJa2Step(QObject *Sender);
    void LMitDemStep(QObject *Sender);
    void LProgNameStep(QObject *Sender);
    void LKeineMarkStep(QObject *Sender);
    void LText11Step(QObject *Sender);
    void LText12Step(QObject *Sender);
    void LText13Step(QObject *Sender);
    void LText14Step(QObject *Sender);
    void LText21Step(QObject *Sender);
    void LText22Step(QObject *Sender);
    void LText23Step(QObject *Sender);
    void LText31Step(QObject *Sender);
    void LText32Step(QObject *Sender);
    void SplashTimerTimer(QObject *Sender);
    void BMLumoDblClick(QObject *Sender);

    TPanel *Panel1 = nullptr;
    TRunLabel *LFrage = nullptr, *LJa1 = nullptr, *LJa2 = nullptr, *LMitDem = nullptr,
              *LProgName = nullptr, *LKeineMark = nullptr, *LText11 = nullptr, *LText12 = nullptr,
              *LText13 = nullptr, *LText14 = nullptr, *LText21 = nullptr, *LText22 = nullptr,
              *LText23 = nullptr, *LText31 = nullptr, *LText32 = nullptr,
              *LDargebracht1 = nullptr, *LDargebracht2 = nullptr;
    TBMScroll *BMLumo = nullptr;
    TTimer *SplashTimer = nullptr;

private:
    // When the label has reached its middle step: stops it there, puts the
    // window on top again and returns true.
    bool amZiel(TRunLabel *label);
    void obenHalten();
    // A label the sequence starts: shown first, since a hidden one draws nothing.
    static void starten(TRunLabel *label, int fromStep = 0);
};

// The intro window while it is shown.
extern TFSplash *FSplash;

// Creates a new intro window with the application as owner, shows it modally
// and frees it when it has closed; the stay-on-top state of other windows is
// left as it is. The start-up of a new version and the logo of the main
// window open it.
void SplashZeigen();

} // namespace qb
