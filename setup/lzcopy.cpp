#include "setup/lzcopy.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mspack.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qb::setup {

namespace {

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() { if (fd >= 0) ::close(fd); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
};


// A temporary file beside dest; its name is returned in tmp, the open
// descriptor as result (-1 on failure).
int makeTemp(const std::string &dest, std::string &tmp)
{
    std::string name = dest;
    const auto slash = name.rfind('/');
    name.insert(slash == std::string::npos ? 0 : slash + 1, ".");
    name += ".XXXXXX";
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    const int fd = ::mkstemp(buf.data());
    if (fd >= 0)
        tmp = buf.data();
    return fd;
}

bool writeAll(int fd, const char *p, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Gives tmp the date and permissions of the source and puts it in place.
bool finish(const struct stat &src, const std::string &tmp, const std::string &dest)
{
    const struct timespec times[2] = {src.st_atim, src.st_mtim};
    if (::chmod(tmp.c_str(), src.st_mode & 0777) != 0 || ::utimensat(AT_FDCWD, tmp.c_str(), times, 0) != 0
        || ::rename(tmp.c_str(), dest.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// The plain copy into a temporary file, in blocks of 2048 bytes.
bool copyInto(int in, const std::string &dest, std::string &tmp)
{
    Fd out(makeTemp(dest, tmp));
    if (out.fd < 0)
        return false;
    char block[2048];
    for (;;) {
        const ssize_t r = ::read(in, block, sizeof block);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 || (r > 0 && !writeAll(out.fd, block, static_cast<std::size_t>(r)))) {
            ::unlink(tmp.c_str());
            return false;
        }
        if (r == 0)
            break;
    }
    if (::fsync(out.fd) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

struct Decompressor {
    msszdd_decompressor *d = create();
    static msszdd_decompressor *create()
    {
        int selftest = 0;
        MSPACK_SYS_SELFTEST(selftest);
        return selftest == MSPACK_ERR_OK ? mspack_create_szdd_decompressor(nullptr) : nullptr;
    }
    ~Decompressor() { if (d) mspack_destroy_szdd_decompressor(d); }
};

} // namespace

bool FileExists(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool SameFile(const std::string &a, const std::string &b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev
           && sa.st_ino == sb.st_ino;
}

bool FileTime(const std::string &path, std::int64_t &seconds, long &nanoseconds)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    seconds = st.st_mtim.tv_sec;
    nanoseconds = st.st_mtim.tv_nsec;
    return true;
}

bool CopyFileRaw(const std::string &source, const std::string &dest)
{
    Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.fd < 0)
        return false;
    struct stat src {}, dst {};
    if (::fstat(in.fd, &src) != 0 || !S_ISREG(src.st_mode))
        return false;
    // setup started from the folder it installs into: the copy is already there.
    if (::stat(dest.c_str(), &dst) == 0 && dst.st_dev == src.st_dev && dst.st_ino == src.st_ino)
        return true;
    std::string tmp;
    if (!copyInto(in.fd, dest, tmp))
        return false;
    return finish(src, tmp, dest);
}

bool LzCopyFile(const std::string &source, const std::string &dest)
{
    struct stat src {};
    if (::stat(source.c_str(), &src) != 0 || !S_ISREG(src.st_mode))
        return false;
    Decompressor z;
    if (!z.d)
        return false;
    msszddd_header *h = z.d->open(z.d, source.c_str());
    if (!h) {
        if (z.d->last_error(z.d) != MSPACK_ERR_SIGNATURE)
            return false; // unreadable, or too short for its own header
        return CopyFileRaw(source, dest);
    }
    std::string tmp;
    {
        Fd out(makeTemp(dest, tmp));
        if (out.fd < 0) {
            z.d->close(z.d, h);
            return false;
        }
    }
    const int err = z.d->extract(z.d, h, tmp.c_str());
    const off_t expected = h->length;
    z.d->close(z.d, h);
    // The decompressor takes the end of a cut-short file for the end of the
    // data; only the length in the header tells such a file from a whole one.
    // Bytes past that length are padding of the last code group (the packer
    // writes one for an empty file) and are dropped.
    struct stat out {};
    if (err != MSPACK_ERR_OK || ::stat(tmp.c_str(), &out) != 0 || out.st_size < expected
        || (out.st_size > expected && ::truncate(tmp.c_str(), expected) != 0)) {
        ::unlink(tmp.c_str());
        return false;
    }
    return finish(src, tmp, dest);
}

std::int64_t ExpandedSize(const std::string &file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return -1;
    Decompressor z;
    msszddd_header *h = z.d ? z.d->open(z.d, file.c_str()) : nullptr;
    if (!h)
        return st.st_size;
    const std::int64_t length = h->length;
    z.d->close(z.d, h);
    return length;
}

} // namespace qb::setup
