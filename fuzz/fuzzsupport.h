#pragma once
// What every fuzz target shares: a private temporary folder, files written
// whole, and the rule that a broken property aborts the run with its reason.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace qb::fuzz {

// A folder of this process, made once and emptied by the target as it needs.
inline const std::string &scratchFolder()
{
    static const std::string folder = [] {
        std::string t = (std::filesystem::temp_directory_path() / "quorbis-fuzz-XXXXXX").string();
        if (!mkdtemp(t.data()))
            std::abort();
        return t + "/";
    }();
    return folder;
}

inline void writeFile(const std::string &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A property that does not hold: the run stops here and keeps the input.
[[noreturn]] inline void broken(const std::string &what)
{
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}

inline void check(bool holds, const std::string &what)
{
    if (!holds)
        broken(what);
}

// The characters of s that keep(c) accepts, at most max of them.
template <class Keep>
std::string keptChars(std::string_view s, Keep keep, std::size_t max = std::string::npos)
{
    std::string out;
    for (char c : s)
        if (out.size() < max && keep(c))
            out += c;
    return out;
}

// s without the blanks at its ends, which the settings file drops.
inline std::string withoutEndBlanks(std::string s)
{
    const std::size_t from = s.find_first_not_of(' ');
    if (from == std::string::npos)
        return std::string();
    return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// Printable ASCII without the characters the settings file gives a meaning
// to, so a name made of it is a plain section or key name.
inline std::string plainName(std::string_view s, std::size_t max = 24)
{
    std::string out;
    for (char c : s) {
        if (out.size() == max)
            break;
        if (c > ' ' && c < 0x7F && c != '[' && c != ']' && c != '=' && c != ';')
            out += c;
    }
    return out.empty() ? std::string("K") : out;
}

} // namespace qb::fuzz
