#pragma once
// What setup installs, and the record it keeps of what it installed.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb::setup {

// Where a file of the list goes.
enum class TargetKind {
    SystemDir,       // always the user's icon folder
    SystemOrProgram, // the icon folder, or the installation folder when RGSysDir is 1
    Program,         // the installation folder
};

constexpr int FileCount = 8;

// The file list, in the order of installation. The distribution names a file
// by its source name (LZ compressed); it is installed under its destination
// name into the folder its target kind gives. setup's own copy is no entry:
// it goes by the running program's name and is copied as it is.
// The group icon is named after the menu group (the menu folder names its
// icon by that theme name); the two program icons are named by the entries:
// by theme name when they lie in the icon folder, by path otherwise.
extern const std::array<const char *, FileCount> SourceNames;
extern const std::array<const char *, FileCount> DestNames;
extern const std::array<TargetKind, FileCount> FileTargets;

constexpr const char *GroupName = "Lumo Quorbis";

struct GroupItem {
    const char *ProgramFile;
    const char *Caption;
    int IconFile; // index into the file list
};
extern const std::array<GroupItem, 2> GroupItems;
constexpr int GroupIconFile = 0;

// The name setup copies itself to, and which the uninstall item runs.
constexpr const char *SetupProgramName = "setup";

// The record of an installation in its folder: one file name a line.
constexpr const char *InstalledListName = "INSTALL.LST";

// Files the programs make in their folder, removed with the installation:
// the settings file, the saved lists, and the temporary file a settings
// write that was killed midway leaves behind.
extern const std::array<const char *, 4> ProgramDataFiles; // QUORBAN.INI, ZIELE.DAT, KOSTELL.DAT, QUORBAN.INI.tmp

// Free bytes the files of the list need once expanded: the sum of their
// expanded sizes (a missing file counts 0).
std::int64_t RequiredBytes(const std::string &sourceDir);

// The installation record of dir (with or without final "/"); nothing when
// there is none. Names holding a "/" or being "." or ".." are dropped.
std::optional<std::vector<std::string>> ReadInstalledList(const std::string &dir);
// Writes the record (CR LF lines); false when it cannot be written.
bool WriteInstalledList(const std::string &dir, const std::vector<std::string> &names);

// Deletes what an installation put into dir: the files of its record, the
// programs' own files and the record itself, then the folder when it is
// empty. Any other file stays, one named as setup is named included: the
// record lists setup's copy when the installation made it. False, and
// nothing deleted, when dir holds no record.
bool RemoveInstallation(const std::string &dir);

// Dir with a final "/" unless it already ends in one ("" gives "/").
std::string AddBackslash(const std::string &dir);

} // namespace qb::setup
