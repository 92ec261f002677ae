#pragma once
// setup's start and its title screen: a full-screen gradient with the
// product's name, over which the wizard opens.
#include <array>
#include <cstdint>
#include <string>

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "setup/gfvcl.h"
#include "setup/progman.h"

// Every unit of setup lives in qb::setup: setup shares no code with the
// programs it installs, and its TFMain and FMain are other things than
// QUORBAN's of the same names.
namespace qb::setup {

// The product word of every text of setup.
extern const QString ProductName;                 // "Quorbis"
extern const std::array<QString, 3> TitleLines;   // version, maker's notice, rights

// Found at start.
extern std::string SourceDir;     // folder of the running setup, with final "/"
extern std::string SetupFileName; // the running setup's own file name
extern std::int64_t SetupSize;    // size of that file in bytes
extern std::string SystemDir;     // the user's icon folder, no final "/"
// The command-line parameters after the program name.
extern QStringList SetupParameters;

class TFMain;
class TFDiags;
extern TFMain *FMain;   // the title screen, the main form
extern TFDiags *FDiags; // the wizard

class TFMain : public QWidget {
    Q_OBJECT
public:
    explicit TFMain(QWidget *parent = nullptr);
    ~TFMain() override;

    TGradientFill *GradientFill1;
    TLabel *lblAppName;
    TLabel *lblVersion;
    TLabel *lblCopy1;
    TLabel *lblCopy2;
    TTimer *Timer;
    TDdeClientConv DDEClient;

    void FormCreate();
    void TimerTimer();

    // Set when the wizard has closed and the program ends.
    bool Terminated = false;

protected:
    void resizeEvent(QResizeEvent *e) override;
};

// Takes the caption bar off a window, keeping its border. A window without
// border or caption is left as it is.
void HideCaptionBar(QWidget *form);

// SourceDir, SetupFileName and SetupSize from the running program's file
// (the overload: from the given file).
void InitSourceInfo();
void InitSourceInfo(const QString &programFile);

// The user's icon folder, created when it is missing.
std::string SystemDirectory();

// The main block: application title "Setup", the title screen, the wizard,
// the message loop.
int RunSetup(int argc, char **argv);

// The start values of this unit's variables (tests).
void ResetSetupState();

} // namespace qb::setup
