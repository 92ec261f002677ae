// Calculator units display, the colour settings, the font lists and the
// window helpers, seen through labels, gauges, boxes and the settings file.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/core/errors.h"
#include "platform/ui/beep.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/gauge.h"
#include "platform/ui/label.h"
#include "platform/ui/stayontop.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/schriften.h"
#include "tariff/werkzeug_fenster.h"

using namespace qb;

namespace {

// Gives each test a settings file name in its own temporary folder. The colour settings are
// globals of the program, so they are reset before and after a test. No file exists until a test
// writes one.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("QUORBAN.INI").toStdString();
        IniSetFileName(path);
        resetFarben();
    }
    void TearDown() override
    {
        resetIniutil();
        resetFarben();
    }
    // Replaces the whole file. Binary mode keeps the line ends as given, and the temporary stream
    // closes the file within the statement.
    void writeFile(const std::string &text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string fileText() const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    QTemporaryDir dir;
    std::string path;
};

// The controls sit on a form, as in a calculator window: their own visibility
// flag is then what the display reads, before and after the form is shown.
struct CalculatorControls {
    // Must stay the first member. Members are destroyed in reverse order, so the gauge and labels
    // leave the form first; otherwise the form would delete its children, which are not on the
    // heap.
    QWidget form;
    TGauge gauge{&form};
    TLabel sekunden{&form};
    TLabel einheiten{&form};
    std::int16_t last = 0;
};

} // namespace

TEST(EinheitenAnzeigen, NoSecondsHidesTheGaugeOnce)
{
    CalculatorControls d;
    d.sekunden.setCaption("vorher");
    std::int16_t pct = 40;
    EinheitenAnzeigen(pct, d.last, 0, 0, d.gauge, d.sekunden, d.einheiten);
    EXPECT_TRUE(d.gauge.isHidden());
    EXPECT_EQ(d.sekunden.caption(), "Keine Einheiten");
    EXPECT_EQ(d.einheiten.caption(), "berechnet!");
    EXPECT_EQ(d.last, 40);

    // Already hidden: nothing is shown anew.
    d.sekunden.setCaption("von Hand");
    // The hidden gauge marks that the empty display already stands, so this second call leaves the
    // caption set by hand alone.
    EinheitenAnzeigen(pct, d.last, 0, 0, d.gauge, d.sekunden, d.einheiten);
    EXPECT_EQ(d.sekunden.caption(), "von Hand");
}

// The rows start with a hidden gauge and a positive time, which must bring the gauge back. The
// colour goes by the shown percentage: red at the bottom, fuchsia from 21, yellow from 41, aqua
// from 61, lime from 81.
TEST(EinheitenAnzeigen, PercentBandsAndTexts)
{
    struct Row {
        const char *name;
        std::int16_t pct;
        std::int32_t seconds;
        long double units;
        // Expected in both the gauge and last. It differs from pct only where pct is 0: a whole
        // count such as 3.0 shows 100, a unit just begun such as 3.004 shows 1.
        std::int16_t shownPct;
        TColor colour;
        const char *sekunden;
        const char *einheiten;
    };
    const Row rows[] = {
        {"whole_units_fill_the_gauge", 0, 270, 3.0L, 100, clLime, "270 Sekunden = ", "3,00 Einheiten"},
        {"just_begun_unit_is_one_percent", 0, 271, 3.004L, 1, clRed, "271 Sekunden = ", "3,00 Einheiten"},
        {"band_21_40", 21, 100, 1.21L, 21, clFuchsia, "100 Sekunden = ", "1,21 Einheiten"},
        {"band_41_60", 60, 100, 1.6L, 60, clYellow, "100 Sekunden = ", "1,60 Einheiten"},
        {"band_61_80", 80, 100, 1.8L, 80, clAqua, "100 Sekunden = ", "1,80 Einheiten"},
        {"edge_40_is_the_21_40_band", 40, 100, 1.4L, 40, clFuchsia, "100 Sekunden = ", "1,40 Einheiten"},
        {"edge_41_begins_the_41_60_band", 41, 100, 1.41L, 41, clYellow, "100 Sekunden = ", "1,41 Einheiten"},
        {"edge_61_begins_the_61_80_band", 61, 100, 1.61L, 61, clAqua, "100 Sekunden = ", "1,61 Einheiten"},
        {"edge_81_begins_the_top_band", 81, 100, 1.81L, 81, clLime, "100 Sekunden = ", "1,81 Einheiten"},
        {"german_separators", 71, 1234, 13.71L, 71, clAqua, "1.234 Sekunden = ", "13,71 Einheiten"},
        // 39 s at a unit of 2.6 s in the stored form: a hair above 15 units,
        // which are 15 whole units, as the cost counts them.
        {"exact_multiple_39_s_at_2_6_s_is_full", 0, 39, 39 / Real48(2.6L).value(), 100, clLime,
         "39 Sekunden = ", "15,00 Einheiten"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        CalculatorControls d;
        d.gauge.hide();
        std::int16_t pct = r.pct;
        EinheitenAnzeigen(pct, d.last, r.seconds, r.units, d.gauge, d.sekunden, d.einheiten);
        EXPECT_FALSE(d.gauge.isHidden());
        EXPECT_EQ(d.gauge.progress(), r.shownPct);
        EXPECT_EQ(d.gauge.foreColor(), r.colour);
        EXPECT_EQ(d.last, r.shownPct);
        EXPECT_EQ(d.sekunden.caption().toStdString(), r.sekunden);
        EXPECT_EQ(d.einheiten.caption().toStdString(), r.einheiten);
    }
}

// usedPercent gives the fraction of the begun unit in per cent: 40 / 2.6 is 15.3846, so 38. Its 0
// covers both a whole count and a unit just begun, so the display must look at the units too.
TEST(EinheitenAnzeigen, UsedPercentTakesExactMultiplesAsWhole)
{
    struct Row {
        const char *name;
        long double units;
        std::int16_t pct;
    };
    // The divisors 2.6, 5.63 and 0.01 have no exact binary form, so a quotient can land slightly
    // beside the whole number. Just short of it, the bare fraction would read as 100 per cent.
    const Row rows[] = {
        {"39_s_at_2_6_s", 39 / Real48(2.6L).value(), 0},
        {"563_s_at_5_63_s", 563 / Real48(5.63L).value(), 0},
        {"26_s_at_2_6_s", 26 / Real48(2.6L).value(), 0},
        {"40_s_at_2_6_s", 40 / Real48(2.6L).value(), 38},
        {"half_a_per_cent_rounds_to_even", 2.125L, 12},
        {"a_unit_just_begun", 3.004L, 0},
        {"large_count_still_whole", 599999 / Real48(0.01L).value(), 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(usedPercent(r.units), r.pct);
    }
    // The fraction is 0 only within 2^-32 of a whole number, relative to its size.
    const long double tol = std::ldexp(1.0L, -32);
    // At 15 the allowance is 15 times 2^-32, so 15 parts still count as whole and 16 do not.
    EXPECT_EQ(unitFraction(15 + 15 * tol), 0);
    EXPECT_GT(unitFraction(15 + 16 * tol), 0);
    // Near 0 the allowance does not shrink along with the number: half of 2^-32 still counts as 0,
    // twice 2^-32 does not.
    EXPECT_EQ(unitFraction(0.5L * tol), 0);
    EXPECT_GT(unitFraction(2 * tol), 0);
}

// 120 lies beyond the top band, so no colour is chosen. Navy belongs to no band, so a newly set
// band colour would show.
TEST(EinheitenAnzeigen, PercentOutsideTheBandsKeepsTheColour)
{
    CalculatorControls d;
    d.gauge.setForeColor(clNavy);
    std::int16_t pct = 120;
    EinheitenAnzeigen(pct, d.last, 10, 1.2L, d.gauge, d.sekunden, d.einheiten);
    EXPECT_EQ(d.gauge.foreColor(), clNavy);
}

// No file has been written, so both readers meet a missing section. The two lists run in opposite
// order: the bars from lime to red, the calculator from red to lime.
TEST_F(SettingsFile, ColourDefaultsWithoutSection)
{
    BalkenFarbenLesen();
    RechnerFarbenLesen();
    EXPECT_EQ(BalkenFarbe, (std::array<TColor, 5>{clLime, clAqua, clYellow, clFuchsia, clRed}));
    EXPECT_EQ(RechnerFarbe, (std::array<TColor, 5>{clRed, clFuchsia, clYellow, clAqua, clLime}));
    EXPECT_EQ(WarnFarbeZaehler, clRed);
    EXPECT_EQ(WarnFarbeRechner, clRed);
    EXPECT_EQ(static_cast<long double>(WarnBetragZaehler), 5.0L);
    EXPECT_EQ(static_cast<long double>(WarnBetragRechner), 5.0L);
    EXPECT_TRUE(WarnfarbeFuerAlle);
    EXPECT_TRUE(WarnLEDAnzeigen);
}

// Colours are written as decimal numbers with red in the low byte: lime, 0x00FF00, is 65280. After
// the five colours come the warning colour and the amount; the bars add two Ja/Nein flags.
TEST_F(SettingsFile, ColourDefaultsAsWritten)
{
    BalkenFarbenSchreiben();
    RechnerFarbenSchreiben();
    EXPECT_EQ(fileText(), "[Farben]\r\n"
                          "Balken=65280,16776960,65535,16711935,255,255, 5.00000000000000E+0000,Ja,Ja,\r\n"
                          "Rechner=255,16711935,65535,16776960,65280,255, 5.00000000000000E+0000,\r\n");
}

// The range runs from -21 to 50331647, which is 0x02FFFFFF. Items are stored one by one while
// reading, so a bad second item throws after the first is taken. Missing items raise no error.
TEST_F(SettingsFile, ColourOutOfRangeStopsAtThatItem)
{
    struct Row {
        const char *name;
        const char *value;
        bool throws;
    };
    const Row rows[] = {
        {"lowest_system_colour", "1,-21,", false},
        {"top_of_range", "1,50331647,", false},
        {"below_system_colours", "1,-22,", true},
        {"above_range", "1,50331648,", true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // An earlier row has stored 1 in the first colour; without the reset the check below could
        // pass on that old value.
        resetFarben();
        writeFile(std::string("[Farben]\r\nBalken=") + r.value + "\r\n");
        if (r.throws) {
            EXPECT_THROW(BalkenFarbenLesen(), ERangeError);
            EXPECT_EQ(BalkenFarbe[0], 1);      // read before the bad item
            EXPECT_EQ(BalkenFarbe[2], clYellow); // never reached
        } else {
            EXPECT_NO_THROW(BalkenFarbenLesen());
        }
    }
}

TEST_F(SettingsFile, ColourSettingsReadBackWhatWasWritten)
{
    BalkenFarbe = {1, 2, 3, clBtnFace, 0x02FFFFFF};
    WarnFarbeZaehler = clNavy;
    WarnBetragZaehler = 12.5L;
    WarnfarbeFuerAlle = false;
    WarnLEDAnzeigen = false;
    RechnerFarbe = {clBlack, clWhite, clGray, clSilver, clTeal};
    WarnFarbeRechner = clBlue;
    // 0.36 has no exact binary form. Real48 keeps the nearest value its 40-bit significand allows,
    // and the file shows the difference in its last digits; 12.5 is exact and ends in zeros.
    WarnBetragRechner = 0.36L;
    BalkenFarbenSchreiben();
    RechnerFarbenSchreiben();
    EXPECT_EQ(fileText(), "[Farben]\r\n"
                          "Balken=1,2,3,-16,50331647,8388608, 1.25000000000000E+0001,Nein,Nein,\r\n"
                          "Rechner=0,16777215,8421504,12632256,8421376,16711680, 3.60000000000127E-0001,\r\n");

    resetFarben();
    BalkenFarbenLesen();
    RechnerFarbenLesen();
    EXPECT_EQ(BalkenFarbe, (std::array<TColor, 5>{1, 2, 3, clBtnFace, 0x02FFFFFF}));
    EXPECT_EQ(WarnFarbeZaehler, clNavy);
    EXPECT_EQ(static_cast<long double>(WarnBetragZaehler), 12.5L);
    EXPECT_FALSE(WarnfarbeFuerAlle);
    EXPECT_FALSE(WarnLEDAnzeigen);
    EXPECT_EQ(RechnerFarbe, (std::array<TColor, 5>{clBlack, clWhite, clGray, clSilver, clTeal}));
    EXPECT_EQ(WarnFarbeRechner, clBlue);
    // Compared with the rounded 0.36, not with 0.36L: the digits in the file lead back to the same
    // Real48, which differs from the long double.
    EXPECT_EQ(static_cast<long double>(WarnBetragRechner), static_cast<long double>(Real48(0.36L)));
}

TEST_F(SettingsFile, CalculatorColourOutOfRangeStopsAtThatItem)
{
    writeFile("[Farben]\r\nRechner=1,2,3,4,5,-100, 9.00000000000000E+0000,\r\n");
    EXPECT_THROW(RechnerFarbenLesen(), ERangeError);
    EXPECT_EQ(RechnerFarbe, (std::array<TColor, 5>{1, 2, 3, 4, 5})); // read before the bad item
    EXPECT_EQ(WarnFarbeRechner, clRed);                              // the bad one is not taken
    EXPECT_EQ(static_cast<long double>(WarnBetragRechner), 5.0L);   // never reached
}

// The code holds one decimal digit per style, thousands for the first field, ones for the last:
// 1010 sets the first and third. Any other digit spoils the whole code, so 1002 is plain, not
// bold.
TEST(Schriftstil, Codes)
{
    struct Row {
        std::int16_t code;
        TFontStyles style;
    };
    const Row rows[] = {
        {0, {}},
        {1, {false, false, false, true}},
        {10, {false, false, true, false}},
        {100, {false, true, false, false}},
        {1000, {true, false, false, false}},
        {1010, {true, false, true, false}},
        {1111, {true, true, true, true}},
        {2, {}},
        {1002, {}},
        {5, {}},
        {-1000, {}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(SchriftstilAusZahl(r.code), r.style);
    }
}

TEST_F(SettingsFile, FontRoundTrip)
{
    TFont font("Arial", 12, TFontStyles{true, true, false, false}, clRed);
    SchriftSpeichern("Schriften", "Schriften1", font);
    EXPECT_EQ(fileText(), "[Schriften]\r\nSchriften1=255,Arial,12,1100,\r\n");
    TFont back;
    SchriftLaden("Schriften", "Schriften1", back, clBlack);
    EXPECT_EQ(back.name(), "Arial");
    EXPECT_EQ(back.size(), 12);
    EXPECT_EQ(back.style(), (TFontStyles{true, true, false, false}));
    EXPECT_EQ(back.color(), clRed);
}

TEST_F(SettingsFile, FontKeepsItemFourAndDefaultsMissingItems)
{
    // Counted from 0, item four is the 15269887 behind the style code. Saving a font has no value
    // for it and must carry it over from the old line.
    writeFile("[Schriften]\r\nSchriften1=1,A,8,0,15269887,\r\nSchriften3=255\r\n");
    SchriftSpeichern("Schriften", "Schriften1", TFont("MS Sans Serif", 10, {true}, clNavy));
    EXPECT_NE(fileText().find("Schriften1=8388608,MS Sans Serif,10,1000,15269887,\r\n"), std::string::npos);

    // Starts with other values to show where missing items come from: the default font, MS Sans
    // Serif 10 bold, not what the font held before. The colour 255 is present, so green is not
    // used.
    TFont onlyColour("X", 20, {}, clBlack);
    SchriftLaden("Schriften", "Schriften3", onlyColour, clGreen);
    EXPECT_EQ(onlyColour.color(), clRed);
    EXPECT_EQ(onlyColour.name(), "MS Sans Serif");
    EXPECT_EQ(onlyColour.size(), 10);
    EXPECT_TRUE(onlyColour.style().Bold);

    writeFile("[Schriften]\r\nSchriften2=99999999,\r\n");
    TFont bad;
    EXPECT_THROW(SchriftLaden("Schriften", "Schriften2", bad, clBlack), ERangeError);
}

TEST_F(SettingsFile, FontFromAMissingKeyOrEmptyItems)
{
    struct Row {
        const char *name;
        const char *file;
        TColor colour;
        const char *fontName;
        int size;
        TFontStyles style;
    };
    // A missing key gives the default font in the colour passed in, while empty items are read:
    // black, no name, size 0, plain. 66536 is 65536 + 1000, so cut to 16 bits it would pass for
    // 1000 and turn bold.
    const Row rows[] = {
        {"missing_key_gives_the_default_font", "[Schriften]\r\n", clGreen, "MS Sans Serif", 10, {true}},
        {"no_file_gives_the_default_font", nullptr, clGreen, "MS Sans Serif", 10, {true}},
        {"empty_items_read_as_0", "[Schriften]\r\nSchriften4=,,,,\r\n", clBlack, "", 0, {}},
        {"style_not_a_code_is_plain", "[Schriften]\r\nSchriften4=255,Arial,9,1200,\r\n", clRed, "Arial", 9, {}},
        {"style_beyond_16_bits_is_plain", "[Schriften]\r\nSchriften4=255,Arial,9,66536,\r\n", clRed, "Arial", 9,
         {}},
        {"system_colour_kept", "[Schriften]\r\nSchriften4=-9,Arial,9,1,\r\n", clWindowText, "Arial", 9,
         {false, false, false, true}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QFile::remove(QString::fromStdString(path));
        if (r.file)
            writeFile(r.file);
        // No row expects any of these values, so whatever the load leaves untouched shows.
        TFont font("Courier", 20, {false, true}, clYellow);
        SchriftLaden("Schriften", "Schriften4", font, clGreen);
        EXPECT_EQ(font.color(), r.colour);
        EXPECT_EQ(font.name().toStdString(), r.fontName);
        EXPECT_EQ(font.size(), r.size);
        EXPECT_EQ(font.style(), r.style);
    }
}

// Pages run from 0 to max, both included, and a step past one end comes out at the other. Only
// Ctrl, alone or with Shift, turns the page; anything more in the state gives the index back
// unchanged.
TEST(NaechsterReiter, ShiftStates)
{
    struct Row {
        const char *name;
        TShiftState shift;
        std::int16_t index, max, result;
    };
    const Row rows[] = {
        {"ctrl_steps_on", ssCtrl, 1, 3, 2},
        {"ctrl_wraps_at_max", ssCtrl, 3, 3, 0},
        {"ctrl_shift_steps_back", ssCtrl | ssShift, 2, 3, 1},
        {"ctrl_shift_wraps_at_0", ssCtrl | ssShift, 0, 3, 3},
        {"alt_ctrl_keeps", ssCtrl | ssAlt, 1, 3, 1},
        {"mouse_button_held_keeps", ssCtrl | ssLeft, 1, 3, 1},
        {"plain_tab_keeps", 0, 1, 3, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(NaechsterReiter(r.shift, r.index, r.max), r.result);
    }
}

// Takes the state through shiftStateOf first. The keypad flag must drop out, or it would block
// Ctrl; Meta must stay visible, since Meta with Ctrl is not Ctrl alone.
TEST(NaechsterReiter, QtModifiersAndButtons)
{
    struct Row {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        Qt::MouseButtons buttons;
        std::int16_t result; // index 2 of pages 0-4
    };
    const Row rows[] = {
        {"ctrl", Qt::ControlModifier, Qt::NoButton, 3},
        {"ctrl_on_keypad", Qt::ControlModifier | Qt::KeypadModifier, Qt::NoButton, 3},
        {"shift_ctrl", Qt::ShiftModifier | Qt::ControlModifier, Qt::NoButton, 1},
        {"ctrl_right_button_held", Qt::ControlModifier, Qt::RightButton, 2},
        {"shift_ctrl_left_button_held", Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton, 2},
        {"meta_ctrl", Qt::MetaModifier | Qt::ControlModifier, Qt::NoButton, 2},
        {"shift_alone", Qt::ShiftModifier, Qt::NoButton, 2},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(NaechsterReiter(shiftStateOf(r.modifiers, r.buttons), 2, 4), r.result);
    }
}

TEST(NaechsterReiter, FromTheKeyUpOfAWindow)
{
    // As the page windows use it, with key preview: Ctrl+Tab and
    // Ctrl+Shift+Tab (Qt's Backtab) released over an edit of the window.
    TForm3D form;
    auto *edit = new QLineEdit(&form);
    std::int16_t page = 0;
    form.KeyPreview = true;
    // The handler knows only Key_Tab, so the form must report Backtab as Key_Tab too. The page
    // goes from 0 to 1, back to 0, round to 2, and stays there with Alt held.
    form.OnKeyUp = [&](int &key, TShiftState shift) {
        if (key == Qt::Key_Tab)
            page = NaechsterReiter(shift, page, 2);
    };
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(page, 1);
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(page, 2);
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(page, 2);
}

TEST(Fensterhilfen, CentringTruncatesTheHalves)
{
    setAssumedFrameMargins(QMargins(0, 0, 0, 0));
    TForm3D over, form;
    over.setBounds(20, 10, 300, 101);
    form.setBounds(0, 0, 100, 50);
    EXPECT_EQ(ZentriertTop(form, over), 35); // 10 + 50.5 - 25 = 35.5
    EXPECT_EQ(ZentriertLeft(form, over), 120);
}

TEST(Fensterhilfen, SignalTonAndTexts)
{
    BeepRecorder beeps;
    // Two ways to stay silent: sound switched off, or a count of 0. Otherwise the count is the
    // number of beeps.
    SignalTon(false, MB_ICONASTERISK, 3);
    SignalTon(true, MB_ICONASTERISK, 0);
    EXPECT_EQ(beeps.count(), 0);
    SignalTon(true, MB_ICONQUESTION, 2);
    EXPECT_EQ(beeps.beeps(), (std::vector<unsigned>{MB_ICONQUESTION, MB_ICONQUESTION}));

    EXPECT_EQ(RechnerTitel("Deutschland"), "Deutschland (Rechner)");
    // Blanks inside the text go too. A doubled ampersand is removed altogether, hence the two
    // blanks in the next result.
    EXPECT_EQ(LeerzeichenEntfernen(" 2 4,6 0 "), "24,60");
    EXPECT_EQ(AmpersandEntfernen("&City && Region"), "City  Region");
}

// An entry is freed of blanks, read with a decimal comma and cut, not rounded, to two decimals:
// 12,349 becomes 12,34. A bad entry gives a beep, an error box and false, and leaves amount alone.
TEST(Fensterhilfen, DezimalwertPruefen)
{
    setAssumedFrameMargins(QMargins(0, 0, 0, 0));
    TForm3D form;
    form.setBounds(40, 100, 300, 201);
    DialogRecorder dialogs;
    BeepRecorder beeps;
    StayOnTopRecorder stack;
    setStayOnTop(&form, true);
    std::vector<bool> onTopWhileShown;
    // Notes the state while the box is up; after the call the form is back on top and the change
    // would not show.
    dialogs.onShow([&](const DialogRequest &) { onTopWhileShown.push_back(isStayOnTop(&form)); });

    Real48 amount = 1.0L;
    EXPECT_TRUE(DezimalwertPruefen(form, amount, "2 4,6 0", true));
    EXPECT_EQ(static_cast<long double>(amount), static_cast<long double>(Real48(24.6L)));
    EXPECT_TRUE(DezimalwertPruefen(form, amount, "12,349", true));
    EXPECT_EQ(static_cast<long double>(amount), static_cast<long double>(Real48(12.34L)));
    // 0.29 has no exact binary form. Cutting a value that falls a hair short of 29 hundredths
    // would leave 0,28.
    EXPECT_TRUE(DezimalwertPruefen(form, amount, "0,29", true));
    EXPECT_EQ(static_cast<long double>(amount), static_cast<long double>(Real48(0.29L)));
    EXPECT_EQ(dialogs.count(), 0);

    EXPECT_FALSE(DezimalwertPruefen(form, amount, "zwölf Mark", true));
    EXPECT_EQ(static_cast<long double>(amount), static_cast<long double>(Real48(0.29L)));
    ASSERT_EQ(dialogs.count(), 1);
    const DialogRequest &box = dialogs.last();
    EXPECT_EQ(box.type, mtError);
    EXPECT_EQ(box.buttons, static_cast<MsgDlgButtons>(mbOK));
    EXPECT_EQ(box.text, "\"zwölfMark\"\rist kein gültiger Dezimalwert!\rBitte korrigieren Sie Ihre Eingabe!");
    EXPECT_FALSE(box.centred);
    // The box stands at the form's left edge and half its height down: 201 / 2 is cut to 100.
    EXPECT_EQ(box.pos, QPoint(40, 100 + 100));
    EXPECT_EQ(beeps.beeps(), std::vector<unsigned>{MB_ICONHAND});
    EXPECT_EQ(onTopWhileShown, std::vector<bool>{false}); // the box is never hidden behind the form
    EXPECT_TRUE(isStayOnTop(&form));

    // Afterwards the form follows the main window's choice, also when that is off.
    EXPECT_FALSE(DezimalwertPruefen(form, amount, "", false));
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.last().text, "\"\"\rist kein gültiger Dezimalwert!\rBitte korrigieren Sie Ihre Eingabe!");
    EXPECT_FALSE(isStayOnTop(&form));
    EXPECT_EQ(static_cast<long double>(amount), static_cast<long double>(Real48(0.29L)));
}

TEST(Fensterhilfen, EingabeAktivGreysTheInputOutAndBack)
{
    QWidget form;
    auto *edit = new QLineEdit(&form);
    edit->setText("12,50");
    // A widget is painted from one of these groups according to its state, so the colours must
    // change in all three, on the way back too.
    const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

    EingabeAktiv(edit, false);
    EXPECT_TRUE(edit->testAttribute(Qt::WA_Disabled));
    EXPECT_EQ(edit->text(), "12,50");
    EXPECT_EQ(colorOf(edit), clBtnFace);
    EXPECT_EQ(fontColorOf(edit), clGrayText);
    // Qt paints a disabled edit from the Disabled group: the grey must be there too.
    for (QPalette::ColorGroup g : groups) {
        SCOPED_TRACE(int(g));
        EXPECT_EQ(edit->palette().color(g, QPalette::Base), toQColor(clBtnFace));
        EXPECT_EQ(edit->palette().color(g, QPalette::Text), toQColor(clGrayText));
    }

    EingabeAktiv(edit, true);
    EXPECT_FALSE(edit->testAttribute(Qt::WA_Disabled));
    EXPECT_EQ(edit->text(), "12,50");
    EXPECT_EQ(colorOf(edit), clWindow);
    EXPECT_EQ(fontColorOf(edit), clWindowText);
    for (QPalette::ColorGroup g : groups) {
        SCOPED_TRACE(int(g));
        EXPECT_EQ(edit->palette().color(g, QPalette::Base), toQColor(clWindow));
        EXPECT_EQ(edit->palette().color(g, QPalette::Text), toQColor(clWindowText));
    }
}
