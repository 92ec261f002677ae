/*
 * Holds the tables of what setup installs and keeps the record of what was written into a folder.
 * The install run walks the tables by index, adds up the space needed with RequiredBytes and saves
 * the names through WriteInstalledList. RemoveInstallation reads that record back and deletes by
 * it, so a folder without one is left untouched.
 */
#include "setup/filelist.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "setup/lzcopy.h"

namespace qb::setup {

// SourceNames, DestNames and FileTargets are parallel: index 3 reads QUORBAN.EX_, writes QUORBAN
// and goes to the installation folder. A new entry needs the same position in all three.
const std::array<const char *, FileCount> SourceNames = {"QUORBIS.PN_", "QUORBAN.PN_", "VARNOKEL.PN_",
                                                         "QUORBAN.EX_", "VARNOKEL.EX_", "PHONEUP.BM_",
                                                         "PHONEDWN.BM_", "QUORBAN.WR_"};
const std::array<const char *, FileCount> DestNames = {"lumo-quorbis.png", "quorban.png", "varnokel.png",
                                                       "QUORBAN",          "VARNOKEL",    "phoneup.bmp",
                                                       "phonedwn.bmp",     "QUORBAN.WRI"};
const std::array<TargetKind, FileCount> FileTargets = {
    TargetKind::SystemDir, TargetKind::SystemOrProgram, TargetKind::SystemOrProgram, TargetKind::Program,
    TargetKind::Program,   TargetKind::Program,         TargetKind::Program,         TargetKind::Program};

// The last number indexes DestNames, so 1 gives quorban.png; reordering the file list means
// changing it here too.
const std::array<GroupItem, 2> GroupItems = {{
    {"QUORBAN", "Lumo Quorbis 2.0", 1},
    {"VARNOKEL", "Lumo Kalvero 2.0", 2},
}};

const std::array<const char *, 4> ProgramDataFiles = {"QUORBAN.INI", "ZIELE.DAT", "KOSTELL.DAT",
                                                      "QUORBAN.INI.tmp"};

std::string AddBackslash(const std::string &dir)
{
    if (!dir.empty() && dir.back() == '/')
        return dir;
    return dir + "/";
}

std::int64_t RequiredBytes(const std::string &sourceDir)
{
    std::int64_t sum = 0;
    // A negative size counts as 0, so it cannot lower the sum.
    for (const char *name : SourceNames)
        sum += std::max<std::int64_t>(0, ExpandedSize(AddBackslash(sourceDir) + name));
    return sum;
}

namespace {

// Names from the record are joined to the folder and deleted, so none may lead out of it.
bool plainName(const std::string &n) { return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos; }

} // namespace

std::optional<std::vector<std::string>> ReadInstalledList(const std::string &dir)
{
    std::ifstream in(AddBackslash(dir) + InstalledListName, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (plainName(line) && std::find(names.begin(), names.end(), line) == names.end())
            names.push_back(line);
    }
    // An empty record gives an empty list, not nullopt, and so still counts as an installation.
    return names;
}

bool WriteInstalledList(const std::string &dir, const std::vector<std::string> &names)
{
    const std::string path = AddBackslash(dir) + InstalledListName;
    // Written beside the old record and renamed over it, so a failed write leaves the old one
    // whole.
    const std::string tmp = path + ".new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        for (const std::string &n : names)
            out << n << "\r\n";
        // Flushed before the test, since a full disk may only show when the buffer is written out.
        out.flush();
        if (!out) {
            ::unlink(tmp.c_str());
            return false;
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool RemoveInstallation(const std::string &dir)
{
    const auto names = ReadInstalledList(dir);
    if (!names)
        return false;
    std::vector<std::string> doomed = *names;
    for (const char *f : ProgramDataFiles)
        doomed.push_back(f);
    // The record goes last: a removal cut short before that can be run again.
    doomed.push_back(InstalledListName);
    const std::string base = AddBackslash(dir);
    for (const std::string &n : doomed) {
        struct stat st {};
        const std::string path = base + n;
        // lstat looks at a link itself, so a symbolic link is deleted and its target stays.
        if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            ::unlink(path.c_str()); // a file that cannot be deleted stays, without a message
    }
    std::string folder = base;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    ::rmdir(folder.c_str()); // only succeeds when nothing else is left
    return true;
}

} // namespace qb::setup
