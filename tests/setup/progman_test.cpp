#include <gtest/gtest.h>

#include "setup/progman.h"
#include "setup/xdg.h"
#include "setuptest.h"

using namespace qb;
using namespace qb::setup;
using namespace setuptest;

namespace {

// root has to be declared before folders, which is built from its path. On the way out the
// environment is restored first and the tree removed after that. data() and config() spell the
// expected paths out instead of asking the functions under test.
class ProgMan : public ::testing::Test {
protected:
    TempDir root;
    ScopedUserFolders folders{root.path()};
    std::string data() const { return root / "home/.local/share"; }
    std::string config() const { return root / "home/.config"; }
};

TEST_F(ProgMan, UserFoldersComeFromTheEnvironmentOrHome)
{
    // The guard has set both variables, so these values come from the environment. Below, one
    // variable is relative and the other unset, and both have to fall back to the folders under
    // HOME.
    EXPECT_EQ(XdgDataHome(), data());
    EXPECT_EQ(XdgConfigHome(), config());
    EXPECT_EQ(UserIconDir(), data() + "/icons/hicolor/48x48/apps");
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(XdgDataHome(), root / "home/.local/share");
    EXPECT_EQ(XdgConfigHome(), root / "home/.config");
}

TEST_F(ProgMan, GroupAndItemsBecomeAMenuFolderWithDesktopEntries)
{
    writeFile(root / "inst/quorban/QUORBAN", "prog");
    writeFile(root / "inst/quorban/setup", "setup");
    TDdeClientConv dde;
    ASSERT_TRUE(dde.OpenLink());
    EXPECT_TRUE(dde.ExecuteMacro("[CreateGroup(Lumo Quorbis)]\r\n", false));
    // The / operator binds tighter than +, so the path is joined first and then put into the macro
    // text.
    EXPECT_TRUE(dde.ExecuteMacro("[AddItem(" + root / "inst/quorban/QUORBAN" + ", Lumo Quorbis 2.0, quorban)]\r\n", false));
    EXPECT_TRUE(dde.ExecuteMacro("[AddItem(" + root / "inst/quorban/setup /u" + ", Deinstallation von Quorbis, "
                                     + root / "inst/quorban/x.png)]\r\n",
                                 false));
    dde.CloseLink();

    EXPECT_EQ(readFile(data() + "/desktop-directories/lumo-quorbis.directory"),
              std::optional<std::string>("[Desktop Entry]\nType=Directory\nName=Lumo Quorbis\nIcon=lumo-quorbis\n"));
    const auto menu = readFile(config() + "/menus/applications-merged/lumo-quorbis.menu");
    ASSERT_TRUE(menu);
    EXPECT_NE(menu->find("<Name>Lumo Quorbis</Name>"), std::string::npos);
    EXPECT_NE(menu->find("<Directory>lumo-quorbis.directory</Directory>"), std::string::npos);
    EXPECT_NE(menu->find("<Category>X-lumo-quorbis</Category>"), std::string::npos);

    // The blanks of an item's name become dashes in its file name, while the dot of 2.0 stays.
    EXPECT_EQ(listFolder(data() + "/applications/lumo-quorbis"),
              (std::vector<std::string>{"deinstallation-von-quorbis.desktop", "lumo-quorbis-2.0.desktop"}));
    // The entry's Path is the folder of the program, taken from the command, and the icon is
    // written just as the macro gave it: a bare name here, a full path in the uninstall entry.
    EXPECT_EQ(readFile(data() + "/applications/lumo-quorbis/lumo-quorbis-2.0.desktop"),
              std::optional<std::string>("[Desktop Entry]\nType=Application\nName=Lumo Quorbis 2.0\nExec="
                                         + root / "inst/quorban/QUORBAN" + "\nPath=" + root / "inst/quorban"
                                         + "\nIcon=quorban\nTerminal=false\nCategories=X-lumo-quorbis;\n"));
    const auto uninstall = readFile(data() + "/applications/lumo-quorbis/deinstallation-von-quorbis.desktop");
    ASSERT_TRUE(uninstall);
    EXPECT_NE(uninstall->find("\nExec=" + root / "inst/quorban/setup" + " /u\n"), std::string::npos);
    EXPECT_NE(uninstall->find("\nIcon=" + root / "inst/quorban/x.png" + "\n"), std::string::npos);
}

TEST_F(ProgMan, PathsWithBlanksAndSignsAreQuotedForTheCommandAndTheExecLine)
{
    // The folder name holds blanks, brackets and a comma. A comma separates the arguments of a
    // macro and a bracket ends them, so the path must be quoted.
    const std::string dir = root / "Meine Programme (alt), 1996/quorban";
    writeFile(dir + "/setup", "setup");
    const std::string cmd = DdeArg(dir + "/setup /u");
    EXPECT_EQ(cmd, "\"" + dir + "/setup /u\"");
    // Blanks alone call for no quotes.
    EXPECT_EQ(DdeArg("Lumo Quorbis 2.0"), "Lumo Quorbis 2.0");
    // A quote inside an argument is doubled and the whole is quoted once more, so a "b" becomes "a
    // ""b""".
    EXPECT_EQ(DdeArg("a \"b\""), "\"a \"\"b\"\"\"");
    ProgramManagerStandIn pm;
    ASSERT_TRUE(pm.Execute("[CreateGroup(Lumo Quorbis)][AddItem(" + cmd + ", " + DdeArg("Weg (100%)") + ")]"));
    const auto entry = readFile(ItemFile("Lumo Quorbis", "Weg (100%)"));
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->find("\nName=Weg (100%)\n"), std::string::npos);
    // In the Exec line the quotes close after the program's path and leave /u outside; otherwise
    // program and argument would be taken for one file name.
    EXPECT_NE(entry->find("\nExec=\"" + dir + "/setup\" /u\n"), std::string::npos) << *entry;
    EXPECT_NE(entry->find("\nPath=" + dir + "\n"), std::string::npos);
}

TEST_F(ProgMan, DeleteGroupRemovesTheFolderItsEntriesAndTheMenuFiles)
{
    ProgramManagerStandIn pm;
    ASSERT_TRUE(pm.Execute("[CreateGroup(Lumo Quorbis)]\r\n[AddItem(/nirgends/QUORBAN, Lumo Quorbis 2.0)]\r\n"));
    // An entry outside the group's folder, to show that only the group's own files go.
    writeFile(data() + "/applications/other.desktop", "[Desktop Entry]\n");
    EXPECT_TRUE(pm.Execute("[DeleteGroup(Lumo Quorbis)]\r\n"));
    EXPECT_FALSE(std::filesystem::exists(data() + "/applications/lumo-quorbis"));
    EXPECT_FALSE(std::filesystem::exists(data() + "/desktop-directories/lumo-quorbis.directory"));
    EXPECT_FALSE(std::filesystem::exists(config() + "/menus/applications-merged/lumo-quorbis.menu"));
    EXPECT_EQ(listFolder(data() + "/applications"), std::vector<std::string>{"other.desktop"});
    // an item needs a group again
    EXPECT_FALSE(pm.Execute("[AddItem(/nirgends/QUORBAN, Lumo Quorbis 2.0)]"));
    // deleting a group that is not there is no failure
    EXPECT_TRUE(pm.Execute("[DeleteGroup(Lumo Quorbis)]"));
}

TEST_F(ProgMan, FailuresAreReported)
{
    struct Row {
        const char *name;
        std::string macro;
    };
    const std::vector<Row> rows = {
        {"unknown_command", "[ShowGroup(Lumo Quorbis, 1)]"},
        {"missing_bracket", "[CreateGroup(Lumo Quorbis)"},
        {"open_quote", "[CreateGroup(\"Lumo Quorbis)]"},
        {"item_without_group", "[AddItem(/x/QUORBAN, A)]"},
        {"empty_group_name", "[CreateGroup()]"},
        {"text_outside_commands", "CreateGroup(Lumo Quorbis)"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ProgramManagerStandIn pm;
        EXPECT_FALSE(pm.Execute(r.macro));
    }
    TDdeClientConv closed;
    EXPECT_FALSE(closed.ExecuteMacro("[CreateGroup(Lumo Quorbis)]", false)) << "link not opened";
    TDdeClientConv other;
    // Only the link to the Program Manager is replaced; another service name must not open.
    other.ServiceApplication = "WINWORD";
    EXPECT_FALSE(other.OpenLink());
}

TEST_F(ProgMan, AnEntryThatCannotBeWrittenFailsTheCommand)
{
    ProgramManagerStandIn pm;
    ASSERT_TRUE(pm.Execute("[CreateGroup(Lumo Quorbis)]"));
    // a folder in the way of the entry (permissions would not stop root)
    std::filesystem::create_directories(ItemFile("Lumo Quorbis", "Lumo Quorbis 2.0"));
    // The first item fails and the second is still written, yet the whole call returns false: one
    // failed command decides the result.
    EXPECT_FALSE(pm.Execute("[AddItem(/x/QUORBAN, Lumo Quorbis 2.0)][AddItem(/x/VARNOKEL, Lumo Kalvero 2.0)]"));
    EXPECT_TRUE(std::filesystem::exists(ItemFile("Lumo Quorbis", "Lumo Kalvero 2.0"))) << "later commands still run";
    // a file in the way of the group's folder
    std::filesystem::remove_all(data() + "/applications");
    // The folder had to be removed first, since a file cannot take its name. Now no group folder
    // can be created below it.
    writeFile(data() + "/applications", "");
    EXPECT_FALSE(pm.Execute("[CreateGroup(Lumo Quorbis)]"));
}

TEST(MenuIdTest, NamesBecomeLowerCaseIdsWithDashes)
{
    EXPECT_EQ(MenuId("Lumo Quorbis"), "lumo-quorbis");
    EXPECT_EQ(MenuId("Lumo Kalvero 2.0"), "lumo-kalvero-2.0");
    // A run of characters that do not fit gives one dash, and none is left at the end: two blanks
    // become one dash and the "!" disappears.
    EXPECT_EQ(MenuId("Deinstallation  von Quorbis!"), "deinstallation-von-quorbis");
    // The umlaut is two bytes in UTF-8 but gives a single dash.
    EXPECT_EQ(MenuId("Zähler"), "z-hler");
    // Nothing usable is left of this name, so a fixed word keeps the id from being empty.
    EXPECT_EQ(MenuId("???"), "item");
}

} // namespace
