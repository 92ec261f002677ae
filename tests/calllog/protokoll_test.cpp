// Naming of the log files, the header and record lines, creating and
// appending to the file, the saved lists and the cost-overview texts.
#include <algorithm>
#include <array>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>
#include "calllog/fnummer_listen.h"
#include "calllog/fprotkol.h"
#include "calllog/kosten.h"
#include "calllog/werkzeug_protokoll.h"
#include "counter/state/logsettings.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "tariff/iniutil.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

// Checks the call log's helpers by their exact output: file names, record bytes, saved lists and
// overview texts. The code under test works on global settings, so a test sets those globals,
// calls a function and compares the result. CalllogFiles gives each of its tests a fresh folder
// and points both the log path and the settings file into it; tests without that fixture reset the
// globals themselves where they change them. Files are read and written as raw bytes, so line ends
// and Windows-1252 characters are compared unconverted. Dates come from a fake clock wherever the
// result depends on today.
std::string readBytes(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. Binary mode matters because several tests differ only in CR LF against
// LF or in single code page bytes.
void writeBytes(const fs::path &p, const std::string &bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class CalllogFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings live in globals, so values left by an earlier test are cleared before this one
        // points them at its own folder.
        resetIniutil();
        resetLogSettings();
        std::string tmpl = (fs::temp_directory_path() / "quorbis-log-XXXXXX").string();
        // mkdtemp() writes the final name over the X characters, so it needs the string's own
        // writable buffer. A fatal failure here keeps the test body from running without a folder.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        ini = (dir / "QUORBAN.INI").string();
        // This sets the name alone and creates no file, which lets a test prove that an operation
        // stored nothing.
        IniSetFileName(ini);
        ProtokollPfad = dir.string();
    }
    void TearDown() override
    {
        resetIniutil();
        resetLogSettings();
        fs::remove_all(dir);
    }

    // The value of [Protokoll] key as the settings file holds it.
    std::string stored(const std::string &key) const
    {
        // The text is searched with a CR LF put in front, so a key on the very first line is found
        // too and a key that merely ends in the same letters is not. The section is not looked at.
        const std::string text = readBytes(ini);
        const std::string start = "\r\n" + key + "=";
        const size_t at = ("\r\n" + text).find(start);
        if (at == std::string::npos)
            return "<none>";
        // The position belongs to the text with two extra characters in front, hence the minus 2.
        // For "[P]\r\nA=1\r\n" the match is at 5 and start is 4 long, so from is 7, the "1". A
        // value without a closing line break runs to the end of the text.
        const size_t from = at + start.size() - 2;
        return text.substr(from, text.find("\r\n", from) - from);
    }

    // The folder of the running test; TearDown deletes it with everything in it, the settings file
    // included.
    fs::path dir;
    std::string ini;
};

// --- naming ---------------------------------------------------------------------

TEST(TagImMonat, MovesADayTheMonthLacksToItsLastDay)
{
    // y, m and d go in; ey, em and ed are the date expected. Day 0 shows that a day below the
    // range moves to the last day as well, not to the first.
    struct Row {
        const char *name;
        int y, m, d;
        int ey, em, ed;
    } rows[] = {
        {"valid_day_stays", 1997, 6, 15, 1997, 6, 15},
        {"april_31_is_30", 1997, 4, 31, 1997, 4, 30},
        {"june_31_is_30", 1997, 6, 31, 1997, 6, 30},
        {"september_31_is_30", 1997, 9, 31, 1997, 9, 30},
        {"november_31_is_30", 1997, 11, 31, 1997, 11, 30},
        {"february_31_is_28", 1997, 2, 31, 1997, 2, 28},
        {"february_30_leap_is_29", 1996, 2, 30, 1996, 2, 29},
        {"february_29_leap_stays", 1996, 2, 29, 1996, 2, 29},
        {"february_29_is_28", 1997, 2, 29, 1997, 2, 28},
        {"december_31_stays", 1997, 12, 31, 1997, 12, 31},
        {"day_0_of_january_is_31", 1997, 1, 0, 1997, 1, 31},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(TagImMonat(r.y, r.m, r.d), EncodeDate(r.ey, r.em, r.ed));
    }
}

TEST(PfadMitBackslash, AddsTheSeparatorOnce)
{
    // The separator added is "/", whatever the name says. An empty path therefore becomes the root
    // folder and not the current one.
    EXPECT_EQ(PfadMitBackslash("/home/log"), "/home/log/");
    EXPECT_EQ(PfadMitBackslash("/home/log/"), "/home/log/");
    EXPECT_EQ(PfadMitBackslash(""), "/");

    resetLogSettings();
    DateiName = "QUOR0001";
    ProtokollPfad = "/home/log";
    const std::string ohne = ProtokollDateiPfad();
    ProtokollPfad = "/home/log/";
    EXPECT_EQ(ProtokollDateiPfad(), ohne);
    EXPECT_EQ(ohne, "/home/log/QUOR0001.TXT");
    ProtokollPfad.clear();
    EXPECT_EQ(ProtokollDateiPfad(), "/QUOR0001.TXT");
    // This test has no fixture, so it must put the log settings back itself for the tests that
    // follow.
    resetLogSettings();
}

TEST_F(CalllogFiles, MonthlyAndFixedNamesLeaveTheSettingsAlone)
{
    // Mode 1 builds the name from the year and the two-digit month, so January gives 01. The name
    // passed in plays no part in it.
    ScopedFakeClock uhr(EncodeDate(1997, 1, 3) + EncodeTime(9, 0, 0, 0));
    EXPECT_EQ(ProtokollNameErmitteln(1, "QUORBAN"), "ZQ199701");
    uhr.clock.set(EncodeDate(1997, 6, 30) + EncodeTime(23, 59, 0, 0));
    EXPECT_EQ(ProtokollNameErmitteln(1, "QUORBAN"), "ZQ199706");
    EXPECT_EQ(ProtokollNameErmitteln(3, "MEINLOG"), "MEINLOG");
    // Mode 0 yields an empty name.
    EXPECT_EQ(ProtokollNameErmitteln(0, "MEINLOG"), "");
    // A mode only a hand-edited file can hold keeps the name as it is.
    EXPECT_EQ(ProtokollNameErmitteln(7, "MEINLOG"), "MEINLOG");
    // SetUp only named the settings file, so its absence proves that none of these modes wrote to
    // it. The numbered mode does write.
    EXPECT_FALSE(fs::exists(ini));
}

// The numbered scheme: items 13 (number) and 15 (last change) before and
// after one computation on a given day.
struct NummerFall {
    const char *name;
    int wechselTag;
    int nummerVorher;                       // item 13
    std::optional<TDateTime> wechselVorher; // item 15; none: missing
    TDateTime heute;
    const char *erwartet;
    int nummerNachher;
    TDateTime wechselNachher;
};

TDateTime T(int y, int m, int d) { return EncodeDate(y, m, d); }

// Makes a failure print the case name. Without it the test library would fall back to dumping the
// raw bytes of the struct.
void PrintTo(const NummerFall &f, std::ostream *o) { *o << f.name; }

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface. TestWithParam would bring in a second Test base.
class NumberedScheme : public CalllogFiles, public ::testing::WithParamInterface<NummerFall> {};

// Items 0-15 as the main window and the scheme store them.
std::string protokollListe(int wechselTag, int nummer, std::optional<TDateTime> wechsel)
{
    // Counting from 0, the change day is item 5, the number item 13 and the last change item 15.
    // The other items are filler that must come back unchanged.
    std::string s = "QUORBAN,TXT,/log,9,0," + std::to_string(wechselTag) + ",2,0,0,Nein,Nein,Ja,Ja," +
                    std::to_string(nummer) + ",Nein,";
    // Without a date the list ends after item 14, so item 15 is missing, not merely empty.
    if (wechsel)
        s += IniFloatText(*wechsel) + ",";
    return s;
}

TEST_P(NumberedScheme, ChangesAtMostOncePerComputation)
{
    const NummerFall &f = GetParam();
    writeBytes(ini, "[Protokoll]\r\nProtokoll=" + protokollListe(f.wechselTag, f.nummerVorher, f.wechselVorher) +
                        "\r\n");
    // The change day is set in memory as well as in the stored list, so both agree whichever one
    // is used.
    WechselTag = static_cast<std::int16_t>(f.wechselTag);
    DateiNummer = 77; // the stored values replace those in memory
    LetzterWechsel = 12345;
    // The time of day must not reach the settings: the date expected as last change is a whole
    // day, although the clock stands at 14:30.
    ScopedFakeClock uhr(f.heute + EncodeTime(14, 30, 0, 0));

    EXPECT_EQ(ProtokollNameErmitteln(2, "QUORBAN"), f.erwartet);
    EXPECT_EQ(DateiNummer, f.nummerNachher);
    EXPECT_EQ(LetzterWechsel, f.wechselNachher);
    // Comparing the complete list shows that number and date are updated in place, the other items
    // survive, and a missing item 15 is added even when the number stays.
    EXPECT_EQ(stored("Protokoll"), protokollListe(f.wechselTag, f.nummerNachher, f.wechselNachher));
}

// The next change falls on the change day in the month after the last change, cut to that month's
// length. Once today reaches it, the number rises by one and today becomes the last change. With
// day 15 and a last change on 20 June it is due on 15 July: the 14th keeps 2, the 15th gives 3.
// After the July change, 3 December is long past 15 August, yet it adds a single step.
const NummerFall nummerFaelle[] = {
    // First use: a missing last change counts as today.
    {"first_use_before_change_day_keeps_1", 15, 1, std::nullopt, T(1997, 6, 10), "QUOR0001", 1, T(1997, 6, 10)},
    {"first_use_after_change_day_gives_2", 15, 1, std::nullopt, T(1997, 6, 20), "QUOR0002", 2, T(1997, 6, 20)},
    {"first_use_on_change_day_gives_2", 15, 1, std::nullopt, T(1997, 6, 15), "QUOR0002", 2, T(1997, 6, 15)},
    // The example of a month: 10th, 20th, 25th.
    {"start_on_20th_after_10th_changes", 15, 1, T(1997, 6, 10), T(1997, 6, 20), "QUOR0002", 2, T(1997, 6, 20)},
    {"second_start_on_25th_keeps", 15, 2, T(1997, 6, 20), T(1997, 6, 25), "QUOR0002", 2, T(1997, 6, 20)},
    {"next_month_before_change_day_keeps", 15, 2, T(1997, 6, 20), T(1997, 7, 14), "QUOR0002", 2, T(1997, 6, 20)},
    {"next_month_on_change_day_changes", 15, 2, T(1997, 6, 20), T(1997, 7, 15), "QUOR0003", 3, T(1997, 7, 15)},
    // Months without use: one step, the next change a month after it.
    {"gap_of_months_advances_by_one", 15, 3, T(1997, 7, 15), T(1997, 12, 3), "QUOR0004", 4, T(1997, 12, 3)},
    {"after_gap_december_waits_for_january", 15, 4, T(1997, 12, 3), T(1997, 12, 20), "QUOR0004", 4, T(1997, 12, 3)},
    {"december_to_january_before_day", 5, 3, T(1996, 12, 10), T(1997, 1, 4), "QUOR0003", 3, T(1996, 12, 10)},
    {"december_to_january_on_day", 5, 3, T(1996, 12, 10), T(1997, 1, 5), "QUOR0004", 4, T(1997, 1, 5)},
    // Change day 31 in short months.
    {"day_31_april_29_keeps", 31, 2, T(1997, 3, 31), T(1997, 4, 29), "QUOR0002", 2, T(1997, 3, 31)},
    {"day_31_changes_on_april_30", 31, 2, T(1997, 3, 31), T(1997, 4, 30), "QUOR0003", 3, T(1997, 4, 30)},
    {"day_31_changes_on_february_28", 31, 2, T(1997, 1, 31), T(1997, 2, 28), "QUOR0003", 3, T(1997, 2, 28)},
    {"day_31_leap_february_28_keeps", 31, 2, T(1996, 1, 31), T(1996, 2, 28), "QUOR0002", 2, T(1996, 1, 31)},
    {"day_31_leap_changes_on_february_29", 31, 2, T(1996, 1, 31), T(1996, 2, 29), "QUOR0003", 3, T(1996, 2, 29)},
    {"day_31_january_30_keeps", 31, 5, T(1996, 12, 31), T(1997, 1, 30), "QUOR0005", 5, T(1996, 12, 31)},
    {"day_31_changes_on_january_31", 31, 5, T(1996, 12, 31), T(1997, 1, 31), "QUOR0006", 6, T(1997, 1, 31)},
    // While the number is 1 the month of the last change itself counts.
    {"number_1_counts_its_own_month", 31, 1, T(1997, 4, 2), T(1997, 4, 30), "QUOR0002", 2, T(1997, 4, 30)},
    {"five_digits_make_nine_characters", 1, 9999, T(1997, 5, 1), T(1997, 6, 1), "QUOR10000", 10000, T(1997, 6, 1)},
};

// The case name becomes part of the test name, so it must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Scheme2, NumberedScheme, ::testing::ValuesIn(nummerFaelle),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CalllogFiles, NumberedSchemeWithNothingStoredStoresTodayOnly)
{
    ScopedFakeClock uhr(T(1997, 6, 10) + EncodeTime(8, 0, 0, 0));
    WechselTag = 15;
    EXPECT_EQ(ProtokollNameErmitteln(2, "QUORBAN"), "QUOR0001");
    // Fifteen commas leave items 0 to 14 empty and put the date in item 15. The number is not
    // stored, because the 10th lies before the change day and nothing was counted up.
    EXPECT_EQ(stored("Protokoll"), std::string(15, ',') + IniFloatText(T(1997, 6, 10)) + ",");
}

TEST(DateinamenteilGueltig, RefusesWhatLeavesTheFolder)
{
    // Dots are harmless within a longer part, so "..X" passes although ".." is refused. An empty
    // part passes here too; the combination of empty name and empty extension is refused
    // elsewhere.
    for (const char *gut : {"QUORBAN", "TXT", "ZQ199706", "", "A.B", "..X"}) {
        SCOPED_TRACE(gut);
        EXPECT_TRUE(DateinamenteilGueltig(gut));
    }
    // The last value is built with its length, as a plain literal would end at the NUL and test
    // nothing but "A".
    for (const std::string &schlecht : {std::string("."), std::string(".."), std::string("../X"),
                                       std::string("A/B"), std::string("/etc"), std::string("A\0B", 3)}) {
        SCOPED_TRACE(schlecht);
        EXPECT_FALSE(DateinamenteilGueltig(schlecht));
    }
}

// --- header and record lines ------------------------------------------------------

struct Spalten {
    // The four flags switch the optional columns, and the separator mode picks tab for 0,
    // semicolon for 1 and userZeichen for 2. kopf and eintrag are the expected lines without their
    // line break.
    const char *name;
    bool ziel, kostenstelle, online, tOnline;
    std::int16_t trennzeichenArt;
    char userZeichen;
    const char *kopf;
    const char *eintrag;
};

void spaltenSetzen(const Spalten &s)
{
    MitVerbindungsziel = s.ziel;
    MitKostenstelle = s.kostenstelle;
    MitOnlinekosten = s.online;
    MitTOnlinekosten = s.tOnline;
    TrennzeichenArt = s.trennzeichenArt;
    UserZeichen = s.userZeichen;
    // Must come last: it derives the separator used for writing from the mode and character just
    // set. Without this call the lines would still carry the previous separator.
    TrennzeichenAbleiten();
}

// A record is passed with twelve values whatever the switches say, and the line builder drops
// those whose column is off. The text is UTF-8 here and Windows-1252 in the finished line.
const std::array<std::string, 12> werte = {"Müller", "Büro", "Region 50", "05.12.96", "17:59:30",
                                           "00:12:15", "43", "12", "1,44", "0,20", "0,60", "2,24"};

void PrintTo(const Spalten &s, std::ostream *o) { *o << s.name; }

class Lines : public ::testing::TestWithParam<Spalten> {
protected:
    void TearDown() override { resetLogSettings(); }
};

TEST_P(Lines, HeaderAndRecordFollowTheSwitches)
{
    spaltenSetzen(GetParam());
    EXPECT_EQ(ProtokollKopfZeile(), GetParam().kopf);
    EXPECT_EQ(ProtokollEintragZeile(werte), GetParam().eintrag);
}

// The total column appears as soon as either surcharge is on. Its value is written as passed and
// not worked out again: with the T-Online surcharge alone the line still ends in 2,24, although
// 1,44 + 0,60 would be 2,04.
const Spalten spaltenFaelle[] = {
    {"no_optional_columns_tab", false, false, false, false, 0, 9,
     "Tarifzone\tDatum\tUhrzeit\tVerbindungsdauer [Min.]\tRestzeit [Sek.]\tTarifeinheiten\t"
     "Verbindungskosten [DM]",
     "Region 50\t05.12.96\t17:59:30\t00:12:15\t43\t12\t1,44"},
    {"only_t_online_adds_total_semicolon", false, false, false, true, 1, 9,
     "Tarifzone;Datum;Uhrzeit;Verbindungsdauer [Min.];Restzeit [Sek.];Tarifeinheiten;"
     "Verbindungskosten [DM];T-Onlinezuschlag [DM];Gesamtkosten [DM]",
     "Region 50;05.12.96;17:59:30;00:12:15;43;12;1,44;0,60;2,24"},
    {"only_online_adds_total_user_char", false, false, true, false, 2, '|',
     "Tarifzone|Datum|Uhrzeit|Verbindungsdauer [Min.]|Restzeit [Sek.]|Tarifeinheiten|"
     "Verbindungskosten [DM]|Onlinezuschlag [DM]|Gesamtkosten [DM]",
     "Region 50|05.12.96|17:59:30|00:12:15|43|12|1,44|0,20|2,24"},
    {"every_column_tab", true, true, true, true, 0, '|',
     "Verbindungsziel\tKostenstelle\tTarifzone\tDatum\tUhrzeit\tVerbindungsdauer [Min.]\t"
     "Restzeit [Sek.]\tTarifeinheiten\tVerbindungskosten [DM]\tOnlinezuschlag [DM]\t"
     "T-Onlinezuschlag [DM]\tGesamtkosten [DM]",
     "M\xFCller\tB\xFCro\tRegion 50\t05.12.96\t17:59:30\t00:12:15\t43\t12\t1,44\t0,20\t0,60\t2,24"},
    {"destination_without_cost_centre", true, false, false, false, 1, 9,
     "Verbindungsziel;Tarifzone;Datum;Uhrzeit;Verbindungsdauer [Min.];Restzeit [Sek.];"
     "Tarifeinheiten;Verbindungskosten [DM]",
     "M\xFCller;Region 50;05.12.96;17:59:30;00:12:15;43;12;1,44"},
    {"cost_centre_without_destination", false, true, false, false, 2, '#',
     "Kostenstelle#Tarifzone#Datum#Uhrzeit#Verbindungsdauer [Min.]#Restzeit [Sek.]#"
     "Tarifeinheiten#Verbindungskosten [DM]",
     "B\xFCro#Region 50#05.12.96#17:59:30#00:12:15#43#12#1,44"},
};

INSTANTIATE_TEST_SUITE_P(Columns, Lines, ::testing::ValuesIn(spaltenFaelle),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RecordLine, SeparatorsAndLineBreaksInTextFieldsBecomeBlanks)
{
    // Destination and cost centre are on after a reset, so the three text fields are the first
    // three columns in each case below.
    resetLogSettings();
    struct Row {
        const char *name;
        std::int16_t art;
        char user;
        std::array<std::string, 3> texte;
        const char *erwartet;
    } rows[] = {
        {"tab_in_destination", 0, 9, {"Meier\tund Sohn", "K1", "City"},
         "Meier und Sohn\tK1\tCity\t05.12.96"},
        {"semicolon_in_cost_centre", 1, 9, {"Meier; Sohn", "A;B", "Mein; Tarif"},
         "Meier  Sohn;A B;Mein  Tarif;05.12.96"},
        {"cr_lf_in_destination", 2, '|', {"Zeile1\r\nZeile2", "K|1", "City"},
         "Zeile1  Zeile2|K 1|City|05.12.96"},
        // A character the code page lacks is written as "?", and "?" is the separator here.
        {"question_mark_separator", 2, '?', {"Ω-Tarif", "wer?", "City"},
         " -Tarif?wer ?City?05.12.96"},
        // Numbers are formatted by the engine and written as they are.
        {"comma_separator_keeps_numbers", 2, ',', {"Meier, Sohn", "K", "City"},
         "Meier  Sohn,K,City,05.12.96"},
    };
    MitOnlinekosten = MitTOnlinekosten = false;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TrennzeichenArt = r.art;
        UserZeichen = r.user;
        // The separator has to be derived before the line is built, because it also decides which
        // characters in the text fields become blanks.
        TrennzeichenAbleiten();
        auto w = werte;
        w[0] = r.texte[0];
        w[1] = r.texte[1];
        w[2] = r.texte[2];
        const std::string zeile = ProtokollEintragZeile(w);
        // Just the start of the line is compared, up to the date. Each offending character becomes
        // one blank, so CR LF leaves two. In the "?" case the Ω first turns into "?" and then into
        // a blank, which shows that the replacement follows the conversion to the code page.
        EXPECT_EQ(zeile.substr(0, std::string(r.erwartet).size()), r.erwartet);
    }
    resetLogSettings();
}

TEST(RecordLine, UnknownSeparatorModeKeepsTheSeparator)
{
    resetLogSettings();
    // Mode 1 is derived first so that the separator differs from the default tab. Otherwise
    // keeping it and falling back to the default would look alike.
    TrennzeichenArt = 1;
    TrennzeichenAbleiten();
    TrennzeichenArt = 5;
    TrennzeichenAbleiten();
    EXPECT_EQ(Trennzeichen, ';');
    resetLogSettings();
}

// --- the file ------------------------------------------------------------------------

TEST_F(CalllogFiles, CreationWritesTheHeaderAloneAndEmptiesAnOldFile)
{
    // Creating takes the path as an argument, but appending builds it from the settings, so
    // DateiName must match the file created below.
    DateiName = "QUOR0001";
    const fs::path datei = dir / "QUOR0001.TXT";
    writeBytes(datei, "alter Inhalt\r\n");
    std::string grund;
    ASSERT_TRUE(ProtokollDateiErzeugen(datei.string(), &grund)) << grund;
    EXPECT_EQ(readBytes(datei),
              "Verbindungsziel\tKostenstelle\tTarifzone\tDatum\tUhrzeit\tVerbindungsdauer [Min.]\t"
              "Restzeit [Sek.]\tTarifeinheiten\tVerbindungskosten [DM]\r\n");

    ASSERT_TRUE(ProtokollEintragSchreiben(werte, &grund)) << grund;
    ASSERT_TRUE(ProtokollEintragSchreiben(werte, &grund)) << grund;
    const std::string satz = "M\xFCller\tB\xFCro\tRegion 50\t05.12.96\t17:59:30\t00:12:15\t43\t12\t1,44\r\n";
    // The search skips the header, the text up to and including the first CR LF. What remains must
    // be exactly two records, so appending adds neither a second header nor a blank line.
    EXPECT_EQ(readBytes(datei).substr(readBytes(datei).find("\r\n") + 2), satz + satz);
}

TEST_F(CalllogFiles, AppendNeverCreatesAMissingFile)
{
    DateiName = "FEHLT";
    std::string grund;
    // A log that has vanished is reported, not begun anew, since a file made by appending would
    // have no header line.
    EXPECT_FALSE(ProtokollEintragSchreiben(werte, &grund));
    EXPECT_EQ(grund, "No such file or directory");
    EXPECT_FALSE(fs::exists(dir / "FEHLT.TXT"));

    ProtokollPfad = (dir / "gibt-es-nicht").string();
    // Creating the log makes the file but not its folder, so a missing folder gives the same
    // system reason.
    EXPECT_FALSE(ProtokollDateiErzeugen(ProtokollDateiPfad(), &grund));
    EXPECT_EQ(grund, "No such file or directory");
}

TEST_F(CalllogFiles, AnUnwritableFileGivesTheSystemsReason)
{
    // A folder in the log file's place stops every user, root too.
    DateiName = "ORDNER";
    fs::create_directory(dir / "ORDNER.TXT");
    std::string grund;
    EXPECT_FALSE(ProtokollEintragSchreiben(werte, &grund));
    EXPECT_EQ(grund, "Is a directory");
    EXPECT_TRUE(fs::is_empty(dir / "ORDNER.TXT"));

    // A read-only file stops those whose rights heed the file modes.
    DateiName = "NURLESEN";
    const fs::path datei = dir / "NURLESEN.TXT";
    writeBytes(datei, "Kopf\r\n");
    ::chmod(datei.c_str(), 0444);
    // The permission bits do not bind root, so the refusal is expected only if access() confirms
    // that this user cannot write.
    if (::access(datei.c_str(), W_OK) != 0) {
        // Clears the reason left by the directory case, so the text compared below can only come
        // from this call.
        grund.clear();
        EXPECT_FALSE(ProtokollEintragSchreiben(werte, &grund));
        EXPECT_EQ(grund, "Permission denied");
    }
    EXPECT_EQ(readBytes(datei), "Kopf\r\n");
}

TEST_F(CalllogFiles, NamePartsThatLeaveTheFolderAreRefused)
{
    // The log folder lies one level below the test folder, so "../X" with the extension TXT would
    // reach the file X.TXT written next.
    fs::create_directory(dir / "log");
    ProtokollPfad = (dir / "log").string();
    writeBytes(dir / "X.TXT", "draussen\r\n");
    struct Row {
        const char *name, *endung;
    } rows[] = {{"../X", "TXT"}, {"..", "TXT"}, {".", "TXT"}, {"X", "../TXT"}, {"X", "T/X"}, {"", ""}};
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.name) + "." + r.endung);
        DateiName = r.name;
        DateiEndung = r.endung;
        std::string grund;
        // The extension is not passed but taken from DateiEndung, so both globals must be set
        // before the call. The last row shows that name and extension may not both be empty.
        EXPECT_FALSE(ProtokollNameGueltig(DateiName, &grund));
        EXPECT_EQ(grund, "Invalid filename");
        grund.clear();
        // Appending makes the same check itself and does not rely on the caller having asked
        // first. The bytes compared after the loop prove that nothing outside the folder was
        // touched.
        EXPECT_FALSE(ProtokollEintragSchreiben(werte, &grund));
        EXPECT_EQ(grund, "Invalid filename");
    }
    EXPECT_EQ(readBytes(dir / "X.TXT"), "draussen\r\n");
}

// --- saved lists ------------------------------------------------------------------------

TEST_F(CalllogFiles, ListsReadLinesAsEntries)
{
    // The final line break closes the last entry and does not begin another, so "A\nB" and
    // "A\nB\n" would give the same list. Blank lines in the middle do count.
    struct Row {
        const char *name;
        std::string bytes;
        std::vector<std::string> eintraege;
    } rows[] = {
        {"crlf_with_final_break", "M\xFCller\r\nMaier\r\n", {"Müller", "Maier"}},
        {"lf_without_final_break", "A\nB", {"A", "B"}},
        {"inner_blank_line_is_an_entry", "A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"empty_file_no_entry", "", {}},
        {"windows_1252_euro_and_quotes", "\x80 \x84x\x93\r\n", {"€ „x“"}},
        {"long_entry_cut_to_255", std::string(300, 'x') + "\r\n", {std::string(255, 'x')}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        writeBytes(dir / "ZIELE.DAT", r.bytes);
        // The old entry must vanish on a successful read, even for an empty file. After a failed
        // read the vector keeps its content, as checked below the loop.
        std::vector<std::string> e = {"vorher"};
        ASSERT_TRUE(ListeLesen((dir / "ZIELE.DAT").string(), e));
        EXPECT_EQ(e, r.eintraege);
    }
    std::vector<std::string> e = {"bleibt"};
    EXPECT_FALSE(ListeLesen((dir / "FEHLT.DAT").string(), e));
    EXPECT_EQ(e, std::vector<std::string>{"bleibt"});
}

TEST_F(CalllogFiles, ListsAreWrittenWholeInTheCodePage)
{
    const fs::path datei = dir / "KOSTELL.DAT";
    // The old file is longer than the new list in lines, so leftovers would show if it were
    // overwritten without being emptied.
    writeBytes(datei, "alt\r\nalt\r\nalt\r\n");
    ASSERT_TRUE(ListeSchreiben(datei.string(), {"Büro", "", "Küche €"}));
    // The literal is split after \xFC because "c" is a hexadecimal digit and would be read as part
    // of the escape.
    EXPECT_EQ(readBytes(datei), "B\xFCro\r\n\r\nK\xFC" "che \x80\r\n");
    ASSERT_TRUE(ListeSchreiben(datei.string(), {}));
    EXPECT_EQ(readBytes(datei), "");

    std::string grund;
    // The missing folder is not created, and the system's reason comes back through the last
    // argument.
    EXPECT_FALSE(ListeSchreiben((dir / "fehlt" / "KOSTELL.DAT").string(), {"x"}, &grund));
    EXPECT_EQ(grund, "No such file or directory");
}

TEST(ListenVorrang, SortsWithoutCaseAndAccents)
{
    // "ü" sorts like "u", so Mueller comes before Müller: at the third letter "e" precedes "l".
    // Digits are compared as characters, which puts "10" before "2".
    std::vector<std::string> liste = {"zebra", "Müller", "Ärger", "apfel", "Mueller", "Bahn", "bahn", "Öl",
                                      "10", "2"};
    // Bahn and bahn differ in case alone and rank equal. The stable sort keeps them in their input
    // order, which a plain sort would not promise.
    std::stable_sort(liste.begin(), liste.end(), ListenVorrang);
    EXPECT_EQ(liste, (std::vector<std::string>{"10", "2", "apfel", "Ärger", "Bahn", "bahn", "Mueller",
                                               "Müller", "Öl", "zebra"}));
}

// --- cost overview texts --------------------------------------------------------------------

TEST(KostenTexte, Formats)
{
    EXPECT_EQ(KostenDatumText(EncodeDate(1996, 12, 5)), "Do., 05.12.1996");
    EXPECT_EQ(KostenDatumText(EncodeDate(1997, 9, 7)), "So., 07.09.1997");
    EXPECT_EQ(KostenBetragText(1234.5L), "1.234,50 DM");
    EXPECT_EQ(KostenBetragText(0), "0,00 DM");
    // 0.125 is exact in binary, so this is a true half and shows that it is rounded up to 0,13. A
    // value such as 0.115 would already be off before the rounding.
    EXPECT_EQ(KostenBetragText(0.125L), "0,13 DM");
    EXPECT_EQ(KostenBetragText(1234567.891L), "1.234.567,89 DM");
    EXPECT_EQ(KostenEinheitenText(0), "0");
    EXPECT_EQ(KostenEinheitenText(40000), "40.000");
}

TEST(KostenTexte, CaptionCountsStartAndToday)
{
    // The count includes both ends: from 11 August to 10 September is 30 days' difference, so 31
    // days. A start tomorrow gives -1 + 1 = 0, and later starts go negative without being held at
    // 0.
    const TDateTime heute = EncodeDate(1997, 9, 10);
    struct Row {
        const char *name;
        TDateTime start;
        const char *titel;
    } rows[] = {
        {"one_day", heute, "Telefonkostenübersicht über heute"},
        {"two_days", heute - 1, "Telefonkostenübersicht über 2 Tage"},
        {"thirty_one_days", EncodeDate(1997, 8, 11), "Telefonkostenübersicht über 31 Tage"},
        {"start_tomorrow", heute + 1, "Telefonkostenübersicht über 0 Tage"},
        {"start_in_two_days", heute + 2, "Telefonkostenübersicht über -1 Tage"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(KostenTitel(r.start, heute), r.titel);
    }
}

TEST_F(CalllogFiles, TotalsReadWithDefaultsAndThirtyTwoBitUnits)
{
    ScopedFakeClock uhr(EncodeDate(1997, 9, 10) + EncodeTime(12, 0, 0, 0));
    // The settings file does not exist yet, so these are the defaults: zero sums and today's date,
    // without the clock's 12:00.
    Kostensummen leer = KostensummenLesen();
    EXPECT_EQ(leer.seit, EncodeDate(1997, 9, 10));
    EXPECT_EQ(leer.gesamt, 0);
    EXPECT_EQ(leer.einheiten, 0);

    // Item 0 is the starting date, 1 the cost of the units, 4 the total and 5 the number of units.
    // 40000 lies above 32767, so a 16-bit signed read would not return it.
    writeBytes(ini, "[Protokoll]\r\nKosten=" + IniFloatText(EncodeDate(1997, 8, 1)) + "," +
                        IniFloatText(1234.5L) + ",0,0," + IniFloatText(1240.5L) + ",40000,\r\n");
    Kostensummen k = KostensummenLesen();
    EXPECT_EQ(k.seit, EncodeDate(1997, 8, 1));
    // Comparing exactly works because 1234.5 and 1240.5 have exact binary values, which the text
    // in the settings file must carry through unchanged.
    EXPECT_EQ(k.einheitenKosten, 1234.5L);
    EXPECT_EQ(k.gesamt, 1240.5L);
    EXPECT_EQ(k.einheiten, 40000);
}

} // namespace
