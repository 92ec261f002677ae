#include "counter/state/logsettings.h"

namespace qb {

std::string DateiName = "QUORBAN";
std::string DateiEndung = "TXT";
std::string ProtokollPfad;
char UserZeichen = 9;
std::int16_t TrennzeichenArt = 0;
std::int16_t WechselTag = 1;
std::int16_t ProtokollModus = 0;
std::int16_t InfoModus = 0;
std::int16_t ZeitFormat = 0;
bool MitTOnlinekosten = false;
bool MitOnlinekosten = false;
bool MitKostenstelle = true;
bool MitVerbindungsziel = true;
std::int16_t DateiNummer = 1;
TDateTime LetzterWechsel = 0;
char Trennzeichen = 9;

std::string VerbindungsZiel;
std::string VerbindungsKostenstelle;
bool KeinProtokolleintrag = false;

bool KostenFensterBeiProgrammEnde = false;
bool KostenFensterNachVerbindung = false;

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
    DateiName = "QUORBAN";
    DateiEndung = "TXT";
    ProtokollPfad.clear();
    UserZeichen = 9;
    TrennzeichenArt = 0;
    WechselTag = 1;
    ProtokollModus = 0;
    InfoModus = 0;
    ZeitFormat = 0;
    MitTOnlinekosten = false;
    MitOnlinekosten = false;
    MitKostenstelle = true;
    MitVerbindungsziel = true;
    DateiNummer = 1;
    LetzterWechsel = 0;
    Trennzeichen = 9;
    VerbindungsZiel.clear();
    VerbindungsKostenstelle.clear();
    KeinProtokolleintrag = false;
    KostenFensterBeiProgrammEnde = false;
    KostenFensterNachVerbindung = false;
}

} // namespace qb
