#pragma once
// The saved lists of the connection dialog, ZIELE.DAT and KOSTELL.DAT: one
// entry a line, Windows-1252 text, read and written as a whole.
#include <string>
#include <vector>

namespace qb {

// Lines ended by CR LF or LF; a final line break adds no entry, inner blank
// lines are entries. An entry longer than 255 characters is cut. False (the
// entries untouched) when the file cannot be read.
bool ListeLesen(const std::string &Pfad, std::vector<std::string> &Eintraege);

// Replaces the file by the entries, each ended by CR LF. False with the
// system's reason when it cannot be written.
bool ListeSchreiben(const std::string &Pfad, const std::vector<std::string> &Eintraege,
                    std::string *Grund = nullptr);

// The order of the sorted lists: letters without regard to case, and
// accented letters with their base letter ("Ärger" before "Bahn"); texts
// equal so are ordered by their case-blind and then exact text.
bool ListenVorrang(const std::string &a, const std::string &b);

} // namespace qb
