#include "calcapp/varnokel.h"

#include <QApplication>
#include <QPushButton>

#include "calculators/calcopen.h"
#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/orderlyend.h"
#include "platform/ui/stayontop.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

const QString VarnokelTitel = QStringLiteral("Lumo-Kalvero");

void VarnokelWindow::prepareControls()
{
    application().setTitle(VarnokelTitel);
    // The name a window manager shows for the minimised window.
    setWindowIconText(VarnokelTitel);
    setCaption(QStringLiteral("Rechner für Deutschland"));
    ButtonCityTarife->hide();
    // The program's window is an ordinary one; the user chooses stay-on-top
    // with the box, whose click handler makes it so.
    setStayOnTop(this, false);
}

void VarnokelWindow::readOwnKeys()
{
    KVordergrund->setChecked(IniReadBool(section(), "Vordergrund", "Nein", "Ja", false));
}

void VarnokelWindow::FormShow()
{
    FensterImVordergrund(this, KVordergrund->checked());
    KDFUZuschlag->hide();
}

void VarnokelWindow::FormClose(CloseAction &)
{
    // The main form stays to be destroyed on the way out; closing it ends the program.
}

void VarnokelWindow::KVordergrundClick(QObject *)
{
    FensterImVordergrund(this, KVordergrund->checked());
}

void VarnokelWindow::KDFUZuschlagClick(QObject *)
{
    // The box is hidden: the online surcharge is never added here.
}

void VarnokelWindow::ButtonCityTarifeClick(QObject *)
{
    // The button is hidden: VARNOKEL has no City comparison calculator.
}

void VarnokelWindow::writeOwnKeys()
{
    IniWriteBool(section(), "Vordergrund", "Nein", "Ja", KVordergrund->checked());
}

bool VarnokelHost::stayOnTop() const
{
    return window_ && window_->KVordergrund->checked();
}

int VarnokelHauptprogramm()
{
    VarnokelHost host;
    setCalculatorHost(&host);
    // No application-wide report in this program: errors show in the
    // platform's standard error box, and the program goes on running.
    setExceptionHandler({});
    // The first write that fails in a run is told, in the same box.
    setIniWriteFailureHandler([](const std::string &path, const std::string &reason) {
        showStandardErrorBox(Exception(iniWriteFailureText(path, reason)));
    });
    VarnokelWindow *window = createCalculator<VarnokelWindow>(FRechnerNational);
    host.setWindow(window);
    application().setMainForm(window);
    window->Show();
    // Asked to end from outside, the program ends as closing its window ends
    // it; the window's destruction below saves its section.
    installOrderlyEnd([] { QCoreApplication::quit(); });
    const int result = QApplication::exec();
    // A window released during the loop would otherwise never be freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    application().setMainForm(nullptr);
    host.setWindow(nullptr);
    window->Free(); // its destruction writes its settings
    // Only now: a failed write at an end from outside must not wait for a user.
    removeOrderlyEnd();
    setCalculatorHost(nullptr);
    setIniWriteFailureHandler({});
    return result;
}

} // namespace qb
