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
    std::vector<std::string> dests;
    for (const SetupFile &f : SetupFiles)
        dests.push_back(f.DestName);
    EXPECT_EQ(dests, (std::vector<std::string>{"lumo-quorbis.png", "quorban.png", "varnokel.png", "QUORBAN",
                                               "VARNOKEL", "phoneup.bmp", "phonedwn.bmp", "QUORBAN.WRI"}));
    // the menu folder names its icon after the group
    EXPECT_EQ(std::string(SetupFiles[GroupIconFile].DestName), MenuId(GroupName) + ".png");
    EXPECT_EQ(SetupFiles[GroupIconFile].Target, TargetKind::SystemDir);
    for (const GroupItem &item : GroupItems) {
        SCOPED_TRACE(item.ProgramFile);
        EXPECT_EQ(SetupFiles[item.IconFile].Target, TargetKind::SystemOrProgram);
        bool listed = false;
        for (const SetupFile &f : SetupFiles)
            listed = listed || std::string(f.DestName) == item.ProgramFile;
        EXPECT_TRUE(listed);
    }
}

TEST(FileListTest, RequiredBytesAreTheExpandedSizesOfTheListedFiles)
{
    TempDir dir;
    writeFile(dir / "QUORBAN.bin", sampleBytes(12345, 1));
    std::filesystem::rename(mscompress(dir / "QUORBAN.bin"), dir / "QUORBAN.EX_");
    writeFile(dir / "QUORBAN.WR_", std::string(1000, 'r')); // not compressed
    writeFile(dir / "OTHER.EX_", std::string(99999, 'o'));  // not on the list
    EXPECT_EQ(RequiredBytesIn(dir.path()), 12345 + 1000);
    EXPECT_EQ(RequiredBytesIn(dir / "missing"), 0);
}

TEST(InstalledListTest, RoundTripsAndDropsNamesOutsideTheFolder)
{
    TempDir dir;
    EXPECT_EQ(ReadInstalledList(dir.path()), std::nullopt);
    ASSERT_TRUE(WriteInstalledList(dir.path(), {"QUORBAN", "quorban.png", "setup"}));
    EXPECT_EQ(readFile(dir / "INSTALL.LST"), std::optional<std::string>("QUORBAN\r\nquorban.png\r\nsetup\r\n"));
    EXPECT_EQ(ReadInstalledList(dir.path() + "/"), (std::vector<std::string>{"QUORBAN", "quorban.png", "setup"}));
    writeFile(dir / "INSTALL.LST", "QUORBAN\n../../etc/passwd\n.\n..\n\n/abs\nQUORBAN\r\nVARNOKEL");
    EXPECT_EQ(ReadInstalledList(dir.path()), (std::vector<std::string>{"QUORBAN", "VARNOKEL"}));
}

TEST(RemoveInstallationTest, DeletesWhatWasInstalledAndKeepsTheRest)
{
    TempDir root;
    const std::string dir = root / "quorban";
    for (const char *f : {"QUORBAN", "VARNOKEL", "phoneup.bmp", "setup", "QUORBAN.INI", "ZIELE.DAT", "KOSTELL.DAT",
                          "ZQ199706.TXT", "brief.txt"})
        writeFile(dir + "/" + f, "x");
    writeFile(root / "outside", "bleibt");
    std::filesystem::create_directories(dir + "/Protokolle");
    ASSERT_TRUE(WriteInstalledList(dir, {"QUORBAN", "VARNOKEL", "phoneup.bmp", "phonedwn.bmp", "setup"}));
    writeFile(dir + "/INSTALL.LST", *readFile(dir + "/INSTALL.LST") + "../outside\r\nProtokolle\r\n");
    EXPECT_TRUE(RemoveInstallation(dir + "/", "setup"));
    EXPECT_EQ(listFolder(dir), (std::vector<std::string>{"Protokolle", "ZQ199706.TXT", "brief.txt"}));
    EXPECT_EQ(readFile(root / "outside"), std::optional<std::string>("bleibt"));
}

TEST(RemoveInstallationTest, RemovesTheFolderWhenNothingIsLeftAndTheRunningSetupByItsName)
{
    TempDir root;
    const std::string dir = root / "quorban";
    writeFile(dir + "/QUORBAN", "x");
    writeFile(dir + "/setup-2.0", "the running setup under another name");
    writeFile(dir + "/QUORBAN.INI", "[Extras]");
    ASSERT_TRUE(WriteInstalledList(dir, {"QUORBAN"}));
    EXPECT_TRUE(RemoveInstallation(dir + "/", "setup-2.0"));
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(RemoveInstallationTest, AFolderWithoutRecordIsLeftAlone)
{
    TempDir root;
    writeFile(root / "QUORBAN", "x");
    writeFile(root / "setup", "x");
    writeFile(root / "QUORBAN.INI", "x");
    EXPECT_FALSE(RemoveInstallation(root.path() + "/", "setup"));
    EXPECT_EQ(listFolder(root.path()), (std::vector<std::string>{"QUORBAN", "QUORBAN.INI", "setup"}));
}

TEST(DiskFreeTest, AFolderNotYetMadeIsMeasuredAtItsParentAndTestsCanSetTheAnswer)
{
    TempDir root;
    const std::int64_t here = DiskFree(root.path());
    EXPECT_GT(here, 0);
    // other writers may change the free space in between; the file system is the same
    EXPECT_NEAR(static_cast<double>(DiskFree(root / "neu/quorban")), static_cast<double>(here), 64.0 * 1024 * 1024);
    std::string asked;
    setDiskFreeFunction([&](const std::string &d) {
        asked = d;
        return std::int64_t{4711};
    });
    EXPECT_EQ(DiskFree("/irgendwo"), 4711);
    EXPECT_EQ(asked, "/irgendwo");
    setDiskFreeFunction({});
    EXPECT_GT(DiskFree(root.path()), 0);
}

TEST(AddBackslashTest, AddsOneSlashOnly)
{
    EXPECT_EQ(AddBackslash("/home/u"), "/home/u/");
    EXPECT_EQ(AddBackslash("/home/u/"), "/home/u/");
    EXPECT_EQ(AddBackslash(""), "/");
}

} // namespace
