/*
 * Gives the setup tests a private place to work in and the means to fill and inspect it. TempDir
 * owns a folder tree and removes it at the end, and ScopedUserFolders points the user's
 * environment into such a tree and puts the old values back. The free functions write, read, list
 * and pack files by path. The environment belongs to the whole process, so two guards must be
 * nested and not overlap in any other way.
 */
#pragma once
// Helpers of the installer's tests: a temporary folder tree, files, the
// mscompress packer and the user's freedesktop folders pointed at the tree.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace setuptest {

namespace fs = std::filesystem;

// Copying is deleted because each object removes its tree when it ends, and a copy would remove it
// a second time.
class TempDir {
public:
    TempDir()
    {
        std::string t = (fs::temp_directory_path() / "quorbis-setup-XXXXXX").string();
        // mkdtemp writes the final name over the six X in place, so it needs the string's own
        // buffer.
        if (!::mkdtemp(t.data()))
            std::abort();
        m_path = t;
    }
    ~TempDir()
    {
        std::error_code ec;
        // A test may have taken permissions from the folder, which would block the removal. The
        // error code keeps both calls from throwing out of a destructor.
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_path, ec);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return m_path; }
    std::string operator/(const std::string &name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline void writeFile(const std::string &path, const std::string &bytes)
{
    // Missing parent folders are made on the way, so tests can name a deep path at once.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::optional<std::string> readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // An unreadable file gives no value, which keeps it apart from an empty one.
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Bytes that compress (repeats) and bytes that do not, mixed.
inline std::string sampleBytes(std::size_t n, unsigned seed)
{
    std::string s;
    s.reserve(n);
    // The same length and seed give the same bytes in every run; unsigned overflow wraps by
    // definition.
    unsigned x = seed * 2654435761u + 1;
    while (s.size() < n) {
        x = x * 1103515245u + 12345u;
        if ((x >> 16) % 3 == 0) {
            const std::string word = "Einheit " + std::to_string((x >> 8) % 100) + " ";
            s += word;
        } else {
            s += static_cast<char>(x >> 24);
        }
    }
    // A word has up to 11 bytes and can run past n by up to 10, so the rest is cut off.
    s.resize(n);
    return s;
}

// Packs file with mscompress; returns the packed file ("<file>_").
inline std::string mscompress(const std::string &file)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child changes into the file's folder and passes the bare name. The working directory
        // of the test process stays as it was.
        const std::string dir = fs::path(file).parent_path().string();
        const std::string name = fs::path(file).filename().string();
        if (::chdir(dir.c_str()) != 0)
            ::_exit(127);
        ::execl(QUORBIS_MSCOMPRESS, "mscompress", name.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return file + "_";
}

// Points HOME, XDG_DATA_HOME and XDG_CONFIG_HOME into a folder for the
// lifetime of the guard.
class ScopedUserFolders {
public:
    // The initialisers read the old values before the body overwrites them.
    explicit ScopedUserFolders(const std::string &root)
        : m_home(get("HOME")), m_data(get("XDG_DATA_HOME")), m_config(get("XDG_CONFIG_HOME"))
    {
        ::setenv("HOME", (root + "/home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root + "/home/.local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root + "/home/.config").c_str(), 1);
        fs::create_directories(root + "/home");
    }
    ~ScopedUserFolders()
    {
        put("HOME", m_home);
        put("XDG_DATA_HOME", m_data);
        put("XDG_CONFIG_HOME", m_config);
    }
    ScopedUserFolders(const ScopedUserFolders &) = delete;
    ScopedUserFolders &operator=(const ScopedUserFolders &) = delete;

private:
    static std::optional<std::string> get(const char *n)
    {
        // An unset variable is kept apart from an empty one, so that put() can remove it again
        // instead of setting it to "".
        const char *v = std::getenv(n);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    static void put(const char *n, const std::optional<std::string> &v)
    {
        if (v)
            ::setenv(n, v->c_str(), 1);
        else
            ::unsetenv(n);
    }
    std::optional<std::string> m_home, m_data, m_config;
};

// A missing folder gives an empty list, just like an empty folder. The order of a directory is not
// defined, so the names are sorted to be comparable.
inline std::vector<std::string> listFolder(const std::string &dir)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(dir, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace setuptest
