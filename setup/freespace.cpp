/*
 * Measures free space with statvfs, or with the replacement function when one is set.
 */
#include "setup/freespace.h"

#include <sys/statvfs.h>

namespace qb::setup {

namespace {

DiskFreeFunction &seam()
{
    static DiskFreeFunction f;
    return f;
}

std::int64_t realDiskFree(const std::string &dir)
{
    std::string d = dir.empty() ? "." : dir;
    for (;;) {
        struct statvfs s {};
        if (::statvfs(d.c_str(), &s) == 0)
            return static_cast<std::int64_t>(s.f_bavail) * static_cast<std::int64_t>(s.f_frsize);
        // Climbs one folder per round: with "/opt/new/" missing, the slash is dropped and "/opt"
        // is asked next, then "/". If "/" fails too, the answer is -1.
        while (d.size() > 1 && d.back() == '/')
            d.pop_back();
        const auto slash = d.rfind('/');
        if (slash == std::string::npos || d == "/")
            return -1;
        d = slash == 0 ? "/" : d.substr(0, slash);
    }
}

} // namespace

std::int64_t DiskFree(const std::string &dir) { return seam() ? seam()(dir) : realDiskFree(dir); }

void setDiskFreeFunction(DiskFreeFunction f) { seam() = std::move(f); }

} // namespace qb::setup
