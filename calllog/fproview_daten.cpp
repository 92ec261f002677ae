/*
 * Cuts the raw bytes of a log into lines and fields and adds up the money columns found by their
 * header text. ProtokollTabelleLesen finds the line ends and hands each line to ProtokollFelder,
 * which splits it and converts it to UTF-8. ProtokollSummenBilden then works on that finished
 * table alone, and no state is kept between calls.
 */
#include "calllog/fproview_daten.h"

#include "platform/core/cp1252.h"
#include "platform/core/format.h"

namespace qb {

const std::array<const char *, 4> ProtokollGeldSpalten = {
    "Verbindungskosten [DM]", "Onlinezuschlag [DM]", "T-Onlinezuschlag [DM]", "Gesamtkosten [DM]"};

std::vector<std::string> ProtokollFelder(std::string_view zeile, char trenner)
{
    std::vector<std::string> felder;
    for (;;) {
        // The search runs on the raw bytes, before the conversion, because the separator is a
        // single Windows-1252 byte. "a;;b" gives "a", "" and "b"; a separator at the end gives a
        // last empty field.
        const std::size_t p = zeile.find(trenner);
        if (p == std::string_view::npos) {
            felder.push_back(cp1252ToUtf8(zeile));
            return felder;
        }
        felder.push_back(cp1252ToUtf8(zeile.substr(0, p)));
        zeile.remove_prefix(p + 1);
    }
}

ProtokollTabelle ProtokollTabelleLesen(std::string_view bytes, char trenner)
{
    ProtokollTabelle tabelle;
    bool kopf = true;
    while (!bytes.empty()) {
        std::size_t ende = bytes.find('\n');
        std::string_view zeile = bytes.substr(0, ende);
        // Without a further LF, ende is npos and ende + 1 would wrap to 0: nothing would be
        // removed and the loop would not end.
        bytes.remove_prefix(ende == std::string_view::npos ? bytes.size() : ende + 1);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        if (kopf) {
            // The old line buffer holds 255 characters.
            tabelle.kopf = ProtokollFelder(zeile.substr(0, 255), trenner);
            kopf = false;
        } else {
            tabelle.zeilen.push_back(ProtokollFelder(zeile, trenner));
        }
    }
    // No bytes at all: the header still gets one empty field, just as an empty first line would
    // give.
    if (kopf)
        tabelle.kopf = {std::string()};
    return tabelle;
}

ProtokollSummen ProtokollSummenBilden(const ProtokollTabelle &tabelle)
{
    ProtokollSummen s;
    for (std::size_t c = 0; c < tabelle.kopf.size(); ++c)
        for (std::size_t i = 0; i < ProtokollGeldSpalten.size(); ++i)
            if (tabelle.kopf[c] == ProtokollGeldSpalten[i])
                s.spalte[i] = static_cast<int>(c);
    for (std::size_t r = 0; r < tabelle.zeilen.size(); ++r) {
        const std::vector<std::string> &zeile = tabelle.zeilen[r];
        for (std::size_t i = 0; i < s.spalte.size(); ++i) {
            if (s.spalte[i] < 0 || static_cast<std::size_t>(s.spalte[i]) >= zeile.size())
                continue;
            const std::string &zelle = zeile[static_cast<std::size_t>(s.spalte[i])];
            if (zelle.empty())
                continue;
            long double wert = 0;
            if (!TextToFloat(zelle, wert)) {
                // Records are walked from the top and, within one, in the order of
                // ProtokollGeldSpalten, so "first" need not mean leftmost. Record index 0 and
                // field index 3 are reported as 1 and 4.
                if (!s.fehler)
                    s.fehler = ProtokollFehlzelle{static_cast<int>(r) + 1, s.spalte[i] + 1, zelle};
                continue;
            }
            s.summe[i] = s.summe[i] + wert;
        }
    }
    return s;
}

} // namespace qb
