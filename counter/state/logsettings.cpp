/*
 * Holds the log settings and the current call's values as globals, which a static object sets at
 * program start through resetLogSettings. Trennzeichen is a derived copy, so TrennzeichenAbleiten
 * has to run after TrennzeichenArt or UserZeichen changes.
 */
#include "counter/state/logsettings.h"

#include "counter/state/einstellungen.h"

namespace qb {

std::string DateiName;
std::string DateiEndung;
std::string ProtokollPfad;
char UserZeichen;
std::int16_t TrennzeichenArt;
std::int16_t WechselTag;
std::int16_t ProtokollModus;
std::int16_t InfoModus;
std::int16_t ZeitFormat;
bool MitTOnlinekosten;
bool MitOnlinekosten;
bool MitKostenstelle;
bool MitVerbindungsziel;
std::int16_t DateiNummer;
TDateTime LetzterWechsel = 0;
char Trennzeichen = 9;

std::string VerbindungsZiel;
std::string VerbindungsKostenstelle;
bool KeinProtokolleintrag = false;

bool KostenFensterBeiProgrammEnde;
bool KostenFensterNachVerbindung;

void TrennzeichenAbleiten()
{
    switch (TrennzeichenArt) {
    case 0: Trennzeichen = 9; break;
    case 1: Trennzeichen = ';'; break;
    case 2: Trennzeichen = UserZeichen; break;
    default: break;
    }
}

void resetLogSettings()
{
    // The settings start at the defaults of their table.
    EinstellungenStandard(true);
    LetzterWechsel = 0;
    // Matches the default TrennzeichenArt of 0, so no derivation is needed here.
    Trennzeichen = 9;
    VerbindungsZiel.clear();
    VerbindungsKostenstelle.clear();
    KeinProtokolleintrag = false;
}

namespace {
// Stays below the variables: they are constructed in order of definition, and the strings must
// exist before they are assigned.
struct StartValues {
    StartValues() { resetLogSettings(); }
} startValues;
} // namespace

} // namespace qb
