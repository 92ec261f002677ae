/*
 * Builds per-user folder paths from environment variables and creates folders on disk. The path
 * functions only join strings; a folder is made only when MakePath runs on the result.
 */
#include "setup/xdg.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace qb::setup {

namespace {

std::string home()
{
    const char *h = std::getenv("HOME");
    return h ? h : "";
}

std::string fromEnv(const char *name, const char *fallbackBelowHome)
{
    const char *v = std::getenv(name);
    if (v && v[0] == '/')
        return v;
    return home() + fallbackBelowHome;
}

} // namespace

std::string XdgDataHome() { return fromEnv("XDG_DATA_HOME", "/.local/share"); }

std::string XdgConfigHome() { return fromEnv("XDG_CONFIG_HOME", "/.config"); }

std::string UserIconDir() { return XdgDataHome() + "/icons/hicolor/48x48/apps"; }

bool MakePath(const std::string &dir)
{
    if (dir.empty())
        return false;
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    // Starting at 1 skips the root slash; each round makes a longer prefix: "/a/b" gives "/a",
    // then "/a/b".
    std::string::size_type pos = 1;
    while (pos <= dir.size()) {
        pos = dir.find('/', pos);
        if (pos == std::string::npos)
            pos = dir.size();
        const std::string part = dir.substr(0, pos);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        ++pos;
    }
    // mkdir reports EEXIST for a plain file too, so this last stat decides whether a folder is
    // really there.
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace qb::setup
