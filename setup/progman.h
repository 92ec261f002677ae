#pragma once
// The Program Manager of the old desktop and the DDE conversation setup holds
// with it. Its group and item commands are carried out as freedesktop menu
// entries for the user:
//   [CreateGroup(name)]        a menu folder: $XDG_DATA_HOME/applications/<id>/,
//                              $XDG_DATA_HOME/desktop-directories/<id>.directory
//                              (icon: the theme icon named <id>) and
//                              $XDG_CONFIG_HOME/menus/applications-merged/<id>.menu
//   [AddItem(cmd, caption, icon)]  <id>/<item id>.desktop in the group created or
//                              named last; Exec is the command line, Path the
//                              program's folder (the programs open files by their
//                              bare names), Icon as given (a theme name or a path)
//   [DeleteGroup(name)]        the folder, its entries, the .directory and .menu files
// <id> and <item id> are the names in lower case, blanks and other signs as "-".
#include <string>
#include <vector>

namespace qb::setup {

// A parameter of a command as the command syntax needs it: as it is, or in
// double quotes when it holds a comma, a bracket, a parenthesis, a quote or
// blanks at its ends.
std::string DdeArg(const std::string &text);

// "Lumo Quorbis" -> "lumo-quorbis".
std::string MenuId(const std::string &name);

struct MenuGroupFiles {
    std::string folder;        // holds the item entries
    std::string directoryFile; // name and icon of the menu folder
    std::string menuFile;      // puts the folder into the applications menu
};
MenuGroupFiles GroupFiles(const std::string &groupName);
// The entry an item of the group is written to.
std::string ItemFile(const std::string &groupName, const std::string &caption);

// The Program Manager's side: runs the commands of one execute string.
class ProgramManagerStandIn {
public:
    // One or more "[Command(parameters)]" in a row; false when a command is
    // unknown or malformed or its entry could not be written or removed. The
    // commands after a failed one still run.
    bool Execute(const std::string &macro);

private:
    bool createGroup(const std::vector<std::string> &args);
    bool addItem(const std::vector<std::string> &args);
    bool deleteGroup(const std::vector<std::string> &args);
    std::string m_group; // the group AddItem adds to
};

// The VCL DDE client conversation, for the one service there is.
class TDdeClientConv {
public:
    std::string ServiceApplication = "PROGMAN";
    std::string DdeTopic = "PROGMAN";

    bool OpenLink();  // false for any other service or topic
    void CloseLink();
    // Sends one execute request; false when the link is closed or the
    // Program Manager could not carry it out.
    bool ExecuteMacro(const std::string &macro, bool waitFlg);

private:
    bool m_open = false;
    ProgramManagerStandIn m_server;
};

} // namespace qb::setup
