/*
 * Names and creates the call-log file, with the windows this involves. ProtokollDateiAnlegen takes
 * its steps in a fixed order: resolve the name and show it in the main window, check it, see
 * whether the file exists, ask before replacing it, then create it. Extension and folder come from
 * the shared log settings. Refusals and standard exceptions come back as false, so a caller needs
 * no handler for them.
 */
#include "calllog/fprotkol_fenster.h"

#include <sys/stat.h>
#include <QString>
#include "calllog/fprotkol.h"
#include "calllog/werkzeug_protokoll.h"
#include "calllog/calloghost.h"
#include "counter/state/logsettings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

// True for whatever stat can reach, a directory included; a failed stat counts as missing,
// whatever its cause.
bool vorhanden(const std::string &pfad)
{
    struct stat st;
    return ::stat(pfad.c_str(), &st) == 0;
}

bool ueberschreibenFragen(const std::string &name, TForm3D *fenster)
{
    TForm3D *ort = fenster ? fenster : hostWindow();
    if (ort)
        FensterImVordergrund(ort, false);
    const QString text = u("Die Datei ") + q(name) + u(".") + q(DateiEndung) +
                         u(" existiert bereits!") + u("\r") +
                         u("Soll die bestehende Datei gelöscht werden, ") + u("\r") +
                         u("damit eine neue Datei angelegt werden kann?");
    const int antwort = ort ? MessageDlgPos(text, mtConfirmation, mbYes | mbNo, 0, ort->Left(),
                                            ort->Top() + 115)
                            : MessageDlg(text, mtConfirmation, mbYes | mbNo);
    return antwort == mrYes;
}

} // namespace

std::string ProtokollDateiName(std::int16_t Mode, const std::string &Name)
{
    const std::string ergebnis = ProtokollNameErmitteln(Mode, Name);
    if (CallLogHost *host = callLogHost()) {
        host->showLogName(q(ergebnis + "." + DateiEndung));
        host->showLogFolder(q(ProtokollPfad));
    }
    return ergebnis;
}

bool ProtokollDateiAnlegen(bool Force, std::int16_t Mode, std::string &Name, TForm3D *Fenster,
                           QWidget *OkKnopf, std::string *Grund)
{
    try {
        // Name is replaced before the checks, so the caller holds the resolved name even when
        // false comes back.
        Name = ProtokollDateiName(Mode, Name);
        if (!ProtokollNameGueltig(Name, Grund))
            return false;
        const std::string pfad = ProtokollDateiPfad(Name);
        const bool gibtEs = vorhanden(pfad);
        // Without Force an existing file is left as it is and counts as success, so a counter
        // start does not empty a log.
        if (gibtEs && !Force)
            return true;
        if (gibtEs) {
            if (!ueberschreibenFragen(Name, Fenster))
                return false;
            if (Fenster)
                FensterImVordergrund(Fenster, hostStayOnTop());
            if (OkKnopf)
                OkKnopf->setEnabled(true);
        }
        return ProtokollDateiErzeugen(pfad, Grund);
    } catch (const std::exception &e) {
        if (Grund)
            *Grund = e.what();
        return false;
    }
}

} // namespace qb
