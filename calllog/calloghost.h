#pragma once
// What the call log's windows and its counting steps need of the main window:
// its stay-on-top choice and signal tones, the log file's name and folder in
// the log symbol's menu, the report of a record that could not be written,
// the saving of all settings, and the window itself as the parent and place
// of the log's dialogs. QUORBAN's main window provides it, so the call log
// links no part of that window.
#include <memory>

class QString;

namespace qb {

class TForm3D;

class CallLogHost {
public:
    virtual ~CallLogHost() = default;

    // The main window, parent and place of the log's dialogs; nullptr when
    // there is none.
    virtual TForm3D *mainWindow() const = 0;
    // The main window's stay-on-top choice (menu item "Im &Vordergrund").
    virtual bool stayOnTop() const = 0;
    // Its choice of signal tones (menu item "A&kustische Signale").
    virtual bool signalTones() const = 0;

    // The lines of the log symbol's menu: the file name with its extension,
    // and the folder of the log files.
    virtual void showLogName(const QString &fileName) = 0;
    virtual void showLogFolder(const QString &folder) = 0;

    // The warning of a log record that could not be written, over the main window.
    virtual void reportWriteFailure(const QString &text) = 0;
    // Writes every setting of the main window to the settings file.
    virtual void saveAllSettings() = 0;

    // What the log definition window sets in the main window: the checks of
    // the three connection-dialog items by InfoModus (0 none, 1 after the
    // call, 2 at its start); the check of "Protokollsymbol" with the log
    // symbol shown exactly when it is checked and logging is on; the log
    // controls enabled by the log mode (ProtokollSymbolAktualisieren).
    virtual void showInfoMode(int mode) = 0;
    virtual bool logSymbolChosen() const = 0;
    virtual void setLogSymbolChosen(bool chosen) = 0;
    virtual void updateLogControls() = 0;
    // The two lines of the log symbol's menu as they show now.
    virtual QString shownLogName() const = 0;
    virtual QString shownLogFolder() const = 0;
};

// The host in use; nullptr while none is set. The caller keeps ownership.
CallLogHost *callLogHost();
void setCallLogHost(CallLogHost *host);

// The host's answers, as they are without a host: no window, not on top, no tones.
TForm3D *hostWindow();
bool hostStayOnTop();
bool hostSignalTones();

// The main window takes its own stay-on-top setting again, as after every
// window or box shown over it.
void hostStayOnTopAgain();

// Shows a window of the call log modally over the main window (the form
// variable points at it meanwhile; prepare runs before it shows), releases
// it, and gives the main window its stay-on-top setting again.
template <class Window, class Prepare = void (*)(Window &)>
void showOverMainWindow(Window *&formVariable, Prepare prepare = [](Window &) {})
{
    auto window = std::make_unique<Window>(hostWindow());
    formVariable = window.get();
    prepare(*window);
    window->ShowModal();
    window.reset();
    hostStayOnTopAgain();
}

} // namespace qb
