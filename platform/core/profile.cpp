#include "platform/core/profile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include "platform/core/cp1252.h"

namespace qb {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Case folding of the code page's letters, so "[GRÖSSE]" finds "[größe]" too.
unsigned char fold(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A; // Š
    case 0x8C: return 0x9C; // Œ
    case 0x8E: return 0x9E; // Ž
    case 0x9F: return 0xFF; // Ÿ
    default: return c;
    }
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

enum class LineKind { Other, Section, Key };

// A line without its line end. For a section header name is the text between
// the brackets; for a key line name and value are the two sides of the first "=".
LineKind classify(std::string_view line, std::string_view &name, std::string_view &value)
{
    const std::string_view t = trim(line);
    if (!t.empty() && t.front() == '[') {
        const std::size_t close = t.find(']');
        name = trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return LineKind::Section;
    }
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        return LineKind::Other;
    name = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    return LineKind::Key;
}

// Calls f(line) for each line of text, the line end (LF, with or without CR)
// taken off; stops when f returns false. A final line end adds no line.
template <typename F>
void forEachLine(std::string_view text, F f)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos)
            nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!f(line))
            return;
        pos = nl + 1;
    }
}

std::optional<std::string_view> findValue(std::string_view text, std::string_view section,
                                          std::string_view key)
{
    std::optional<std::string_view> found;
    bool inSection = false;
    bool sectionSeen = false;
    forEachLine(text, [&](std::string_view line) {
        std::string_view name, value;
        switch (classify(line, name, value)) {
        case LineKind::Section:
            if (sectionSeen)
                return false; // only the first section of that name counts
            inSection = sameName(name, section);
            sectionSeen = inSection;
            return true;
        case LineKind::Key:
            if (inSection && sameName(name, key)) {
                found = value;
                return false;
            }
            return true;
        case LineKind::Other:
            return true;
        }
        return true;
    });
    return found;
}

bool readAll(int fd, std::string &out)
{
    out.clear();
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

bool isRegularFile(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// The file's bytes as this layer works on them: Windows-1252 lines. An editor
// may have saved the file as UTF-8, with or without a byte order mark; read
// as the code page, its "[Menü]" would match no key of the program, and the
// next write would add a second section.
std::string codePageText(std::string bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    if (isUtf8BeyondAscii(bytes))
        return utf8ToCp1252(bytes);
    return bytes;
}

// A path that is no regular file reads as a missing one. It is opened without
// waiting, so a FIFO with no writer cannot hold the program up.
bool readFile(const std::string &path, std::string &out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = isRegularFile(fd) && readAll(fd, out);
    ::close(fd);
    if (ok)
        out = codePageText(std::move(out));
    return ok;
}

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file text with key set to value: the key's own line replaced, or a new
// line after the last non-empty line of its section, or a new section at the
// end of the file, set off by an empty line.
std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    std::vector<std::string_view> lines;
    forEachLine(text, [&](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    std::string newLine;
    newLine.reserve(key.size() + value.size() + 1);
    newLine.append(key).append("=").append(value);

    constexpr std::size_t none = SIZE_MAX;
    std::size_t sectionLine = none;
    std::size_t keyLine = none;
    std::size_t insertAfter = none;
    std::string_view name, val;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (classify(lines[i], name, val) == LineKind::Section && sameName(name, section)) {
            sectionLine = insertAfter = i;
            break;
        }
    }
    if (sectionLine != none) {
        for (std::size_t j = sectionLine + 1; j < lines.size(); ++j) {
            const LineKind kind = classify(lines[j], name, val);
            if (kind == LineKind::Section)
                break;
            if (kind == LineKind::Key && sameName(name, key)) {
                keyLine = j;
                break;
            }
            if (!trim(lines[j]).empty())
                insertAfter = j;
        }
    }

    std::string out;
    out.reserve(text.size() + lines.size() + newLine.size() + section.size() + 8);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out.append(i == keyLine ? std::string_view(newLine) : lines[i]).append("\r\n");
        if (i == insertAfter && keyLine == none)
            out.append(newLine).append("\r\n");
    }
    if (sectionLine == none) {
        if (!lines.empty() && !trim(lines.back()).empty())
            out.append("\r\n");
        out.append("[").append(section).append("]\r\n");
        out.append(newLine).append("\r\n");
    }
    return out;
}

std::string errorText(int err) { return std::strerror(err); }

std::chrono::milliseconds lockTimeout{5000};

// Takes the lock within the time left until deadline. flock has no timeout of
// its own, so a lock held by another program is asked for again at growing
// intervals (1 ms to 20 ms).
bool lockBefore(int fd, std::chrono::steady_clock::time_point deadline, std::string &reason)
{
    using namespace std::chrono_literals;
    std::chrono::milliseconds pause = 1ms;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            reason = errorText(errno);
            return false;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            reason = ProfileLockTimedOut;
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

// Opens and locks the file at path, created when missing. A writer that waited
// for the lock may get it on a file that the writer before it has replaced by
// rename: its descriptor then holds the old inode, so it locks again on the
// file now at the path. The file is opened without waiting, so a FIFO cannot
// hold the write up before it is refused.
int openLocked(const std::string &path, std::string &reason)
{
    const auto deadline = std::chrono::steady_clock::now() + lockTimeout;
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) {
            reason = errorText(errno);
            return -1;
        }
        if (!isRegularFile(fd)) {
            reason = ProfileNotARegularFile;
            ::close(fd);
            return -1;
        }
        if (!lockBefore(fd, deadline, reason)) {
            ::close(fd);
            return -1;
        }
        struct stat held {};
        struct stat now {};
        if (::fstat(fd, &held) != 0) {
            reason = errorText(errno);
            ::close(fd);
            return -1;
        }
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino)
            return fd;
        ::close(fd);
    }
}

// A settings file that is a symbolic link keeps the link: the file it points to
// is replaced.
std::string targetPath(const std::string &path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char *real = ::realpath(path.c_str(), nullptr);
        if (real) {
            std::string r(real);
            std::free(real);
            return r;
        }
    }
    return path;
}

// One write, in the code page; a line break inside the value becomes a blank,
// or a destination holding one followed by "[Extras]" would add keys to
// another section.
struct PendingWrite {
    std::string section;
    std::string key;
    std::string value;
};

PendingWrite pendingWrite(const std::string &section, const std::string &key, const std::string &value)
{
    PendingWrite w{utf8ToCp1252(section), utf8ToCp1252(key), utf8ToCp1252(value)};
    std::replace_if(w.value.begin(), w.value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return w;
}

std::string applied(std::string text, const std::vector<PendingWrite> &writes)
{
    for (const PendingWrite &w : writes)
        text = withValue(text, w.section, w.key, w.value);
    return text;
}

// Replaces the file at fileName by its text with writes applied, all under
// the file's lock. Only the holder of the lock makes the temporary file, so
// one found there was left by a write that was killed midway, and is removed.
bool replaceFile(const std::string &fileName, const std::vector<PendingWrite> &writes,
                 std::string *reason)
{
    const std::string path = targetPath(fileName);
    std::string why;
    const int fd = openLocked(path, why);
    if (fd < 0) {
        if (reason)
            *reason = why;
        return false;
    }
    const std::string tmp = path + ".tmp";
    auto fail = [&](int e, bool removeTmp) {
        if (removeTmp)
            ::unlink(tmp.c_str());
        ::close(fd);
        if (reason)
            *reason = errorText(e);
        return false;
    };

    std::string text;
    if (!readAll(fd, text))
        return fail(errno, false);
    const std::string out = applied(codePageText(std::move(text)), writes);

    int tfd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (tfd < 0 && errno == EEXIST && ::unlink(tmp.c_str()) == 0)
        tfd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (tfd < 0)
        return fail(errno, false);
    // The new file keeps the old one's owner (a write by root of a user's
    // file leaves it the user's; for anyone else the call fails and changes
    // nothing) and then its rights, which a change of owner may have cut.
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        if (::fchown(tfd, st.st_uid, st.st_gid) != 0) {
            // not the owner's to give: the file becomes the writer's, as any new file would
        }
        ::fchmod(tfd, st.st_mode & 07777);
    }
    if (!writeAll(tfd, out) || ::fsync(tfd) != 0) {
        const int e = errno;
        ::close(tfd);
        return fail(e, true);
    }
    if (::close(tfd) != 0)
        return fail(errno, true);
    if (::rename(tmp.c_str(), path.c_str()) != 0)
        return fail(errno, true);
    ::close(fd); // releases the lock, now that the new file is in place
    return true;
}

// The writes of the open batches of this thread, file by file in the order
// they were first written. view is the file's text as its reads in the batch
// see it: read once, when first asked for, with every write since applied.
struct PendingFile {
    std::string name;
    std::vector<PendingWrite> writes;
    std::optional<std::string> view;
};

struct Batch {
    int depth = 0;
    std::vector<PendingFile> files;
};

thread_local Batch batch;
bool batchesEnabled = true;

PendingFile *pendingFile(const std::string &fileName)
{
    for (PendingFile &f : batch.files)
        if (f.name == fileName)
            return &f;
    return nullptr;
}

const std::string *batchView(const std::string &fileName)
{
    PendingFile *f = pendingFile(fileName);
    if (!f)
        return nullptr;
    if (!f->view) {
        std::string text;
        if (!readFile(fileName, text))
            text.clear();
        f->view = applied(std::move(text), f->writes);
    }
    return &*f->view;
}

} // namespace

const char *const ProfileNotARegularFile = "Keine reguläre Datei";
const char *const ProfileLockTimedOut = "Die Datei ist von einem anderen Programm gesperrt";

int GetPrivateProfileString(const std::string &section, const std::string &key,
                            const std::string &defaultValue, std::string &dest, int size,
                            const std::string &fileName)
{
    if (size <= 0) {
        dest.clear();
        return 0;
    }
    const std::size_t room = static_cast<std::size_t>(size - 1);
    std::string read;
    const std::string *text = batchView(fileName);
    if (!text && readFile(fileName, read))
        text = &read;
    if (text) {
        if (auto value = findValue(*text, utf8ToCp1252(section), utf8ToCp1252(key))) {
            const std::string_view cut = value->substr(0, room);
            dest = cp1252ToUtf8(cut);
            return static_cast<int>(cut.size());
        }
    }
    dest = utf8Left(defaultValue, room);
    return static_cast<int>(utf8Length(dest));
}

bool WritePrivateProfileString(const std::string &section, const std::string &key,
                               const std::string &value, const std::string &fileName,
                               std::string *reason)
{
    PendingWrite w = pendingWrite(section, key, value);
    if (batch.depth == 0)
        return replaceFile(fileName, {w}, reason);
    PendingFile *f = pendingFile(fileName);
    if (!f)
        f = &batch.files.emplace_back(PendingFile{fileName, {}, std::nullopt});
    if (f->view)
        *f->view = withValue(*f->view, w.section, w.key, w.value);
    f->writes.push_back(std::move(w));
    return true;
}

ProfileBatch::ProfileBatch()
{
    if (batchesEnabled)
        ++batch.depth;
    else
        open_ = false;
}

ProfileBatch::~ProfileBatch()
{
    try {
        commit();
    } catch (...) {
        // out of memory while writing: the files stay as they were
    }
}

bool ProfileBatch::commit(std::string *reason)
{
    if (!open_)
        return true;
    open_ = false;
    if (--batch.depth > 0)
        return true;
    std::vector<PendingFile> files = std::move(batch.files);
    batch.files.clear();
    bool ok = true;
    for (const PendingFile &f : files) {
        std::string why;
        if (!replaceFile(f.name, f.writes, &why) && ok) {
            ok = false;
            if (reason)
                *reason = why;
        }
    }
    return ok;
}

void setProfileBatchesEnabled(bool on) { batchesEnabled = on; }

void setProfileLockTimeout(int milliseconds)
{
    lockTimeout = std::chrono::milliseconds(std::max(milliseconds, 0));
}

int profileLockTimeout() { return static_cast<int>(lockTimeout.count()); }

} // namespace qb
