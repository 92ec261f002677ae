/*
 * Turns a list file into UTF-8 strings and back, and ranks two such strings for sorting. Reading
 * takes the whole file into memory before cutting it into lines, so the caller's vector changes
 * only once all bytes have arrived. Writing joins the entries into one block and leaves the disk
 * work to DateiSchreiben. The ranking works on Windows-1252 bytes, one byte a character, so a
 * small table can fold the accents.
 */
#include "calllog/fnummer_listen.h"
#include "calllog/fprotkol.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include "platform/core/cp1252.h"

namespace qb {

bool ListeLesen(const std::string &Pfad, std::vector<std::string> &Eintraege)
{
    std::FILE *f = std::fopen(Pfad.c_str(), "rbe");
    if (!f)
        return false;
    std::string bytes;
    char puffer[4096];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0)
        bytes.append(puffer, n);
    // The loop ends alike at the end of the file and on an error; the flag must be read before
    // fclose makes f unusable.
    const bool fehler = std::ferror(f) != 0;
    std::fclose(f);
    if (fehler) // a folder of that name, a read error
        return false;
    std::vector<std::string> zeilen;
    size_t anfang = 0;
    while (anfang < bytes.size()) {
        size_t ende = bytes.find('\n', anfang);
        const bool letzte = ende == std::string::npos;
        if (letzte)
            ende = bytes.size();
        std::string zeile = bytes.substr(anfang, ende - anfang);
        // Only a line that had its LF loses the CR: "A\r\nB\r" gives "A" and "B\r".
        if (!letzte && !zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(utf8Left(cp1252ToUtf8(zeile), 255));
        // After an unterminated last line this is size + 1, which ends the loop.
        anfang = ende + 1;
    }
    Eintraege = std::move(zeilen);
    return true;
}

bool ListeSchreiben(const std::string &Pfad, const std::vector<std::string> &Eintraege,
                    std::string *Grund)
{
    std::string bytes;
    for (const std::string &e : Eintraege)
        bytes += utf8ToCp1252(e) + "\r\n";
    return DateiSchreiben(Pfad, bytes, Grund);
}

namespace {

// Windows-1252 byte to its sorting letter: lower case, accents dropped.
// Letters the code page has beyond a-z (ß, æ, œ, ø, þ, ð) keep their place
// after the plain letters.
unsigned char sortierzeichen(unsigned char c)
{
    // Indexed by c - 0xC0: Ä is 0xC4, entry 4, so "a". The signs 0xD7 and 0xF7 map to themselves.
    static const char *const basis =
        // 0xC0-0xDF
        "aaaaaaaceeeeiiii"
        "dnooooo\xD7ouuuuy\xFE\xDF"
        // 0xE0-0xFF
        "aaaaaaaceeeeiiii"
        "dnooooo\xF7ouuuuy\xFEy";
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c - 'A' + 'a');
    if (c == 0x8A || c == 0x9A)
        return 's';
    if (c == 0x8E || c == 0x9E)
        return 'z';
    if (c == 0x9F)
        return 'y';
    if (c >= 0xC0) {
        const unsigned char b = static_cast<unsigned char>(basis[c - 0xC0]);
        return b;
    }
    return c;
}

int vergleichen(const std::string &a, const std::string &b, bool basisbuchstaben)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (basisbuchstaben) {
            x = sortierzeichen(x);
            y = sortierzeichen(y);
        } else {
            if (x >= 'A' && x <= 'Z')
                x = static_cast<unsigned char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z')
                y = static_cast<unsigned char>(y - 'A' + 'a');
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    // One text is the start of the other; the shorter ranks first.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

} // namespace

bool ListenVorrang(const std::string &a, const std::string &b)
{
    const std::string x = utf8ToCp1252(a), y = utf8ToCp1252(b);
    // Each pass only settles ties of the one before: "Arger" and "Ärger" tie here, then "a" (0x61)
    // ranks before 0xC4. Equal texts give false, as std::sort needs.
    if (int r = vergleichen(x, y, true))
        return r < 0;
    if (int r = vergleichen(x, y, false))
        return r < 0;
    return x < y;
}

} // namespace qb
