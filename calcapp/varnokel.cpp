#include "calcapp/varnokel.h"

#include <QApplication>
#include <QPushButton>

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

VarnokelWindow::VarnokelWindow(QWidget *parent) : TFRechnerNational(parent, NoCreate{})
{
    DoCreate();
}

VarnokelWindow::~VarnokelWindow()
{
    DoDestroy();
}

void VarnokelWindow::FormCreate()
{
    sizeFromOkButton();
    application().setTitle(VarnokelTitel);
    // The name a window manager shows for the minimised window.
    setWindowIconText(VarnokelTitel);
    setCaption(QStringLiteral("Rechner für Deutschland"));
    ButtonCityTarife->hide();
    takeCurrentHour();
    preselectDay();
    readCommonKeys();
    RechnerFarbenLesen();
    // The program's window is an ordinary one; the user chooses stay-on-top
    // with the box, whose click handler makes it so.
    setStayOnTop(this, false);
    KVordergrund->setChecked(IniReadBool(section(), "Vordergrund", "Nein", "Ja", false));
    readPosition();
    finishCreation();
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

void VarnokelWindow::clearFormVariable()
{
    // The program's one window stays in its form variable until it is destroyed.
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
    int result = 0;
    {
        VarnokelWindow window;
        host.setWindow(&window);
        application().setMainForm(&window);
        window.Show();
        // Asked to end from outside, the program ends as closing its window
        // ends it; the window's destruction below saves its section.
        installOrderlyEnd([] { QCoreApplication::quit(); });
        result = QApplication::exec();
        // A window released during the loop would otherwise never be freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        application().setMainForm(nullptr);
        host.setWindow(nullptr);
    } // the window's destruction writes its settings
    // Only now: a failed write at an end from outside must not wait for a user.
    removeOrderlyEnd();
    setCalculatorHost(nullptr);
    setIniWriteFailureHandler({});
    return result;
}

} // namespace qb
