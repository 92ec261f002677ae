/*
 * Takes the call log through one call: the start prepares the file, the stop writes the record,
 * and a last step reports a failure. The three share the static state in fehler: the start notes a
 * failed creation, the stop turns a lost record into a waiting warning with path and reason, and
 * ProtokollFehlerMelden shows it once. A failed record therefore does not hold up the stop with a
 * box.
 */
#include "calllog/fprotkol_zaehler.h"

#include <QString>
#include "calllog/fnummer.h"
#include "calllog/fprotkol.h"
#include "calllog/fprotkol_fenster.h"
#include "calllog/werkzeug_protokoll.h"
#include "calllog/calloghost.h"
#include "counter/state/mainstate.h"
#include "counter/state/logsettings.h"
#include "platform/ui/dialogs.h"

namespace qb {

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

struct Fehler {
    bool anlage = false;       // creation at the start failed
    std::string anlageGrund;
    bool melden = false;       // a warning waits for the end of the stop
    std::string pfad, grund;
};
Fehler fehler;

} // namespace

void ProtokollZaehlerStart()
{
    // Cleared ahead of the mode check, so a failure noted earlier does not survive into a call
    // without logging.
    fehler.anlage = false;
    fehler.anlageGrund.clear();
    if (ProtokollModus <= 0)
        return;
    std::string grund;
    // Force is false, so nothing is asked here; DateiName goes in by reference and comes back as
    // the name for this call.
    if (!ProtokollDateiAnlegen(false, ProtokollModus, DateiName, nullptr, nullptr, &grund)) {
        fehler.anlage = true;
        fehler.anlageGrund = grund;
    }
    if (CallLogHost *host = callLogHost())
        host->showLogName(q(DateiName + "." + DateiEndung));
    if (InfoModus == 2)
        VerbindungsInfoZeigen(u("&Weiter"));
}

void ProtokollZaehlerStopp(Anrufdaten Anruf)
{
    if (ProtokollModus > 0) {
        // The dialog call comes before the skip flag, destination and cost centre are read, so a
        // change to them during it still counts for this record.
        if (InfoModus == 1)
            VerbindungsInfoZeigen(u("&Speichern"));
        // Only tariff kinds 8 and 9 keep the Tarifname already set; with Tarifart 3, say, the
        // record carries Bereichsname.
        if (Tarifart != 8 && Tarifart != 9)
            Tarifname = Bereichsname;
        if (!KeinProtokolleintrag) {
            Anruf.ziel = VerbindungsZiel;
            Anruf.kostenstelle = VerbindungsKostenstelle;
            Anruf.tarifname = Tarifname.toStdString();
            Anruf.zeitFormat = ZeitFormat;
            std::string grund;
            bool geschrieben = false;
            try {
                geschrieben = ProtokollEintragSchreiben(ProtokollEintragTexte(Anruf), &grund);
            } catch (const std::exception &e) {
                // The stop must go on to the totals whatever the record does.
                grund = e.what();
            }
            if (!geschrieben) {
                fehler.melden = true;
                fehler.pfad = ProtokollDateiPfad();
                // The cause is the failed creation when there was one.
                fehler.grund = fehler.anlage ? fehler.anlageGrund : grund;
            }
        }
    }
    // Outside the mode check, so a skip set while logging is off cannot swallow a later record.
    KeinProtokolleintrag = false;
    fehler.anlage = false;
}

void ProtokollFehlerMelden()
{
    if (!fehler.melden)
        return;
    // Cleared before the box opens, so a call arriving while it is open does not report the same
    // failure twice.
    fehler.melden = false;
    const QString text = u("Der Eintrag für diese Verbindung konnte nicht in die Protokolldatei ") +
                         q(fehler.pfad) + u(" geschrieben werden: ") + q(fehler.grund);
    if (CallLogHost *host = callLogHost())
        host->reportWriteFailure(text);
    else
        MessageDlg(text, mtWarning, mbOK);
}

void resetProtokollZaehler() { fehler = Fehler(); }

} // namespace qb
