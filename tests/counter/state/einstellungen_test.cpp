// The main window's table of settings without a window: its start values are
// what a missing file reads, every key stands in it once, and a value that
// does not fit keeps only its own variable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>
#include "counter/state/einstellungen.h"
#include "counter/state/logsettings.h"
#include "counter/state/mainstate.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

class EinstellungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "quorbis-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl + "/";
        resetIniutil();
        resetFhaupt();
        resetLogSettings();
        resetFarben();
    }
    void TearDown() override
    {
        resetIniutil();
        resetFhaupt();
        resetLogSettings();
        resetFarben();
        fs::remove_all(dir);
    }
    std::string text(const std::string &name) const
    {
        std::ifstream in(dir + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void datei(const std::string &name, const std::string &inhalt) const
    {
        std::ofstream(dir + name, std::ios::binary) << inhalt;
    }
    // Reads the file `name` through the table; the errors of single keys are
    // counted and put aside.
    int lesen(const std::string &name)
    {
        IniSetFileName(dir + name);
        int fehler = 0;
        EinstellungenEinlesen([&fehler](const std::function<void()> &f) {
            try {
                f();
            } catch (const std::exception &) {
                ++fehler;
            }
        });
        return fehler;
    }
    void schreiben(const std::string &name)
    {
        IniSetFileName(dir + name);
        EinstellungenSchreiben();
    }

    ScopedFakeClock uhr{EncodeDate(1997, 9, 10) + EncodeTime(10, 0, 0, 0)};
    std::string dir;
};

TEST_F(EinstellungenTest, TheStartValuesAreWhatAFileWithoutTheKeysReads)
{
    schreiben("start.ini");
    // The fonts of PInfo, the date and the clock start as the window is
    // designed, which a font that cannot be read keeps; a missing key reads
    // the defaults of the font list.
    const TFont entworfen[] = {SchriftInfo, SchriftDatumWerktag, SchriftDatumSonntag, SchriftUhrzeit};
    EXPECT_EQ(lesen("fehlt.ini"), 0);
    EXPECT_EQ(SchriftInfo, TFont(QStringLiteral("MS Sans Serif"), 10, TFontStyles{true}, 0x800000));
    SchriftInfo = entworfen[0];
    SchriftDatumWerktag = entworfen[1];
    SchriftDatumSonntag = entworfen[2];
    SchriftUhrzeit = entworfen[3];
    // An empty folder of the log files reads as the current folder.
    EXPECT_EQ(ProtokollPfad, fs::current_path().string());
    ProtokollPfad.clear();
    schreiben("gelesen.ini");
    EXPECT_FALSE(text("start.ini").empty());
    EXPECT_EQ(text("gelesen.ini"), text("start.ini"));
}

TEST_F(EinstellungenTest, EveryKeyStandsOnceInTheTable)
{
    std::set<std::tuple<std::string, std::string, int>> gesehen;
    for (const Einstellung &e : HauptfensterEinstellungen()) {
        SCOPED_TRACE(e.abschnitt + "/" + e.schluessel + "/" + std::to_string(e.eintrag));
        EXPECT_TRUE(gesehen.insert({e.abschnitt, e.schluessel, e.eintrag}).second);
        EXPECT_TRUE(e.lesen || e.schreiben);
    }
}

TEST_F(EinstellungenTest, AValueThatDoesNotFitKeepsOnlyItsVariable)
{
    datei("QUORBAN.INI", "[Optionen]\r\nCityTarife=Ja,Nein,Nein,Nein,50331648,128,70000,15,\r\n"
                         "LED=Nein,255,0,0,\r\nSliding=-4,2,\r\n");
    EXPECT_EQ(lesen("QUORBAN.INI"), 2); // the colour and the budget
    EXPECT_TRUE(CityWeekendNutzung);
    EXPECT_EQ(CityWeekendFarbe, 0x000080);   // kept
    EXPECT_EQ(CityAbdeckungFarbe, 128);
    EXPECT_EQ(CityPlusBudget, 400);          // kept
    EXPECT_EQ(AbrechnungsTag, 15);
    EXPECT_FALSE(LEDAnzeigen);
    EXPECT_EQ(LEDBlinkzeit, 1);              // below 1 reads as 1
    EXPECT_EQ(GleitSchritte[0], 1);
    EXPECT_EQ(GleitSchritte[1], 2);
    EXPECT_EQ(GleitSchritte[2], 3);          // a missing item is the default
    EXPECT_TRUE(GleitAnimation[0]);
}

} // namespace
