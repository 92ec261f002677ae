/*
 * Builds the lines of the call log and puts them on disk. Header and records both pass through
 * verbinden, which applies the column switches and the separator, so the two match as long as
 * those settings stay the same between the calls. Whole files are written through C streams in
 * DateiSchreiben, while a record is appended through a plain descriptor. Both ways report the
 * first error they meet as the system's text.
 */
#include "calllog/fprotkol.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include "calllog/werkzeug_protokoll.h"
#include "counter/state/logsettings.h"
#include "platform/core/cp1252.h"
#include "platform/core/errors.h"

namespace qb {

namespace {

const char *const Kopf[12] = {"Verbindungsziel",
                              "Kostenstelle",
                              "Tarifzone",
                              "Datum",
                              "Uhrzeit",
                              "Verbindungsdauer [Min.]",
                              "Restzeit [Sek.]",
                              "Tarifeinheiten",
                              "Verbindungskosten [DM]",
                              "Onlinezuschlag [DM]",
                              "T-Onlinezuschlag [DM]",
                              "Gesamtkosten [DM]"};

// Reads the switches at each call. The total in column 11 appears as soon as either surcharge is
// on; with both off it would add nothing to column 8.
bool spalteAn(int i)
{
    switch (i) {
    case 0: return MitVerbindungsziel;
    case 1: return MitKostenstelle;
    case 9: return MitOnlinekosten;
    case 10: return MitTOnlinekosten;
    case 11: return MitOnlinekosten || MitTOnlinekosten;
    default: return true;
    }
}

// Fields already in Windows-1252; the columns out of force are left out.
std::string verbinden(const std::array<std::string, 12> &felder)
{
    std::string zeile;
    bool erstes = true;
    for (int i = 0; i < 12; ++i) {
        if (!spalteAn(i))
            continue;
        // Tied to the first column written, not to i == 0: with MitVerbindungsziel off the line
        // starts at column 1 and must not begin with a separator.
        if (!erstes)
            zeile += Trennzeichen;
        zeile += felder[static_cast<size_t>(i)];
        erstes = false;
    }
    return zeile;
}

// In the code page, so that a "?" written for a character it lacks is caught
// too when "?" is the separator.
std::string textfeld(const std::string &utf8)
{
    std::string s = utf8ToCp1252(utf8);
    for (char &c : s)
        if (c == Trennzeichen || c == '\r' || c == '\n')
            c = ' ';
    return s;
}

std::string systemGrund(int err) { return std::strerror(err); }


bool alleSchreiben(int fd, const std::string &daten)
{
    size_t geschrieben = 0;
    // write may take only part of the data, so the rest is sent again from the offset reached; a
    // call broken off by a signal is repeated.
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        geschrieben += static_cast<size_t>(n);
    }
    return true;
}

// Takes over fd and closes it on success and failure alike. A failing close counts too, since a
// late write error may show only there; an earlier write error keeps its place as the reason.
bool schreibenUndSchliessen(int fd, const std::string &daten, std::string *grund)
{
    int err = 0;
    if (!alleSchreiben(fd, daten))
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err != 0) {
        if (grund)
            *grund = systemGrund(err);
        return false;
    }
    return true;
}

} // namespace

bool ProtokollNameGueltig(const std::string &Name, std::string *Grund)
{
    // An empty name and extension would name the folder itself ("/.").
    if (DateinamenteilGueltig(Name) && DateinamenteilGueltig(DateiEndung) &&
        !(Name.empty() && DateiEndung.empty()))
        return true;
    if (Grund)
        *Grund = EInOutError::messageFor(3);
    return false;
}

std::string ProtokollKopfZeile()
{
    std::array<std::string, 12> felder;
    for (int i = 0; i < 12; ++i)
        felder[static_cast<size_t>(i)] = utf8ToCp1252(Kopf[i]);
    return verbinden(felder);
}

// Only the first three values are free text and get blanks for separators. The others are merely
// converted, so the caller must pass them without a separator or line break.
std::string ProtokollEintragZeile(const std::array<std::string, 12> &Werte)
{
    std::array<std::string, 12> felder;
    for (size_t i = 0; i < 12; ++i)
        felder[i] = i < 3 ? textfeld(Werte[i]) : utf8ToCp1252(Werte[i]);
    return verbinden(felder);
}

bool ProtokollKopfSchreiben(std::FILE *Datei)
{
    const std::string zeile = ProtokollKopfZeile() + "\r\n";
    return std::fwrite(zeile.data(), 1, zeile.size(), Datei) == zeile.size();
}

bool DateiSchreiben(const std::string &Pfad, const std::string &Bytes, std::string *Grund)
{
    errno = 0;
    std::FILE *f = std::fopen(Pfad.c_str(), "wbe");
    if (!f) {
        if (Grund)
            *Grund = systemGrund(errno);
        return false;
    }
    errno = 0;
    int err = 0;
    // fwrite may only fill the buffer; fflush brings out errors such as a full disk. errno was
    // cleared before, so if it is still 0 after a failure, EIO stands in and the failure keeps a
    // reason.
    if (std::fwrite(Bytes.data(), 1, Bytes.size(), f) != Bytes.size() || std::fflush(f) != 0)
        err = errno ? errno : EIO;
    if (std::fclose(f) != 0 && err == 0)
        err = errno ? errno : EIO;
    if (err != 0) {
        if (Grund)
            *Grund = systemGrund(err);
        return false;
    }
    return true;
}

bool ProtokollDateiErzeugen(const std::string &Pfad, std::string *Grund)
{
    return DateiSchreiben(Pfad, ProtokollKopfZeile() + "\r\n", Grund);
}

bool ProtokollEintragSchreiben(const std::array<std::string, 12> &Werte, std::string *Grund)
{
    if (!ProtokollNameGueltig(DateiName, Grund))
        return false;
    // O_APPEND places the write at the current end of the file, even when another program has
    // lengthened it since.
    const int fd = ::open(ProtokollDateiPfad().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        if (Grund)
            *Grund = systemGrund(errno);
        return false;
    }
    return schreibenUndSchliessen(fd, ProtokollEintragZeile(Werte) + "\r\n", Grund);
}

} // namespace qb
