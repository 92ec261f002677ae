// The log viewer's table without a window: fields at the separator, the
// header and record lines, and the sums of the money columns.
#include <gtest/gtest.h>
#include "calllog/fproview_daten.h"
#include "platform/core/format.h"

namespace qb::testing {
namespace {

using Felder = std::vector<std::string>;

TEST(ProtokollTabelle, EverySeparatorStartsAFieldAndEmptyFieldsStay)
{
    EXPECT_EQ(ProtokollFelder("a\tb\t\tc\t", '\t'), (Felder{"a", "b", "", "c", ""}));
    EXPECT_EQ(ProtokollFelder("", ';'), (Felder{""}));
    // A destination that holds the separator shifts the rest of its record.
    EXPECT_EQ(ProtokollFelder("Abel;Jr.;0,24", ';'), (Felder{"Abel", "Jr.", "0,24"}));
    // Fields are Windows-1252 in the file and UTF-8 in the table.
    EXPECT_EQ(ProtokollFelder("M\xFCller;x", ';'), (Felder{"Müller", "x"}));
}

TEST(ProtokollTabelle, TheFirstLineIsTheHeaderAndEachFurtherLineARecord)
{
    const ProtokollTabelle t = ProtokollTabelleLesen("A;B\r\n1;2\r\n3\n\n4;5;6", ';');
    EXPECT_EQ(t.kopf, (Felder{"A", "B"}));
    ASSERT_EQ(t.zeilen.size(), 4u);
    EXPECT_EQ(t.zeilen[0], (Felder{"1", "2"}));
    EXPECT_EQ(t.zeilen[1], (Felder{"3"}));
    EXPECT_EQ(t.zeilen[2], (Felder{""}));
    EXPECT_EQ(t.zeilen[3], (Felder{"4", "5", "6"}));

    EXPECT_TRUE(ProtokollTabelleLesen("A;B\r\n", ';').zeilen.empty());
    EXPECT_EQ(ProtokollTabelleLesen("", ';').kopf, (Felder{""}));
    // The header is read into a line of 255 characters.
    const ProtokollTabelle lang = ProtokollTabelleLesen(std::string(300, 'x') + "\r\n1", ';');
    EXPECT_EQ(lang.kopf, (Felder{std::string(255, 'x')}));
}

std::string summe(const ProtokollSummen &s, int i)
{
    return s.spalte[static_cast<std::size_t>(i)] < 0
               ? "-"
               : FormatFloat("#,##0.00", s.summe[static_cast<std::size_t>(i)]);
}

TEST(ProtokollSummen, MoneyColumnsAreFoundByTheirHeaderAndSummed)
{
    const char *kopf = "Tarifzone;Verbindungskosten [DM];Onlinezuschlag [DM];T-Onlinezuschlag [DM];"
                       "Gesamtkosten [DM]\r\n";
    const ProtokollSummen s = ProtokollSummenBilden(ProtokollTabelleLesen(
        std::string(kopf) + "City;1234,56;0,10;;1234,66\r\nFern;0,12;0,20;0,30;0,62\r\nCity\r\n", ';'));
    EXPECT_EQ(s.spalte, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(summe(s, 0), "1.234,68");
    EXPECT_EQ(summe(s, 1), "0,30");
    EXPECT_EQ(summe(s, 2), "0,30"); // an empty cell counts 0
    EXPECT_EQ(summe(s, 3), "1.235,28");
    EXPECT_FALSE(s.fehler);
}

TEST(ProtokollSummen, AHeaderOnlyLogSumsToZeroAndMissingColumnsAreNone)
{
    const ProtokollSummen s =
        ProtokollSummenBilden(ProtokollTabelleLesen("Ziel;Verbindungskosten [DM]\r\n", ';'));
    EXPECT_EQ(summe(s, 0), "0,00");
    EXPECT_EQ(summe(s, 1), "-");
    EXPECT_EQ(summe(s, 2), "-");
    EXPECT_EQ(summe(s, 3), "-");
    // A log read with another separator is one column: no money column.
    const ProtokollSummen anders =
        ProtokollSummenBilden(ProtokollTabelleLesen("Ziel;Verbindungskosten [DM]\r\nA;1,00\r\n", '\t'));
    EXPECT_EQ(anders.spalte, (std::array<int, 4>{-1, -1, -1, -1}));
}

TEST(ProtokollSummen, ACellThatIsNoNumberIsNamedAndTheOthersAreStillSummed)
{
    const ProtokollSummen s = ProtokollSummenBilden(ProtokollTabelleLesen(
        "Ziel;Gesamtkosten [DM]\r\nA;1,00\r\nB;1.5\r\nC;2,00\r\nD;x\r\n", ';'));
    ASSERT_TRUE(s.fehler);
    EXPECT_EQ(s.fehler->zeile, 2);
    EXPECT_EQ(s.fehler->spalte, 2);
    EXPECT_EQ(s.fehler->text, "1.5");
    EXPECT_EQ(summe(s, 3), "3,00");
}

TEST(ProtokollSummen, ALaterEqualHeaderReplacesTheEarlierOne)
{
    const ProtokollSummen s = ProtokollSummenBilden(
        ProtokollTabelleLesen("Gesamtkosten [DM];Gesamtkosten [DM]\r\n1,00;2,00\r\n", ';'));
    EXPECT_EQ(s.spalte[3], 1);
    EXPECT_EQ(summe(s, 3), "2,00");
}

} // namespace
} // namespace qb::testing
