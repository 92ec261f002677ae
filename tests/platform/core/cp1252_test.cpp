/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and the helpers
 * that count and cut UTF-8 by characters. Each byte must survive the way to UTF-8 and back, while
 * text the code page cannot hold turns into question marks instead of raising an error.
 */
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>
#include <string>

using qb::cp1252ToUtf8;
using qb::utf8Left;
using qb::utf8Length;
using qb::utf8ToCp1252;

namespace {

// The bytes 0x80-0x9F, where Windows-1252 differs from Latin-1.
TEST(Cp1252, HighControlRangeHoldsTheWindowsCharacters)
{
    const struct {
        unsigned char byte;
        const char *utf8;
    } rows[] = {
        {0x80, "€"}, {0x82, "‚"}, {0x83, "ƒ"}, {0x84, "„"}, {0x85, "…"}, {0x86, "†"}, {0x87, "‡"},
        {0x88, "ˆ"}, {0x89, "‰"}, {0x8A, "Š"}, {0x8B, "‹"}, {0x8C, "Œ"}, {0x8E, "Ž"}, {0x91, "‘"},
        {0x92, "’"}, {0x93, "“"}, {0x94, "”"}, {0x95, "•"}, {0x96, "–"}, {0x97, "—"}, {0x98, "˜"},
        {0x99, "™"}, {0x9A, "š"}, {0x9B, "›"}, {0x9C, "œ"}, {0x9E, "ž"}, {0x9F, "Ÿ"},
        // unassigned: the C1 code of the same number
        {0x81, "\xC2\x81"}, {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"},
        {0x9D, "\xC2\x9D"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(static_cast<int>(r.byte));
        const std::string byte(1, static_cast<char>(r.byte));
        EXPECT_EQ(cp1252ToUtf8(byte), r.utf8);
        EXPECT_EQ(utf8ToCp1252(r.utf8), byte);
    }
}

TEST(Cp1252, EveryByteRoundTrips)
{
    // Byte 0 is part of the string too, so the conversion must go by length and not stop at a
    // terminator.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_EQ(utf8Length(utf8), 256u);
    EXPECT_EQ(utf8ToCp1252(utf8), all);
}

TEST(Cp1252, GermanTextBothWays)
{
    // The last e is written \x65 because a hex escape swallows the hex digits that follow it:
    // \xDFe would be read as one number.
    EXPECT_EQ(utf8ToCp1252("Zähler läuft: 5 € „heute“ – Größe"),
              "Z\xE4hler l\xE4uft: 5 \x80 \x84heute\x93 \x96 Gr\xF6\xDF\x65");
    EXPECT_EQ(cp1252ToUtf8("T\xF6ne \xDC\x62\x65rsicht"), "Töne Übersicht");
}

TEST(Cp1252, WhatTheCodePageLacksBecomesQuestionMark)
{
    const struct {
        const char *name;
        std::string utf8;
        std::string bytes;
    } rows[] = {
        {"greek", "Ω", "?"},
        {"cjk", "中文", "??"},
        {"emoji", "a\xF0\x9F\x98\x80z", "a?z"},
        {"c1_code_with_a_windows_character_on_its_byte", "\xC2\x80", "?"},
        {"latin_extended", "ł", "?"},
        {"stray_continuation_byte", "a\x80z", "a?z"},
        {"cut_sequence_at_end", "a\xC3", "a?"},
        {"cut_sequence_inside", "\xE2\x82z", "??z"},
        {"overlong_form", "\xC0\x80", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"invalid_lead_byte", "\xFF", "?"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(utf8ToCp1252(r.utf8), r.bytes);
    }
}

TEST(Cp1252, LengthsCountCharacters)
{
    EXPECT_EQ(utf8Length(""), 0u);
    EXPECT_EQ(utf8Length("Größe"), 5u);
    EXPECT_EQ(utf8Length("€\xF0\x9F\x98\x80"), 2u);
    EXPECT_EQ(utf8Length("a\xC3"), 2u); // a broken byte is one character, as it is written
    // The cut counts characters, not bytes: three characters of this word take four bytes. A count
    // beyond the end returns the whole text.
    EXPECT_EQ(utf8Left("Größe", 3), "Grö");
    EXPECT_EQ(utf8Left("Größe", 0), "");
    EXPECT_EQ(utf8Left("Größe", 9), "Größe");
    EXPECT_EQ(utf8Left("„a“", 2), "„a");
}

} // namespace
