/*
 * Converts between UTF-8 and code page 1252, and counts or cuts UTF-8 by characters. decodeOne
 * drives the conversion to the code page as well as the counting, so each byte of a broken
 * sequence becomes one '?' in the former and counts as one character in the latter. Broken input
 * therefore never stops these functions. isUtf8BeyondAscii does its own stricter scan and gives up
 * at the first bad sequence.
 */
#include "platform/core/cp1252.h"

#include <array>

namespace qb {

namespace {

// 0x80-0x9F; the unassigned bytes map to the C1 code of the same number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// Lies above U+10FFFF, so it cannot be mistaken for a decoded character.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// One step of UTF-8 decoding from pos: the code point (kInvalid for a broken
// sequence, which then covers a single byte) and the bytes it took.
char32_t decodeOne(std::string_view s, std::size_t pos, std::size_t &length)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    length = 1;
    if (b0 < 0x80)
        return b0;
    int extra;
    char32_t cp;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return kInvalid;
    }
    // The last byte needed is at pos + extra, so a sequence cut off by the end of the text is
    // broken. `length` is still 1, and decoding resumes at the very next byte.
    if (pos + extra >= s.size())
        return kInvalid;
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80)
            return kInvalid;
        cp = (cp << 6) | (b & 0x3F);
    }
    // `min` refuses overlong forms: C0 80 would decode to 0, which is below 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kInvalid;
    length = static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Three bytes are enough, since the callers pass only code page characters, the highest being
// U+2122. U+20AC becomes E2 82 AC.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int encodeOne(char32_t cp)
{
    // These ranges have the same number in both sets. 0x80 to 0x9F must go through the table:
    // U+0081 is found there and kept, but U+0080 is not and becomes '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp)
            return static_cast<int>(0x80 + i);
    return '?';
}

} // namespace

std::string utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t length;
        const char32_t cp = decodeOne(utf8, pos, length);
        out += static_cast<char>(cp == kInvalid ? '?' : encodeOne(cp));
        pos += length;
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Only an estimate that allows for some longer characters; the string grows if more is needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else if (b < 0xA0)
            appendUtf8(out, kHigh[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

// Equals the number of bytes that utf8ToCp1252 gives for the same text.
std::size_t utf8Length(std::string_view utf8)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t length;
        decodeOne(utf8, pos, length);
        pos += length;
        ++count;
    }
    return count;
}

// Cuts only between characters and copies the bytes unchanged, broken ones included. A text with
// fewer characters comes back whole.
std::string utf8Left(std::string_view utf8, std::size_t characters)
{
    std::size_t pos = 0;
    while (pos < utf8.size() && characters > 0) {
        std::size_t length;
        decodeOne(utf8, pos, length);
        pos += length;
        --characters;
    }
    return std::string(utf8.substr(0, pos));
}

// True only if the entire text is valid UTF-8 and holds at least one character beyond ASCII; empty
// and pure ASCII texts give false. A lone code page byte FC gives false, the pair C3 BC gives
// true.
bool isUtf8BeyondAscii(std::string_view text)
{
    bool beyond = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        beyond = true;
        std::size_t extra = 0;
        // C0 and C1 could only begin overlong forms, and bytes above F4 only code points that are
        // too high, so they leave `extra` at 0 and fail.
        if (b >= 0xC2 && b <= 0xDF)
            extra = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            extra = 2;
        else if (b >= 0xF0 && b <= 0xF4)
            extra = 3;
        if (extra == 0 || i + extra >= text.size())
            return false;
        // The second byte's range excludes overlong forms, surrogates and
        // code points beyond U+10FFFF.
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        const unsigned char low = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
        if (b1 < low || b1 > high)
            return false;
        for (std::size_t k = 2; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return beyond;
}


} // namespace qb
