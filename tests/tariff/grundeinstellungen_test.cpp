/*
 * Checks that loading the basic settings finds the program folder, places the settings file in it
 * and reads which holidays count. The tests work in a fresh temporary folder and mostly name it as
 * the program folder before the load, since the load derives the paths from it. Without that, the
 * executable's own folder is taken. The results are globals, so they are reset before and after
 * each test.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include "tariff/iniutil.h"
#include "tariff/werkzeug.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

class GrundeinstellungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetIniutil();
        resetWerkzeug();
        std::string tmpl = (fs::temp_directory_path() / "quorbis-start-XXXXXX").string();
        // mkdtemp writes the real name over the X letters, so tmpl names the new folder
        // afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl + "/";
    }
    void TearDown() override
    {
        resetWerkzeug();
        resetIniutil();
        fs::remove_all(dir);
    }
    void writeIni(const std::string &text)
    {
        std::ofstream out(dir + "QUORBAN.INI", std::ios::binary);
        out << text;
    }
    std::string dir;
};

TEST_F(GrundeinstellungenTest, SettingsFileLiesInTheProgramFolder)
{
    setProgramFolderForTests(dir);
    GrundeinstellungenLaden();
    EXPECT_EQ(ProgrammPfad, dir);
    EXPECT_EQ(IniPfad, dir + "QUORBAN.INI");
    EXPECT_EQ(IniFileName, IniPfad);
    EXPECT_EQ(GewinnspielEnde, 729274.0); // 7 September 1997

    // From now on the writes reach that file.
    ASSERT_TRUE(IniWriteBool("Extras", "Auto", "Nein", "Ja", true));
    EXPECT_TRUE(fs::exists(dir + "QUORBAN.INI"));
}

TEST_F(GrundeinstellungenTest, WithoutTestFolderTheProgramFolderIsTheExecutables)
{
    GrundeinstellungenLaden();
    ASSERT_FALSE(ProgrammPfad.empty());
    EXPECT_EQ(ProgrammPfad.back(), '/');
    EXPECT_TRUE(fs::exists(ProgrammPfad + "test_tariff_grundeinstellungen_test"));
    EXPECT_EQ(IniPfad, ProgrammPfad + "QUORBAN.INI");
}

// A holiday is off only where its item says Nein, in capitals too; empty, unknown and missing
// items leave it on. There are 13 flags, so the fourteenth item of some_off has no effect.
TEST_F(GrundeinstellungenTest, HolidaysCountUntilTheSettingsSayNein)
{
    const struct {
        const char *name;
        const char *file; // nullptr: no settings file
        const char *expected;
    } rows[] = {
        {"no_settings_file", nullptr, "1111111111111"},
        {"no_key", "[Optionen]\r\nFormat=0\r\n", "1111111111111"},
        {"some_off", "[Optionen]\r\nFeiertage=Nein,Ja,,NEIN,x,Ja,Ja,Ja,Nein,Ja,Ja,Ja,Nein,Nein,\r\n",
         "0110111101110"},
        {"short_list", "[Optionen]\r\nFeiertage=Nein,Nein,\r\n", "0011111111111"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        resetWerkzeug();
        fs::remove(dir + "QUORBAN.INI");
        if (r.file)
            writeIni(r.file);
        setProgramFolderForTests(dir);
        GrundeinstellungenLaden();
        std::string got;
        for (bool on : FeiertagAktiv)
            got += on ? '1' : '0';
        EXPECT_EQ(got, r.expected);
    }
}

} // namespace
