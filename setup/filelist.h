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

struct SetupFile {
    const char *SourceName; // in the distribution folder, LZ compressed
    const char *DestName;   // as installed
    TargetKind Target;
};

constexpr int FileCount = 8;

// The group icon is named after the menu group (the menu folder names its
// icon by that theme name); the two program icons are named by the entries:
// by theme name when they lie in the icon folder, by path otherwise.
extern const std::array<SetupFile, FileCount> SetupFiles;

constexpr const char *GroupName = "Lumo Quorbis";

struct GroupItem {
    const char *ProgramFile;
    const char *Caption;
    int IconFile; // index into SetupFiles
};
extern const std::array<GroupItem, 2> GroupItems;
constexpr int GroupIconFile = 0;

// The name setup copies itself to, and which the uninstall item runs.
constexpr const char *SetupProgramName = "setup";

// The record of an installation in its folder: one file name a line.
constexpr const char *InstalledListName = "INSTALL.LST";

// Files the programs make in their folder, removed with the installation.
extern const std::array<const char *, 3> ProgramDataFiles; // QUORBAN.INI, ZIELE.DAT, KOSTELL.DAT

// Free bytes the files of the list need once expanded: the sum of their
// expanded sizes (a missing file counts 0).
std::int64_t RequiredBytesIn(const std::string &sourceDir);

// The installation record of dir (with or without final "/"); nothing when
// there is none. Names holding a "/" or being "." or ".." are dropped.
std::optional<std::vector<std::string>> ReadInstalledList(const std::string &dir);
// Writes the record (CR LF lines); false when it cannot be written.
bool WriteInstalledList(const std::string &dir, const std::vector<std::string> &names);

// Deletes what an installation put into dir: the files of its record, the
// running setup (selfName), the programs' own files and the record itself,
// then the folder when it is empty. Any other file stays. False, and nothing
// deleted, when dir holds no record.
bool RemoveInstallation(const std::string &dir, const std::string &selfName);

// Dir with a final "/" unless it already ends in one ("" gives "/").
std::string AddBackslash(const std::string &dir);

} // namespace qb::setup
