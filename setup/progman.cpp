/*
 * Turns Program Manager command strings into desktop menu files. A caller quotes its parameters
 * with DdeArg, opens the link and sends the string through ExecuteMacro; Execute then has
 * parseMacro split it into commands and runs them in order. CreateGroup must come before AddItem,
 * because the group name is held in m_group between commands and between calls. File names and the
 * menu category both come from MenuId, which is what ties an item to its group. Menu files are
 * written through writeFileAtomic.
 */
#include "setup/progman.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "setup/xdg.h"

namespace qb::setup {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trim(const std::string &s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && isBlank(s[a]))
        ++a;
    while (b > a && isBlank(s[b - 1]))
        --b;
    return s.substr(a, b - a);
}

// Writes to a temporary file in the target's own folder and renames it over the target, so a
// reader sees the old text or the new, not a part. A path without a slash is refused.
bool writeFileAtomic(const std::string &path, const std::string &text)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || !MakePath(path.substr(0, slash)))
        return false;
    std::string tmp = path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return false;
    const char *p = text.data();
    std::size_t n = text.size();
    bool ok = true;
    while (ok && n > 0) {
        const ssize_t w = ::write(fd, p, n);
        ok = w > 0;
        if (ok) {
            p += w;
            n -= static_cast<std::size_t>(w);
        }
    }
    // mkstemp creates the file for its owner alone, hence the wider mode. Here and at the close,
    // ok stands last so that the call runs even after a failed write.
    ok = ::fchmod(fd, 0644) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// A file that is already gone counts as removed, so a deletion can be repeated.
bool removeFile(const std::string &path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

// A value of type string or localestring in a desktop entry.
std::string entryValue(const std::string &s)
{
    // Line breaks must be escaped because an entry holds one key per line. A leading blank becomes
    // \s, since readers skip blanks after the equals sign.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == ' ' && i == 0)
            out += "\\s";
        else
            out += c;
    }
    return out;
}

// One argument of an Exec line: quoted when it holds a reserved character.
std::string execArg(const std::string &arg)
{
    static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string out;
    const bool quote = arg.empty() || arg.find_first_of(reserved) != std::string::npos;
    if (quote)
        out += '"';
    for (const char c : arg) {
        // Inside double quotes these four characters keep a special meaning and need a backslash;
        // without quotes none of them can occur, as all are in the reserved list.
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            out += '\\';
        if (c == '%')
            out += '%'; // a field code otherwise
        out += c;
    }
    if (quote)
        out += '"';
    return out;
}

// Escapes text for element content only; double quotes pass unchanged, so the result does not suit
// an attribute value.
std::string xmlText(const std::string &s)
{
    std::string out;
    for (const char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

bool isFile(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Splits a command line into program and arguments. Paths may hold blanks,
// so the program is the longest part up to a blank that names a file; when
// none does (the program is missing), the whole line.
std::vector<std::string> splitCommandLine(const std::string &line)
{
    std::string program = line, rest;
    if (!isFile(line)) {
        // Tries the blanks from right to left, so "/opt/my app/run a b" is tested as "/opt/my
        // app/run a", then as "/opt/my app/run". The test pos > 0 also ends the loop: at 0, pos -
        // 1 would wrap round and the search would start again from the end.
        for (auto pos = line.rfind(' '); pos != std::string::npos && pos > 0; pos = line.rfind(' ', pos - 1)) {
            if (isFile(line.substr(0, pos))) {
                program = line.substr(0, pos);
                rest = line.substr(pos + 1);
                break;
            }
        }
    }
    std::vector<std::string> parts{program};
    std::string word;
    // The added blank makes the loop store the last word as well; runs of blanks yield no empty
    // words.
    for (const char c : rest + " ") {
        if (c == ' ') {
            if (!word.empty())
                parts.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return parts;
}

// "/a//b" gives "/a", "/b" gives "/" and a bare name gives ".".
std::string folderOf(const std::string &path)
{
    std::string p = path;
    auto slash = p.rfind('/');
    if (slash == std::string::npos)
        return ".";
    p.erase(slash);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p.empty() ? "/" : p;
}

std::string baseName(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "[Name(a, b)]" commands of an execute string; false when malformed.
struct Command {
    std::string name;
    std::vector<std::string> args;
};

// Reads commands from left to right with i as the only position. "[Name]" yields no arguments but
// "[Name()]" yields one empty argument, so the commands have to test for both. On false, commands
// may already hold the ones read before the error.
bool parseMacro(const std::string &macro, std::vector<Command> &commands)
{
    std::size_t i = 0;
    const std::size_t n = macro.size();
    for (;;) {
        while (i < n && isBlank(macro[i]))
            ++i;
        if (i == n)
            return true;
        if (macro[i] != '[')
            return false;
        ++i;
        Command cmd;
        while (i < n && macro[i] != '(' && macro[i] != ']')
            cmd.name += macro[i++];
        cmd.name = trim(cmd.name);
        if (i < n && macro[i] == '(') {
            ++i;
            for (;;) {
                while (i < n && (macro[i] == ' ' || macro[i] == '\t'))
                    ++i;
                std::string arg;
                if (i < n && macro[i] == '"') {
                    ++i;
                    for (;;) {
                        if (i == n)
                            return false;
                        if (macro[i] == '"') {
                            // A doubled quote stands for one quote in the argument, the form
                            // DdeArg writes; a single one ends the argument.
                            if (i + 1 < n && macro[i + 1] == '"') {
                                arg += '"';
                                i += 2;
                                continue;
                            }
                            ++i;
                            break;
                        }
                        arg += macro[i++];
                    }
                    while (i < n && (macro[i] == ' ' || macro[i] == '\t'))
                        ++i;
                } else {
                    while (i < n && macro[i] != ',' && macro[i] != ')')
                        arg += macro[i++];
                    arg = trim(arg);
                }
                cmd.args.push_back(arg);
                if (i == n)
                    return false;
                if (macro[i] == ',') {
                    ++i;
                    continue;
                }
                if (macro[i] != ')')
                    return false;
                ++i;
                break;
            }
        }
        if (i == n || macro[i] != ']')
            return false;
        ++i;
        commands.push_back(std::move(cmd));
    }
}

} // namespace

std::string DdeArg(const std::string &text)
{
    // These are the cases parseMacro would otherwise split, cut short or trim. A "B" becomes "A
    // ""B""" and is read back unchanged.
    const bool quote = text.find_first_of(",()[]\"") != std::string::npos
                       || (!text.empty() && (isBlank(text.front()) || isBlank(text.back())));
    if (!quote)
        return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string MenuId(const std::string &name)
{
    std::string id;
    // Works byte by byte, so each byte of a non-ASCII letter counts as a sign, and a run of signs
    // gives one "-": "A & B (2)" becomes "a-b-2". Dots and signs at the start are dropped, so the
    // id cannot name a hidden file. Names differing only in case share an id.
    for (const unsigned char c : name) {
        if (std::isalnum(c) && c < 0x80)
            id += static_cast<char>(std::tolower(c));
        else if ((c == '.' || c == '_') && !id.empty())
            id += static_cast<char>(c);
        else if (!id.empty() && id.back() != '-')
            id += '-';
    }
    while (!id.empty() && (id.back() == '-' || id.back() == '.'))
        id.pop_back();
    return id.empty() ? "item" : id;
}

MenuGroupFiles GroupFiles(const std::string &groupName)
{
    const std::string id = MenuId(groupName);
    return {XdgDataHome() + "/applications/" + id, XdgDataHome() + "/desktop-directories/" + id + ".directory",
            XdgConfigHome() + "/menus/applications-merged/" + id + ".menu"};
}

std::string ItemFile(const std::string &groupName, const std::string &caption)
{
    return GroupFiles(groupName).folder + "/" + MenuId(caption) + ".desktop";
}

bool ProgramManagerStandIn::Execute(const std::string &macro)
{
    std::vector<Command> commands;
    // The whole string is parsed before anything runs, so a syntax error anywhere means that no
    // command is carried out.
    if (!parseMacro(macro, commands))
        return false;
    bool ok = true;
    for (const Command &c : commands) {
        // The call stands before "&& ok" so that an earlier failure does not skip it.
        if (strcasecmp(c.name.c_str(), "CreateGroup") == 0)
            ok = createGroup(c.args) && ok;
        else if (strcasecmp(c.name.c_str(), "AddItem") == 0)
            ok = addItem(c.args) && ok;
        else if (strcasecmp(c.name.c_str(), "DeleteGroup") == 0)
            ok = deleteGroup(c.args) && ok;
        else
            ok = false;
    }
    return ok;
}

bool ProgramManagerStandIn::createGroup(const std::vector<std::string> &args)
{
    if (args.empty() || args[0].empty())
        return false;
    // Set before the files are written: after a failed write, AddItem still works on this group.
    m_group = args[0];
    const std::string id = MenuId(m_group);
    const MenuGroupFiles f = GroupFiles(m_group);
    const std::string directory = "[Desktop Entry]\nType=Directory\nName=" + entryValue(m_group) + "\nIcon=" + id + "\n";
    // The Include rule picks up entries by category; X-<id> must match the Categories line addItem
    // writes, or the items would not show in this folder.
    const std::string menu =
        "<Menu>\n"
        "  <Name>Applications</Name>\n"
        "  <Menu>\n"
        "    <Name>" + xmlText(m_group) + "</Name>\n"
        "    <Directory>" + id + ".directory</Directory>\n"
        "    <Include>\n"
        "      <Category>X-" + id + "</Category>\n"
        "    </Include>\n"
        "  </Menu>\n"
        "</Menu>\n";
    return MakePath(f.folder) && writeFileAtomic(f.directoryFile, directory) && writeFileAtomic(f.menuFile, menu);
}

bool ProgramManagerStandIn::addItem(const std::vector<std::string> &args)
{
    if (m_group.empty() || args.empty() || args[0].empty())
        return false;
    const std::vector<std::string> parts = splitCommandLine(args[0]);
    // Without a caption the program's file name serves, and it also decides the name of the entry
    // file.
    const std::string caption = args.size() > 1 && !args[1].empty() ? args[1] : baseName(parts[0]);
    std::string exec;
    for (const std::string &p : parts)
        exec += (exec.empty() ? "" : " ") + execArg(p);
    // The command line is escaped twice: execArg quotes each argument for Exec, then entryValue
    // doubles the backslashes, so a $ in a quoted argument ends up as \\$.
    std::string entry = "[Desktop Entry]\nType=Application\nName=" + entryValue(caption) + "\nExec=" + entryValue(exec)
                        + "\nPath=" + entryValue(folderOf(parts[0])) + "\n";
    if (args.size() > 2 && !args[2].empty())
        entry += "Icon=" + entryValue(args[2]) + "\n";
    entry += "Terminal=false\nCategories=X-" + MenuId(m_group) + ";\n";
    return writeFileAtomic(ItemFile(m_group, caption), entry);
}

bool ProgramManagerStandIn::deleteGroup(const std::vector<std::string> &args)
{
    if (args.empty() || args[0].empty())
        return false;
    const MenuGroupFiles f = GroupFiles(args[0]);
    bool ok = true;
    // A folder that cannot be opened is passed over without an error. Only .desktop files are
    // removed, so with anything else inside rmdir fails and the result is false, yet the two menu
    // files are still deleted.
    if (DIR *d = ::opendir(f.folder.c_str())) {
        while (const dirent *e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > 8 && name.compare(name.size() - 8, 8, ".desktop") == 0)
                ok = removeFile(f.folder + "/" + name) && ok;
        }
        ::closedir(d);
        ok = ::rmdir(f.folder.c_str()) == 0 && ok;
    }
    ok = removeFile(f.directoryFile) && ok;
    ok = removeFile(f.menuFile) && ok;
    // When the current group goes, AddItem is refused until the next CreateGroup.
    if (strcasecmp(args[0].c_str(), m_group.c_str()) == 0)
        m_group.clear();
    return ok;
}

bool TDdeClientConv::OpenLink()
{
    m_open = strcasecmp(ServiceApplication.c_str(), "PROGMAN") == 0 && strcasecmp(DdeTopic.c_str(), "PROGMAN") == 0;
    return m_open;
}

// The server object keeps its current group, so a link opened again can go on adding items to it.
void TDdeClientConv::CloseLink() { m_open = false; }

bool TDdeClientConv::ExecuteMacro(const std::string &macro, bool /*waitFlg*/)
{
    return m_open && m_server.Execute(macro);
}

} // namespace qb::setup
