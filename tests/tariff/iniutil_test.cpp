/*
 * Exercises the typed settings layer against a real file in a temporary directory that each
 * fixture test gets for itself. Reads are checked against text that store() puts down byte by
 * byte, and writes against the raw text that storedValue() and fileText() fetch back, so a fault
 * shared by the layer's reader and writer cannot hide itself. The file name, the failure handler
 * and the lock timeout are shared by the whole process, which is why SetUp and TearDown both reset
 * the layer. The tables give one row per case, and SCOPED_TRACE puts the row's name into a failure
 * message.
 */
#include "tariff/iniutil.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>
#include "platform/core/cp1252.h"
#include "platform/core/real48.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

// Binary mode and no decoding, so CRLF line ends and code page bytes are compared just as they are
// stored. A file that cannot be opened gives an empty string, not an error.
std::string readBytes(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// SetUp only chooses the file's name. The file itself comes into being through store(), a copy or
// the first write, so a test that calls none of these starts without one.
class IniutilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the name is set, so that nothing an earlier test left in the
        // layer reaches this one.
        resetIniutil();
        std::string tmpl = (fs::temp_directory_path() / "quorbis-ini-XXXXXX").string();
        // mkdtemp replaces the six X in place and therefore needs the string's own writable
        // buffer. Afterwards tmpl holds the name of the new directory.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        file = (dir / "QUORBAN.INI").string();
        IniSetFileName(file);
    }
    void TearDown() override
    {
        // Restored here and not only in the test that sets it to 0, because a failed ASSERT leaves
        // a test early and the next ones would inherit the short wait.
        setProfileLockTimeout(5000);
        resetIniutil();
        fs::remove_all(dir);
    }

    // One section [S] holding key k = value (no key at all for nullptr), in
    // the file's code page.
    void store(const char *value)
    {
        // Truncating lets the rows of a table call store() one after the other without seeing the
        // row before. The stream closes at the end of the function, so the text is on disk before
        // the layer reads it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << "[S]\r\n";
        // nullptr and "" are different cases: the first leaves only the section line, the second
        // writes a line "k=" with nothing after it.
        if (value)
            out << "k=" << utf8ToCp1252(value) << "\r\n";
    }
    std::string fileText() const { return readBytes(file); }
    // The stored value of [S] k as the file holds it.
    std::string storedValue() const
    {
        const std::string text = fileText();
        // The line break in the pattern ties the match to the start of a line, and the section
        // line in front makes sure there is one. The search is for a small k, so tests using this
        // helper must write the key that way.
        const std::size_t at = text.find("\nk=");
        if (at == std::string::npos)
            return "<fehlt>";
        const std::size_t end = text.find("\r\n", at + 1);
        // "at" is the position of the line break, so the value starts three further on. In
        // "[S]\r\nk=400\r\n" at is 4 and end is 10, which gives 3 characters from position 7:
        // "400". The result is in code page bytes, not UTF-8.
        return text.substr(at + 3, end - at - 3);
    }

    fs::path dir;
    std::string file;
};

// ---- floats ------------------------------------------------------------

TEST_F(IniutilTest, FloatsAreWrittenInTheTwentyThreeCharacterForm)
{
    // The 23 characters are a blank or minus, one digit, the point, 14 digits, E, the exponent's
    // sign and four exponent digits: 1+1+1+14+1+1+4. The Real48 rows show the error of the shorter
    // format in the last digits, so 24.6 comes out as 24.6000000000058. The carry row rounds up to
    // 10 and must then raise the exponent instead of printing two digits before the point.
    const struct {
        const char *name;
        long double value;
        const char *text;
    } rows[] = {
        {"plain_24_6", 24.6, " 2.46000000000000E+0001"},
        {"real48_24_6_exactly_as_received", Real48(24.6), " 2.46000000000058E+0001"},
        {"five", 5, " 5.00000000000000E+0000"},
        {"zero", 0, " 0.00000000000000E+0000"},
        {"negative_zero_has_no_sign", -0.0L, " 0.00000000000000E+0000"},
        {"negative", -0.06L, "-6.00000000000000E-0002"},
        {"real48_unit_price", Real48(0.12), " 1.20000000000005E-0001"},
        {"carry_into_next_power", 9.9999999999999995L, " 1.00000000000000E+0001"},
        {"rounds_half_up_at_fifteenth_digit", 1.000000000000005L, " 1.00000000000001E+0000"},
        {"date_with_time", 729274.5, " 7.29274500000000E+0005"},
        {"large_exponent", 1.5e300L, " 1.50000000000000E+0300"},
        {"tiny", 1e-300L, " 1.00000000000000E-0300"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(IniFloatText(r.value), r.text);
        // ASSERT, because after a failed write the file would still hold the text of the row
        // before.
        ASSERT_TRUE(IniWriteFloat("S", "k", r.value));
        // The file must hold the same text as IniFloatText gives, including the leading blank of
        // numbers that are not negative.
        EXPECT_EQ(storedValue(), r.text);
        EXPECT_EQ(std::string(r.text).size(), 23u);
    }
}

TEST_F(IniutilTest, FloatReadingTakesTheWholeValueOrGivesZero)
{
    // Two outcomes are kept apart: a missing or empty value gives the default 7.5, while text that
    // is not a number from end to end gives 0. So "24,6" is 0 and not 24.
    const struct {
        const char *name;
        const char *stored; // nullptr: key missing
        long double expected;
    } rows[] = {
        {"stored_form", " 2.46000000000000E+0001", 24.6L},
        {"negative_exponent", "-6.00000000000000E-0002", -0.06L},
        {"plain_number", "5", 5},
        {"plus_sign", "+2.5", 2.5},
        {"small_e", "1.5e3", 1500},
        {"comma_as_decimal_separator", "24,6", 0},
        {"trailing_characters", "1.5 DM", 0},
        {"letters", "abc", 0},
        {"sign_alone", "-", 0},
        {"exponent_without_digits", "1E+", 0},
        {"infinity_is_no_number", "inf", 0},
        {"nan_is_no_number", "nan", 0},
        {"out_of_range", "1E+99999", 0},
        {"empty_value_gives_default", "", 7.5},
        {"missing_key_gives_default", nullptr, 7.5},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        store(r.stored);
        // The file holds [S] and k, but the read asks for "s" and "K": section and key are found
        // whatever their case.
        const long double v = IniReadFloat("s", "K", 7.5);
        // Compared as double, since the long double that is read may differ from the literal in
        // bits beyond double precision.
        EXPECT_EQ(static_cast<double>(v), static_cast<double>(r.expected));
    }
}

TEST_F(IniutilTest, StoredFloatsComeBackToTheSameTableValue)
{
    for (long double x : {0.12L, 5.46L, 5.63L, 24.6L, 729274.75L, -0.06L}) {
        SCOPED_TRACE(static_cast<double>(x));
        // Rounded to Real48 before writing, because that is the precision which has to survive the
        // trip through the text.
        const Real48 value = x;
        ASSERT_TRUE(IniWriteFloat("S", "k", value));
        // The number read back is converted to Real48 again before the comparison. The text
        // carries 15 digits, enough to land on the same Real48 though not necessarily on the same
        // long double.
        EXPECT_EQ(static_cast<double>(Real48(IniReadFloat("S", "k", 0)).value()),
                  static_cast<double>(value.value()));
        // The key already holds one float as item 0, so writing item 2 also puts an empty item 1
        // between them.
        ASSERT_TRUE(IniWriteItemFloat("S", "k", 2, value));
        EXPECT_EQ(static_cast<double>(Real48(IniReadItemFloat("S", "k", 2, 0)).value()),
                  static_cast<double>(value.value()));
    }
}

// ---- integers ----------------------------------------------------------

TEST_F(IniutilTest, NumberExtractionAndSixteenBitWrap)
{
    // The rows fit one rule: everything before the first sign or digit is skipped, the run of
    // signs and digits that follows is taken, and a run that is no number gives 0. "12abc34"
    // yields 12, while "1-2" and "--5" are runs that do not parse.
    const struct {
        const char *name;
        std::string stored;
        // The low 16 bits of the 32-bit result: 70000 - 65536 = 4464, and 2147483647 ends in FFFF,
        // which is -1. A number beyond 32 bits is 0 in both columns and is not wrapped.
        int16_t as16;
        int32_t as32;
    } rows[] = {
        {"plain", "400", 400, 400},
        {"negative", "-5", -5, -5},
        {"plus_sign", "+7", 7, 7},
        {"blanks_number_blank_unit", "  12 Uhr", 12, 12},
        {"blanks_7_blank_min", "   7 min", 7, 7},
        {"text_before_number", "Uhr 12", 12, 12},
        {"cut_at_first_other_character", "12abc34", 12, 12},
        {"letters_only", "abc", 0, 0},
        {"sign_after_digits", "1-2", 0, 0},
        {"two_signs", "--5", 0, 0},
        {"sign_alone", "x-y", 0, 0},
        {"decimal_point_ends_number", "3.9", 3, 3},
        {"70000_wraps", "70000", 4464, 70000},
        {"lowest_16_bit", "-32768", -32768, -32768},
        {"one_past_16_bit", "32768", -32768, 32768},
        {"highest_32_bit", "2147483647", -1, 2147483647},
        {"lowest_32_bit", "-2147483648", 0, std::numeric_limits<int32_t>::min()},
        {"beyond_32_bit", "2147483648", 0, 0},
        {"far_beyond_32_bit", "99999999999999", 0, 0},
        {"colour", "15269887", static_cast<int16_t>(0xFFFF), 15269887},
        // a single value is read as at most 31 characters
        {"read_as_31_characters", std::string(30, 'x') + "123", 1, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        store(r.stored.c_str());
        // No row expects 99, so a 0 here proves that unreadable text counts as the number 0 and
        // does not fall back to the default.
        EXPECT_EQ(IniReadInteger("S", "k", 99), r.as16);
        EXPECT_EQ(IniReadLongint("S", "k", 99), r.as32);
    }
}

TEST_F(IniutilTest, EmptyOrMissingIntegerGivesTheDefault)
{
    // The cast gives both elements the type const char *; a bare nullptr would leave the list
    // without a common type to deduce.
    for (const char *stored : {"", static_cast<const char *>(nullptr)}) {
        SCOPED_TRACE(stored ? "empty_value" : "missing_key");
        store(stored);
        EXPECT_EQ(IniReadInteger("S", "k", -3), -3);
        EXPECT_EQ(IniReadLongint("S", "k", 21), 21);
    }
}

TEST_F(IniutilTest, IntegersAreWrittenInDecimal)
{
    const struct {
        const char *name;
        // Picks the writer. Rows with false must fit into 16 bits, since their value is narrowed
        // to int16_t before the call.
        bool longint;
        int32_t value;
        const char *text;
    } rows[] = {
        {"integer", false, 400, "400"},         {"negative_integer", false, -32768, "-32768"},
        {"zero", false, 0, "0"},                {"colour", true, 0xE8FFFF, "15269887"},
        {"lowest_longint", true, INT32_MIN, "-2147483648"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.longint ? IniWriteLongint("S", "k", r.value)
                              : IniWriteInteger("S", "k", static_cast<int16_t>(r.value)));
        EXPECT_EQ(storedValue(), r.text);
    }
}

// ---- booleans ----------------------------------------------------------

TEST_F(IniutilTest, BooleansMatchTheWordsAtTheStartInAnyCase)
{
    // Only the start of the value is compared with the two words, so "Jawohl" counts as "Ja",
    // while a lone "J" or "N" is too short to match. Digits have no meaning here: "0" and "1" both
    // give the default.
    const struct {
        const char *name;
        const char *stored;
        int expected; // 0 false, 1 true, -1 the default
    } rows[] = {
        {"ja", "Ja", 1},
        {"ja_in_capitals", "JA", 1},
        {"ja_small", "ja", 1},
        {"ja_followed_by_more", "Jawohl", 1},
        {"nein", "Nein", 0},
        {"nein_in_capitals", "NEIN", 0},
        {"nein_followed_by_more", "neinnein", 0},
        {"single_n", "N", -1},
        {"single_j", "J", -1},
        {"zero", "0", -1},
        {"one", "1", -1},
        {"other_word", "Vielleicht", -1},
        {"empty_value", "", -1},
        {"missing_key", nullptr, -1},
    };
    // Both defaults are tried, since with one alone a row that expects the default could not be
    // told from a fixed answer.
    for (bool def : {false, true}) {
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(r.name) + (def ? "_default_true" : "_default_false"));
            store(r.stored);
            const bool expected = r.expected < 0 ? def : r.expected == 1;
            EXPECT_EQ(IniReadBool("S", "k", "Nein", "Ja", def), expected);
            // A value without a comma is its own item 0, so the list reader must agree with the
            // single reader in every row, the empty and the missing value included.
            EXPECT_EQ(IniReadItemBool("S", "k", "Nein", "Ja", 0, def), expected);
        }
    }
}

TEST_F(IniutilTest, BooleansAreWrittenAsTheCallersWords)
{
    // The word for false comes before the word for true in the argument list; swapping them would
    // store the opposite setting.
    ASSERT_TRUE(IniWriteBool("S", "k", "Nein", "Ja", true));
    EXPECT_EQ(storedValue(), "Ja");
    ASSERT_TRUE(IniWriteBool("S", "k", "Nein", "Ja", false));
    EXPECT_EQ(storedValue(), "Nein");
}

// ---- texts -------------------------------------------------------------

TEST_F(IniutilTest, TextReadsCountCharactersWithinTheBuffer)
{
    // The size counts a place for a terminator, so 4 leaves room for 3 characters. Characters are
    // counted, not bytes: "Büro Süd" is 8, though its UTF-8 form has 10 bytes. Unlike the number
    // reads, a key that is present but empty gives the empty text and not the default.
    const struct {
        const char *name;
        const char *stored;
        int size;
        const char *dest;
        int count;
    } rows[] = {
        {"whole_value", "Büro Süd", 256, "Büro Süd", 8},
        {"cut_to_size_minus_one", "Büro Süd", 4, "Bür", 3},
        {"empty_value_not_the_default", "", 256, "", 0},
        {"missing_key_gives_default", nullptr, 256, "Mein Tarif 1", 12},
        {"default_cut_too", nullptr, 5, "Mein", 4},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        store(r.stored);
        // Filled beforehand so that the row with the empty result shows that dest is really
        // overwritten.
        std::string dest = "alt";
        EXPECT_EQ(IniReadString("S", "k", "Mein Tarif 1", dest, r.size), r.count);
        EXPECT_EQ(dest, r.dest);
    }
}

TEST_F(IniutilTest, TextIsWrittenUnchanged)
{
    ASSERT_TRUE(IniWriteString("Mein Tarif", "Mein Tarif 1", "Oma, Tante & Co."));
    // The file did not exist before, so this is all that a first write produces. Blanks in section
    // and key, and the commas in the value, pass through as they are.
    EXPECT_EQ(fileText(), "[Mein Tarif]\r\nMein Tarif 1=Oma, Tante & Co.\r\n");
}

// ---- lists -------------------------------------------------------------

TEST_F(IniutilTest, ListItemsReadInEveryForm)
{
    // A comma ends an item, so "a,b," has two items and index 2 is missing. An item that exists
    // but is empty is not missing: its numbers read as 0, where an empty single value would give
    // the default. Only the boolean falls back to its default, as no word matches.
    const struct {
        const char *name;
        const char *stored;
        int index;
        const char *text; // default "D"
        int16_t integer;  // default 99
        int32_t longint;  // default 99
        int boolean;      // 0, 1 or -1 for the default
        // Stricter than the integer columns, which pick the number out of the text: "5 " is 5 as
        // an integer but 0 as a float because of the trailing blank. A leading blank does no harm,
        // as the stored form begins with one.
        double real;      // default 9.5
    } rows[] = {
        {"middle_of_three", "1,2,3", 1, "2", 2, 2, -1, 2},
        {"empty_item", "1,,3", 1, "", 0, 0, -1, 0},
        {"item_after_empty_one", "1,,3", 2, "3", 3, 3, -1, 3},
        {"past_the_end", "1,,3", 3, "D", 99, 99, -1, 9.5},
        {"final_comma_is_no_item", "a,b,", 2, "D", 99, 99, -1, 9.5},
        {"leading_comma_gives_empty_first_item", ",Ja", 0, "", 0, 0, -1, 0},
        {"item_after_leading_comma", ",Ja", 1, "Ja", 0, 0, 1, 0},
        {"padded_number_item", "5 , Ja ,x", 0, "5 ", 5, 5, -1, 0},
        {"padded_word_item", "5 , Ja ,x", 1, " Ja ", 0, 0, -1, 0},
        {"padded_float_item", "x, 2.5", 1, " 2.5", 2, 2, -1, 2.5},
        {"bool_item", "Nein,Ja", 0, "Nein", 0, 0, 0, 0},
        {"float_item", "x, 5.00000000000000E+0000,", 1, " 5.00000000000000E+0000", 5, 5, -1, 5},
        {"wrapping_item", "70000", 0, "70000", 4464, 70000, -1, 70000},
        {"empty_value_has_no_items", "", 0, "D", 99, 99, -1, 9.5},
        {"missing_key_has_no_items", nullptr, 0, "D", 99, 99, -1, 9.5},
        {"negative_index_is_missing", "1,2", -1, "D", 99, 99, -1, 9.5},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        store(r.stored);
        std::string dest = "alt";
        // strlen gives the expected count only because the texts of this table are plain ASCII,
        // with one byte for each character.
        EXPECT_EQ(IniReadItemString("S", "k", r.index, "D", dest, 255), static_cast<int>(std::strlen(r.text)));
        EXPECT_EQ(dest, r.text);
        EXPECT_EQ(IniReadItemInteger("S", "k", r.index, 99), r.integer);
        EXPECT_EQ(IniReadItemLongint("S", "k", r.index, 99), r.longint);
        for (bool def : {false, true})
            EXPECT_EQ(IniReadItemBool("S", "k", "Nein", "Ja", r.index, def),
                      r.boolean < 0 ? def : r.boolean == 1);
        EXPECT_EQ(static_cast<double>(IniReadItemFloat("S", "k", r.index, 9.5)), r.real);
    }
}

TEST_F(IniutilTest, ItemTextLimits)
{
    const std::string longItem(300, 'x');
    // The overlong item stands in the middle so that the last item shows that cutting one does not
    // move those after it.
    store(("a," + longItem + ",b").c_str());
    std::string dest;
    EXPECT_EQ(IniReadItemString("S", "k", 1, "D", dest, 1000), 255); // an item holds 255 characters
    EXPECT_EQ(dest, std::string(255, 'x'));
    EXPECT_EQ(IniReadItemString("S", "k", 2, "D", dest, 1000), 1);
    EXPECT_EQ(dest, "b");

    store("Größenangabe,x");
    // Here the size is the number of characters that may be returned, with nothing taken off for a
    // terminator; IniReadString gives only 3 characters for a size of 4.
    EXPECT_EQ(IniReadItemString("S", "k", 0, "D", dest, 4), 4); // characters, not bytes
    EXPECT_EQ(dest, "Größ");
    // Index 5 is past the end, so the default is returned, and it is cut to the size just like a
    // stored item.
    EXPECT_EQ(IniReadItemString("S", "k", 5, "Vorgabetext", dest, 7), 7);
    EXPECT_EQ(dest, "Vorgabe");
}

TEST_F(IniutilTest, ItemWritesPutACommaAfterEveryItem)
{
    // A write reads the list, replaces or adds the one item and joins everything again with a
    // comma after each item, so a list without a final comma gains one. Index 5 in "a,b" first
    // needs empty items 2, 3 and 4, hence "a,b,,,,v,". A comma inside a value is not escaped:
    // "x,y" written as item 0 counts as two items at the next read.
    const struct {
        const char *name;
        const char *before; // nullptr: key missing
        int index;
        const char *value;
        const char *after;
    } rows[] = {
        {"missing_key_gets_the_single_item", nullptr, 0, "v", "v,"},
        {"empty_value", "", 0, "v", "v,"},
        {"gap_filled_with_empty_items", "a,b", 5, "v", "a,b,,,,v,"},
        {"after_final_comma", "a,b,", 2, "c", "a,b,c,"},
        {"replaces_one_item", "a,b,c,", 1, "X", "a,X,c,"},
        {"fills_empty_item", "1,,3", 1, "2", "1,2,3,"},
        {"empty_text", "a,b,c,", 1, "", "a,,c,"},
        {"keeps_padding_of_other_items", "5 , Ja ,x", 2, "y", "5 , Ja ,y,"},
        {"comma_in_value_splits_it_next_time", "a,b", 0, "x,y", "x,y,b,"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        store(r.before);
        ASSERT_TRUE(IniWriteItemString("S", "k", r.index, r.value));
        EXPECT_EQ(storedValue(), r.after);
    }
}

TEST_F(IniutilTest, TypedItemWritesUseTheSingleValueForms)
{
    // Each write below rewrites the whole value, so the result also shows that none of them
    // disturbs the items of the others.
    store("x,x,x,x,x,");
    ASSERT_TRUE(IniWriteItemInteger("S", "k", 0, -5));
    ASSERT_TRUE(IniWriteItemLongint("S", "k", 1, 16776960));
    ASSERT_TRUE(IniWriteItemBool("S", "k", "Nein", "Ja", 2, true));
    ASSERT_TRUE(IniWriteItemBool("S", "k", "Nein", "Ja", 3, false));
    // The blank in front of the number is kept inside the list too.
    ASSERT_TRUE(IniWriteItemFloat("S", "k", 4, 5));
    EXPECT_EQ(storedValue(), "-5,16776960,Ja,Nein, 5.00000000000000E+0000,");
}

TEST_F(IniutilTest, FontListWrittenIntoMissingKeyReadsBackAsFourItems)
{
    // Written in ascending order, each call finds the list exactly one item short and appends. The
    // first one creates the file, the section and the key.
    ASSERT_TRUE(IniWriteItemLongint("Schriften", "Schriften3", 0, 0x800000));
    ASSERT_TRUE(IniWriteItemString("Schriften", "Schriften3", 1, "MS Sans Serif"));
    ASSERT_TRUE(IniWriteItemInteger("Schriften", "Schriften3", 2, 10));
    ASSERT_TRUE(IniWriteItemInteger("Schriften", "Schriften3", 3, 1000));
    EXPECT_EQ(fileText(), "[Schriften]\r\nSchriften3=8388608,MS Sans Serif,10,1000,\r\n");
    // The final comma does not open a fifth item, so index 4 gives the default.
    EXPECT_EQ(IniReadItemLongint("Schriften", "Schriften3", 4, 0xE8FFFF), 0xE8FFFF);
    std::string dest;
    EXPECT_EQ(IniReadItemString("Schriften", "Schriften3", 1, "", dest, 255), 13);
    EXPECT_EQ(dest, "MS Sans Serif");
}

TEST_F(IniutilTest, OverlongItemIsCutOnWrite)
{
    // The key is missing and the index is 1, so an empty item 0 is put in front, which explains
    // the leading comma in the result.
    ASSERT_TRUE(IniWriteItemString("S", "k", 1, std::string(300, 'y')));
    EXPECT_EQ(storedValue(), "," + std::string(255, 'y') + ",");
    // A negative index is refused before anything is stored, and the value from the write above
    // must still be there afterwards.
    EXPECT_FALSE(IniWriteItemString("S", "k", -1, "z"));
    EXPECT_EQ(storedValue(), "," + std::string(255, 'y') + ",");
}

// The join keeps the old room count (start 32764, less each item's length
// plus 2), so a list of 200 items of 100 characters keeps 161 whole items and
// 81 characters of the next.
TEST_F(IniutilTest, VeryLongListIsCutAtTheRoomCount)
{
    std::string value;
    // 199 items take the indexes 0 to 198, so the write to 199 appends the last one. The changing
    // letters show which item a cut falls into.
    for (int i = 0; i < 199; ++i)
        value += std::string(100, static_cast<char>('a' + i % 26)) + ",";
    store(value.c_str());
    ASSERT_TRUE(IniWriteItemString("S", "k", 199, std::string(100, 'z')));
    std::string expected;
    // The room count limits the length of the whole text, not of what is added. After 161 items
    // the text is 161 * 101 = 16261 long and the room is 32764 - 161 * 102 = 16342, so 81 more
    // characters fit. The newly written item of z's lies beyond that and does not reach the file.
    for (int i = 0; i < 161; ++i)
        expected += std::string(100, static_cast<char>('a' + i % 26)) + ",";
    expected += std::string(81, static_cast<char>('a' + 161 % 26));
    EXPECT_EQ(storedValue(), expected);
}

// ---- rectangles --------------------------------------------------------

TEST_F(IniutilTest, RectanglesWrittenAsFourNumbers)
{
    // A rectangle is written as one value and has no final comma, unlike the lists built by the
    // item writes. Reading accepts both forms.
    ASSERT_TRUE(IniWriteRect("Extras", "Fenster", IniRect{212, 148, 566, -471}));
    EXPECT_EQ(fileText(), "[Extras]\r\nFenster=212,148,566,-471\r\n");
}

TEST_F(IniutilTest, RectangleReads)
{
    // Once the key has a value the read succeeds, and items that are missing, empty or no number
    // become 0. Each number goes through the 16-bit reading, so 70000 arrives as 4464.
    const struct {
        const char *name;
        const char *stored;
        bool result;
        IniRect expected;
    } rows[] = {
        {"four_numbers", "10,20,300,400", true, {10, 20, 300, 400}},
        {"two_numbers_rest_zero", "10,20", true, {10, 20, 0, 0}},
        {"empty_and_odd_items", "70000,,x,-7 px", true, {4464, 0, 0, -7}},
        {"with_final_comma", "1,2,3,4,", true, {1, 2, 3, 4}},
        {"missing_key_untouched", nullptr, false, {-1, -2, -3, -4}},
        {"empty_value_untouched", "", false, {-1, -2, -3, -4}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        store(r.stored);
        // None of these values occurs in a successful row, so a leftover from the preset would
        // show, and the failing rows can prove that the caller's rectangle is untouched.
        IniRect rect{-1, -2, -3, -4};
        EXPECT_EQ(IniReadRect("S", "k", rect), r.result);
        EXPECT_EQ(rect.Left, r.expected.Left);
        EXPECT_EQ(rect.Top, r.expected.Top);
        EXPECT_EQ(rect.Right, r.expected.Right);
        EXPECT_EQ(rect.Bottom, r.expected.Bottom);
    }
}

// ---- before the start-up -----------------------------------------------

TEST_F(IniutilTest, BeforeTheFileNameIsSetReadsGiveDefaultsAndWritesNothing)
{
    // The file holds readable items, so the defaults below cannot come from missing data.
    store("1,2,3");
    IniSetFileName("");
    int failures = 0;
    // The handler refers to a local variable, so it must not outlive the test in use; the reset in
    // TearDown removes it before the next write.
    setIniWriteFailureHandler([&](const std::string &, const std::string &) { ++failures; });

    std::string dest = "unverändert";
    // Without a file name the text reads return 0 and leave dest alone, not even copying the
    // default. The number and boolean reads do return their defaults.
    EXPECT_EQ(IniReadString("S", "k", "D", dest, 256), 0);
    EXPECT_EQ(dest, "unverändert");
    EXPECT_EQ(IniReadItemString("S", "k", 0, "D", dest, 255), 0);
    EXPECT_EQ(dest, "unverändert");
    EXPECT_EQ(IniReadInteger("S", "k", 7), 7);
    EXPECT_EQ(IniReadLongint("S", "k", 8), 8);
    EXPECT_EQ(IniReadBool("S", "k", "Nein", "Ja", true), true);
    EXPECT_EQ(static_cast<double>(IniReadFloat("S", "k", 1.2)), 1.2);
    EXPECT_EQ(IniReadItemInteger("S", "k", 0, 7), 7);
    EXPECT_EQ(IniReadItemLongint("S", "k", 0, 8), 8);
    EXPECT_EQ(IniReadItemBool("S", "k", "Nein", "Ja", 0, true), true);
    EXPECT_EQ(static_cast<double>(IniReadItemFloat("S", "k", 0, 2.5)), 2.5);
    IniRect rect{1, 2, 3, 4};
    EXPECT_FALSE(IniReadRect("S", "k", rect));
    EXPECT_EQ(rect.Left, 1);

    // The writes below must return false and leave these bytes as they are.
    const std::string before = fileText();
    EXPECT_FALSE(IniWriteString("S", "k", "x"));
    EXPECT_FALSE(IniWriteInteger("S", "k", 1));
    EXPECT_FALSE(IniWriteLongint("S", "k", 1));
    EXPECT_FALSE(IniWriteBool("S", "k", "Nein", "Ja", true));
    EXPECT_FALSE(IniWriteFloat("S", "k", 1));
    EXPECT_FALSE(IniWriteItemString("S", "k", 0, "x"));
    EXPECT_FALSE(IniWriteItemInteger("S", "k", 0, 1));
    EXPECT_FALSE(IniWriteItemLongint("S", "k", 0, 1));
    EXPECT_FALSE(IniWriteItemBool("S", "k", "Nein", "Ja", 0, true));
    EXPECT_FALSE(IniWriteItemFloat("S", "k", 0, 1));
    EXPECT_FALSE(IniWriteRect("S", "k", IniRect{}));
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(failures, 0); // not a failed write: nothing was tried
}

TEST_F(IniutilTest, BeforeTheFileNameIsSetNoFileIsCreated)
{
    // store() is not called here, so the directory is empty and a file created by one of the
    // writes would be noticed.
    IniSetFileName("");
    EXPECT_FALSE(IniWriteBool("Extras", "Auto", "Nein", "Ja", true));
    EXPECT_FALSE(IniWriteItemLongint("Farben", "Balken", 0, 65280));
    EXPECT_FALSE(IniWriteRect("Extras", "Fenster", IniRect{1, 2, 3, 4}));
    EXPECT_TRUE(fs::is_empty(dir));
}

// ---- failed writes -----------------------------------------------------

TEST_F(IniutilTest, FirstFailedWriteOfARunIsReportedOnce)
{
    // The directory "fehlt" does not exist, so opening the file fails with ENOENT. The last check
    // of this block makes sure that the writer does not create the directory to help itself.
    const std::string path = (dir / "fehlt" / "QUORBAN.INI").string();
    IniSetFileName(path);
    std::vector<std::string> boxes;
    setIniWriteFailureHandler([&](const std::string &p, const std::string &reason) {
        boxes.push_back(iniWriteFailureText(p, reason));
    });

    // Four writes of different kinds fail in a row, since the single report counts for the whole
    // run and not for each function or key.
    EXPECT_FALSE(IniWriteBool("Extras", "Auto", "Nein", "Ja", true));
    EXPECT_FALSE(IniWriteItemInteger("Tarifbereich", "Bereich", 0, 1));
    EXPECT_FALSE(IniWriteRect("Extras", "Fenster", IniRect{1, 2, 3, 4}));
    EXPECT_FALSE(IniWriteFloat("Systemwerte", "Version", 2));
    // ASSERT, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Die Einstellungen konnten nicht in der Datei " + path +
                            " gespeichert werden: " + std::strerror(ENOENT));
    EXPECT_FALSE(fs::exists(dir / "fehlt"));

    // A successful write in between does not re-arm the report.
    IniSetFileName(file);
    EXPECT_TRUE(IniWriteString("S", "k", "1"));
    IniSetFileName(path);
    EXPECT_FALSE(IniWriteString("S", "k", "1"));
    EXPECT_EQ(boxes.size(), 1u);

    resetIniutil();
    IniSetFileName(path);
    EXPECT_FALSE(IniWriteString("S", "k", "1")); // no handler after the reset: silent
    EXPECT_EQ(boxes.size(), 1u);
}

// A save in one batch: item writes read their list back inside it, so each
// sees the items written before it; the file takes everything at the end.
TEST_F(IniutilTest, BatchedItemWritesBuildTheListAsWritesOneByOne)
{
    store("a,b,");
    const std::string before = fileText();
    {
        IniBatch batch;
        // Starting from "a,b," the first pass replaces b with 0, and the others append 10, 20 and
        // 30. Each append relies on seeing the item written just before, although the file has not
        // changed yet.
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(IniWriteItemInteger("S", "k", i + 1, static_cast<int16_t>(10 * i)));
        EXPECT_EQ(IniReadItemInteger("S", "k", 3, -1), 20);
        {
            // Ending an inner batch writes nothing; the file is still the old one after this block
            // and takes the changes when the outer batch ends.
            IniBatch inner;
            IniWriteItemBool("S", "k", "Nein", "Ja", 0, true);
        }
        EXPECT_EQ(fileText(), before);
    }
    EXPECT_EQ(storedValue(), "Ja,0,10,20,30,");
}

// Another program holds the file's lock for longer than a write waits.
TEST_F(IniutilTest, FailedBatchIsReportedOnceAtItsEnd)
{
    std::vector<std::string> boxes;
    setIniWriteFailureHandler([&](const std::string &p, const std::string &reason) {
        boxes.push_back(iniWriteFailureText(p, reason));
    });
    store("1");
    // flock locks belong to the open file description, so this separate open stands in the layer's
    // way just as another process would.
    const int held = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // With no waiting time a write gives up at once; otherwise each attempt below would wait for
    // the lock.
    setProfileLockTimeout(0);

    {
        IniBatch batch;
        // Inside a batch a write reports success because it is only collected. The failure shows
        // when the batch ends, and then only through the handler.
        EXPECT_TRUE(IniWriteString("S", "k", "2"));
        EXPECT_TRUE(IniWriteItemInteger("S", "l", 0, 3));
        EXPECT_EQ(boxes.size(), 0u);
    }
    EXPECT_EQ(boxes, std::vector<std::string>{"Die Einstellungen konnten nicht in der Datei " + file +
                                              " gespeichert werden: Die Datei ist von einem anderen "
                                              "Programm gesperrt"});
    {
        // Neither a second failing batch nor a single failing write adds another report.
        IniBatch again;
        IniWriteString("S", "k", "4");
    }
    EXPECT_FALSE(IniWriteString("S", "k", "5"));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(storedValue(), "1");

    ::close(held);
    // Closing the descriptor has released the lock, so the next write goes through: earlier
    // failures do not block later ones.
    setProfileLockTimeout(5000);
    EXPECT_TRUE(IniWriteString("S", "k", "6"));
}

// Uses no fixture, since the text depends on the two strings alone.
TEST(IniWriteFailureText, NamesFileAndReason)
{
    EXPECT_EQ(iniWriteFailureText("/opt/quorbis/QUORBAN.INI", "Permission denied"),
              "Die Einstellungen konnten nicht in der Datei /opt/quorbis/QUORBAN.INI gespeichert "
              "werden: Permission denied");
}

// ---- the hand-made file ------------------------------------------------

TEST_F(IniutilTest, HandMadeFileThroughTheAccessLayer)
{
    // Works on a copy, because the end of the test writes to the file. copy_file throws if the
    // target exists, so store() must not be called before it.
    fs::copy_file(fs::path(QUORBIS_TEST_DATA) / "settings/handmade.ini", file);
    EXPECT_TRUE(IniReadBool("Extras", "Nur eine Instanz", "Nein", "Ja", false));
    EXPECT_FALSE(IniReadBool("Extras", "Töne", "Nein", "Ja", true));
    // The first section of a name is the one that counts. A key that stands only in a later
    // section of the same name is treated as missing and gives the default.
    EXPECT_FALSE(IniReadBool("Extras", "Auto", "Nein", "Ja", false)); // only in the second [Extras]
    EXPECT_EQ(IniReadInteger("Optionen", "Format", 0), 3);
    EXPECT_EQ(IniReadInteger("Optionen", "Leer", 5), 5);
    // Where the file should decide, the default is the opposite of the expected answer. The list
    // has 14 items, so index 13 is the last and 14 gives the default.
    EXPECT_FALSE(IniReadItemBool("Optionen", "Feiertage", "Nein", "Ja", 2, true));
    EXPECT_TRUE(IniReadItemBool("Optionen", "Feiertage", "Nein", "Ja", 13, false));
    EXPECT_TRUE(IniReadItemBool("Optionen", "Feiertage", "Nein", "Ja", 14, true));
    EXPECT_EQ(IniReadItemInteger("Optionen", "Sliding", 2, 0), 5);
    EXPECT_TRUE(IniReadItemBool("Optionen", "Sliding", "Nein", "Ja", 3, true)); // empty item
    EXPECT_TRUE(IniReadItemBool("Optionen", "Sliding", "Nein", "Ja", 6, false));
    EXPECT_TRUE(IniReadItemBool("Optionen", "Sliding", "Nein", "Ja", 7, false));
    EXPECT_EQ(static_cast<double>(IniReadItemFloat("Mein Tarif", "Mein Tarif", 0, 0)), 24.6);
    EXPECT_EQ(static_cast<double>(IniReadItemFloat("Mein Tarif", "Mein Tarif", 1, 0)), 60.0);
    EXPECT_EQ(static_cast<double>(IniReadItemFloat("Mein Tarif", "Mein Tarif", 2, 1)), 0.0);
    EXPECT_EQ(static_cast<double>(IniReadItemFloat("Mein Tarif", "Mein Tarif", 3, 1)), 1.0);
    std::string name;
    // Ten characters, though the umlauts and the two quotation marks take more than one byte each
    // in UTF-8.
    EXPECT_EQ(IniReadString("Mein Tarif", "Mein Tarif 1", "Mein Tarif 1", name, 256), 10);
    EXPECT_EQ(name, "Büro „Süd“");

    const std::string before = fileText();
    // Section and key are given in another case than the file uses. The existing line is replaced
    // in its place, takes over the caller's spelling of the key and loses the blank before the
    // equals sign.
    ASSERT_TRUE(IniWriteItemBool("optionen", "FEIERTAGE", "Nein", "Ja", 0, false));
    std::string expected = before;
    const std::string old = "Feiertage =Ja,Ja,Nein,Ja,Ja,Ja,Ja,Ja,Ja,Ja,Ja,Ja,Nein,Ja,\r\n";
    // If the data file no longer contains the old line, find returns npos and replace throws, so
    // the test cannot pass by accident.
    expected.replace(expected.find(old), old.size(),
                     "FEIERTAGE=Nein,Ja,Nein,Ja,Ja,Ja,Ja,Ja,Ja,Ja,Ja,Ja,Nein,Ja,\r\n");
    // Comparing the whole file proves that no byte outside the one line has changed.
    EXPECT_EQ(fileText(), expected);
}

} // namespace
