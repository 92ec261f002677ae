/*
 * Checks which files setup installs, how much room they need and what uninstalling takes away
 * again. The file names, targets and menu icons are compared with each other; the rest works on
 * real files in temporary folders. The installed names are recorded in INSTALL.LST, names that
 * lead out of the folder are dropped when it is read, and RemoveInstallation() goes by that
 * record. The function that measures free space can be replaced for the whole program, so a test
 * that does so has to put the real one back.
 */
#include <gtest/gtest.h>

#include "setup/filelist.h"
#include "setup/freespace.h"
#include "setup/progman.h"
#include "setuptest.h"

using namespace qb;
using namespace qb::setup;
using namespace setuptest;

namespace {

TEST(FileListTest, EightFilesWithTheNamesTheProgramsAndTheMenuUse)
{
    // The order is checked along with the names, because GroupIconFile and the menu items'
    // IconFile are indexes into DestNames and FileTargets alike.
    const std::vector<std::string> dests(DestNames.begin(), DestNames.end());
    EXPECT_EQ(dests, (std::vector<std::string>{"lumo-quorbis.png", "quorban.png", "varnokel.png", "QUORBAN",
                                               "VARNOKEL", "phoneup.bmp", "phonedwn.bmp", "QUORBAN.WRI"}));
    // the menu folder names its icon after the group
    EXPECT_EQ(std::string(DestNames[GroupIconFile]), MenuId(GroupName) + ".png");
    EXPECT_EQ(FileTargets[GroupIconFile], TargetKind::SystemDir);
    for (const GroupItem &item : GroupItems) {
        SCOPED_TRACE(item.ProgramFile);
        EXPECT_EQ(FileTargets[item.IconFile], TargetKind::SystemOrProgram);
        EXPECT_NE(std::find(dests.begin(), dests.end(), item.ProgramFile), dests.end());
    }
}

TEST(FileListTest, RequiredBytesAreTheExpandedSizesOfTheListedFiles)
{
    TempDir dir;
    writeFile(dir / "QUORBAN.bin", sampleBytes(12345, 1));
    // The compressed copy gets the name on the list. It has to count with the 12345 bytes it
    // expands to, not with its own smaller size.
    std::filesystem::rename(mscompress(dir / "QUORBAN.bin"), dir / "QUORBAN.EX_");
    writeFile(dir / "QUORBAN.WR_", std::string(1000, 'r')); // not compressed
    writeFile(dir / "OTHER.EX_", std::string(99999, 'o'));  // not on the list
    EXPECT_EQ(RequiredBytes(dir.path()), 12345 + 1000);
    // A folder that does not exist needs 0 bytes and is not an error.
    EXPECT_EQ(RequiredBytes(dir / "missing"), 0);
}

TEST(InstalledListTest, RoundTripsAndDropsNamesOutsideTheFolder)
{
    TempDir dir;
    // No record at all is nullopt, which is different from a record without names.
    EXPECT_EQ(ReadInstalledList(dir.path()), std::nullopt);
    ASSERT_TRUE(WriteInstalledList(dir.path(), {"QUORBAN", "quorban.png", "setup"}));
    EXPECT_EQ(readFile(dir / "INSTALL.LST"), std::optional<std::string>("QUORBAN\r\nquorban.png\r\nsetup\r\n"));
    EXPECT_EQ(ReadInstalledList(dir.path() + "/"), (std::vector<std::string>{"QUORBAN", "quorban.png", "setup"}));
    // The first name ends in LF alone and the last has no line end; both count. The path with ..,
    // the two dot names, the empty line and the absolute path are dropped, and the second QUORBAN
    // is left out as a duplicate.
    writeFile(dir / "INSTALL.LST", "QUORBAN\n../../etc/passwd\n.\n..\n\n/abs\nQUORBAN\r\nVARNOKEL");
    EXPECT_EQ(ReadInstalledList(dir.path()), (std::vector<std::string>{"QUORBAN", "VARNOKEL"}));
}

// An installation folder as uninstall finds it: its files beside a folder of
// call logs, its record (the text of INSTALL.LST; none when empty) and what
// is to be left of it.
struct RemovalCase {
    const char *name;
    std::vector<std::string> files;
    const char *record;
    bool removed; // the result: false when there is no record
    // Written in byte order, capitals before small letters, to match what listFolder() returns.
    std::vector<std::string> left;
};
void PrintTo(const RemovalCase &c, std::ostream *os) { *os << c.name; }


class RemoveInstallationTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveInstallationTest, DeletesWhatTheRecordListsAndTheProgramsOwnFiles)
{
    const RemovalCase &c = GetParam();
    TempDir root;
    // The installation lies one level below root, so that the entry ../outside in one of the
    // records points at a real file that must survive.
    const std::string dir = root / "quorban";
    std::filesystem::create_directories(dir + "/Protokolle");
    for (const std::string &f : c.files)
        writeFile(dir + "/" + f, "x");
    if (*c.record)
        writeFile(dir + "/INSTALL.LST", c.record);
    writeFile(root / "outside", "bleibt");

    // The folder is passed with a slash at its end here and without one in the test further down;
    // both forms must work.
    EXPECT_EQ(RemoveInstallation(dir + "/"), c.removed);
    EXPECT_EQ(listFolder(dir), c.left);
    EXPECT_EQ(readFile(root / "outside"), std::optional<std::string>("bleibt"));
}

// In the first row phonedwn.bmp is listed but absent, which does no harm, and the INI and DAT
// files go although the record does not list them. The monthly text file and the letter are the
// user's and stay. INSTALL.LST is in no expected list, so it goes too. A listed name that is a
// folder, such as Protokolle, is left alone.
INSTANTIATE_TEST_SUITE_P(
    Folders, RemoveInstallationTest,
    ::testing::Values(
        RemovalCase{"listed_files_and_the_programs_own_files_go",
                    {"QUORBAN", "VARNOKEL", "phoneup.bmp", "setup", "QUORBAN.INI", "ZIELE.DAT", "KOSTELL.DAT",
                     "ZQ199706.TXT", "brief.txt"},
                    "QUORBAN\r\nVARNOKEL\r\nphoneup.bmp\r\nphonedwn.bmp\r\nsetup\r\n",
                    true,
                    {"Protokolle", "ZQ199706.TXT", "brief.txt"}},
        RemovalCase{"files_named_as_setup_that_the_record_does_not_list_stay",
                    {"QUORBAN", "setup", "setup-2.0", "QUORBAN.INI"},
                    "QUORBAN\r\n",
                    true,
                    {"Protokolle", "setup", "setup-2.0"}},
        RemovalCase{"a_settings_write_killed_midway_leaves_nothing_behind",
                    {"QUORBAN", "QUORBAN.INI", "QUORBAN.INI.tmp"},
                    "QUORBAN\r\n",
                    true,
                    {"Protokolle"}},
        RemovalCase{"names_outside_the_folder_and_folders_stay",
                    {"QUORBAN"},
                    "QUORBAN\r\n../outside\r\nProtokolle\r\n",
                    true,
                    {"Protokolle"}},
        RemovalCase{"no_record_deletes_nothing",
                    {"QUORBAN", "setup", "QUORBAN.INI"},
                    "",
                    false,
                    {"Protokolle", "QUORBAN", "QUORBAN.INI", "setup"}}),
    [](const ::testing::TestParamInfo<RemovalCase> &info) { return std::string(info.param.name); });

TEST(RemoveInstallationFolderTest, GoesWhenNothingIsLeftInIt)
{
    TempDir root;
    const std::string dir = root / "quorban";
    for (const char *f : {"QUORBAN", "setup", "QUORBAN.INI", "ZIELE.DAT"})
        writeFile(dir + "/" + f, "x");
    ASSERT_TRUE(WriteInstalledList(dir, {"QUORBAN", "setup"}));
    // Here there is no folder of call logs, so nothing is left and the installation folder itself
    // goes too.
    EXPECT_TRUE(RemoveInstallation(dir));
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(DiskFreeTest, AFolderNotYetMadeIsMeasuredAtItsParentAndTestsCanSetTheAnswer)
{
    TempDir root;
    const std::int64_t here = DiskFree(root.path());
    EXPECT_GT(here, 0);
    // other writers may change the free space in between; the file system is the same
    EXPECT_NEAR(static_cast<double>(DiskFree(root / "neu/quorban")), static_cast<double>(here), 64.0 * 1024 * 1024);
    std::string asked;
    // From here on DiskFree() returns this answer without looking at the disk, so even a folder
    // that does not exist can be asked about.
    setDiskFreeFunction([&](const std::string &d) {
        asked = d;
        return std::int64_t{4711};
    });
    EXPECT_EQ(DiskFree("/irgendwo"), 4711);
    EXPECT_EQ(asked, "/irgendwo");
    // An empty function brings the real measurement back. It must happen before asked goes out of
    // scope, since the replacement writes to it, and before other tests measure.
    setDiskFreeFunction({});
    EXPECT_GT(DiskFree(root.path()), 0);
}

TEST(AddBackslashTest, AddsOneSlashOnly)
{
    EXPECT_EQ(AddBackslash("/home/u"), "/home/u/");
    EXPECT_EQ(AddBackslash("/home/u/"), "/home/u/");
    // An empty path also gets its slash and so turns into the root folder.
    EXPECT_EQ(AddBackslash(""), "/");
}

} // namespace
