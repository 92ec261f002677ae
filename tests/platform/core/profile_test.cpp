/*
 * Exercises reading and writing of INI-style settings on real files and compares the exact bytes
 * left on disk. Each test of the fixture gets an empty folder of its own, so a forgotten temporary
 * file shows up in the folder listing. The first tests cover lookup, line layout and the code
 * page; later ones start helper processes through Writer or take the file lock themselves to check
 * waiting, replacement and a kill midway. The last group covers ProfileBatch, which holds writes
 * back until its commit or the end of the outermost batch. Lock timeout and batch switch live
 * outside the fixture, so they are set back after each test.
 */
#include "platform/core/profile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. Writer passes it on, so the helper process runs
// with the environment of the test.
extern char **environ;

namespace fs = std::filesystem;
using qb::GetPrivateProfileString;
using qb::ProfileBatch;
using qb::WritePrivateProfileString;

namespace {

// Binary mode keeps CR LF and code page bytes as they are stored. A file that can't be opened
// reads as an empty string, so a missing and an empty file look alike here.
std::string readBytes(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content. The stream is closed on return, so the bytes are out of its buffer
// before the code under test opens the file.
void writeBytes(const fs::path &p, const std::string &bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "quorbis-profile-XXXXXX").string();
        // mkdtemp overwrites the six X in place, which is why it needs a writable string and why
        // dir is taken from tmpl only afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        // Only the name is set. The file itself doesn't exist until a test or the code under test
        // creates it.
        file = (dir / "QUORBAN.INI").string();
    }
    void TearDown() override
    {
        // Tests change these two settings for the whole process. Left as they were, a timeout of 0
        // or switched-off batches would leak into the next test.
        qb::setProfileLockTimeout(5000);
        qb::setProfileBatchesEnabled(true);
        fs::remove_all(dir);
    }

    // copy_file without options throws when the target exists, so the file must be absent before
    // this call.
    void useHandmade() { fs::copy_file(fs::path(QUORBIS_TEST_DATA) / "settings/handmade.ini", file); }

    // The order of a directory listing is unspecified. The callers compare with a single name or
    // look at the size, so nothing is sorted here.
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto &e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir;
    std::string file;
};

struct ReadRow {
    const char *name;
    const char *section;
    const char *key;
    const char *def;
    // Counts a closing null as the Windows call of this name does, so at most size - 1 characters
    // arrive: size 5 cuts "Ja,Ja..." to "Ja,J".
    int size;
    const char *expected;
    // Characters, not bytes: "Büro „Süd“" counts as 10 although its UTF-8 form takes 16 bytes.
    int count;
};

// The hand-made file: CR LF lines, names in mixed case, blanks around "=",
// Windows-1252 letters, a key before any section, a second [Extras] section.
TEST_F(ProfileTest, ReadsTheHandMadeFileAsTheOldProgramDid)
{
    useHandmade();
    const ReadRow rows[] = {
        {"section_and_key_in_other_case", "EXTRAS", "nur EINE instanz", "x", 32, "Ja", 2},
        {"blanks_and_tabs_around_key_and_value_dropped", "Extras", "Töne", "x", 32, "Nein", 4},
        {"umlaut_matches_its_capital", "extras", "TÖNE", "x", 32, "Nein", 4},
        {"blank_after_equals_dropped", "Optionen", "Format", "x", 32, "3", 1},
        {"first_key_of_two_wins", "optionen", "FORMAT", "x", 32, "3", 1},
        {"empty_value_gives_no_characters_not_the_default", "Optionen", "Leer", "x", 32, "", 0},
        {"missing_key_gives_default", "Optionen", "Gibtsnicht", "Vorgabe", 32, "Vorgabe", 7},
        {"missing_section_gives_default", "Nirgends", "Format", "7", 32, "7", 1},
        {"blanks_inside_brackets_dropped", "mein tarif", "Mein Tarif 1", "x", 256, "Büro „Süd“", 10},
        {"value_cut_to_size_minus_one", "Optionen", "Feiertage", "x", 5, "Ja,J", 4},
        {"size_one_leaves_nothing", "Optionen", "Feiertage", "x", 1, "", 0},
        {"default_cut_to_size_minus_one_in_characters", "Optionen", "Fehlt", "Größe", 4, "Grö", 3},
        {"first_section_of_two_wins", "Extras", "Auto", "Nein", 32, "Nein", 4},
        {"line_before_any_section_belongs_to_none", "", "Verwaist", "x", 32, "x", 1},
        {"padded_list_kept_inside", "Optionen", "Sliding", "x", 64, "3,3, 5 ,,Ja,Nein,ja,JA,", 23},
    };
    for (const ReadRow &r : rows) {
        SCOPED_TRACE(r.name);
        // Starts with text that no row expects, so a call that leaves dest untouched fails even
        // where the result should be empty.
        std::string dest = "alt";
        const int n = GetPrivateProfileString(r.section, r.key, r.def, dest, r.size, file);
        EXPECT_EQ(dest, r.expected);
        EXPECT_EQ(n, r.count);
    }
}

TEST_F(ProfileTest, MissingFileGivesTheDefault)
{
    std::string dest;
    EXPECT_EQ(GetPrivateProfileString("Extras", "Auto", "Nein", dest, 32, file), 4);
    EXPECT_EQ(dest, "Nein");
    // Reading must not create the file as a side effect.
    EXPECT_EQ(folderEntries().size(), 0u);
}

TEST_F(ProfileTest, ReadsLinesWithAndWithoutCarriageReturn)
{
    // Mixes both line endings, blanks around "=" and a last line without any ending.
    writeBytes(file, "[A]\nx=1\r\ny = 2\n[B]\r\nz=3");
    const std::pair<const char *, const char *> keys[] = {{"A", "x"}, {"A", "y"}, {"B", "z"}};
    const char *expected[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(keys[i].second);
        std::string dest;
        GetPrivateProfileString(keys[i].first, keys[i].second, "", dest, 32, file);
        EXPECT_EQ(dest, expected[i]);
    }
}

struct WriteRow {
    const char *name;
    const char *before; // nullptr: no file
    const char *section;
    const char *key;
    const char *value;
    const char *after;
};

// A replaced line takes the caller's spelling of the key and loses its blanks (" y = 2 " becomes
// "Y=5"), while the section heading keeps its own spelling. A new key goes in front of the empty
// lines that close its section, and a new section gets one empty line before it unless there is
// one already or the file is empty.
TEST_F(ProfileTest, WriteChangesOnlyWhatItMust)
{
    // In the Windows-1252 row the letter d is spelled \x64 because it is itself a hex digit:
    // written plainly after \xFC it would be taken as part of that escape.
    const WriteRow rows[] = {
        {"creates_the_file", nullptr, "Extras", "Auto", "Ja", "[Extras]\r\nAuto=Ja\r\n"},
        {"creates_section_in_empty_file", "", "Extras", "Auto", "Ja", "[Extras]\r\nAuto=Ja\r\n"},
        {"replaces_only_its_own_line", "[A]\r\nx=1\r\n y = 2 \r\nz=3\r\n", "a", "Y", "5",
         "[A]\r\nx=1\r\nY=5\r\nz=3\r\n"},
        {"new_key_after_last_line_of_its_section", "[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n", "A", "y", "2",
         "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"},
        {"new_key_in_last_section", "[A]\r\nx=1\r\n[B]\r\nz=3", "b", "w", "4",
         "[A]\r\nx=1\r\n[B]\r\nz=3\r\nw=4\r\n"},
        {"new_section_at_the_end", "[A]\r\nx=1\r\n", "B", "z", "3", "[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n"},
        {"new_section_after_existing_empty_line", "[A]\r\nx=1\r\n\r\n", "B", "z", "3",
         "[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n"},
        {"lf_lines_come_back_with_cr_lf", "[A]\nx=1\ny=2\n", "A", "y", "3", "[A]\r\nx=1\r\ny=3\r\n"},
        {"value_written_exactly_blank_included", "[A]\r\n", "A", "f", " 2.46000000000000E+0001",
         "[A]\r\nf= 2.46000000000000E+0001\r\n"},
        {"empty_value", "[A]\r\nx=1\r\n", "A", "x", "", "[A]\r\nx=\r\n"},
        {"first_of_two_keys_replaced", "[A]\r\nx=1\r\nx=2\r\n", "A", "x", "9", "[A]\r\nx=9\r\nx=2\r\n"},
        {"other_lines_kept_as_they_are", "; Kommentar\r\n[A]\r\nohne Gleichheitszeichen\r\nx = 1\r\n", "A",
         "x", "2", "; Kommentar\r\n[A]\r\nohne Gleichheitszeichen\r\nx=2\r\n"},
        {"text_stored_in_windows_1252", nullptr, "Mein Tarif", "Mein Tarif 1", "Büro „Süd“ €",
         "[Mein Tarif]\r\nMein Tarif 1=B\xFCro \x84S\xFC\x64\x93 \x80\r\n"},
        {"character_outside_the_code_page_written_as_question_mark", nullptr, "A", "x", "Ω中",
         "[A]\r\nx=??\r\n"},
    };
    for (const WriteRow &r : rows) {
        SCOPED_TRACE(r.name);
        // Takes away the file of the row before, so a row whose before is nullptr really starts
        // without one. Removing a file that isn't there is no error.
        fs::remove(file);
        if (r.before)
            writeBytes(file, r.before);
        // A successful write must leave the reason alone, hence a text that is checked again
        // afterwards.
        std::string reason = "unberührt";
        EXPECT_TRUE(WritePrivateProfileString(r.section, r.key, r.value, file, &reason));
        EXPECT_EQ(readBytes(file), r.after);
        EXPECT_EQ(reason, "unberührt");
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"QUORBAN.INI"}); // no temporary file left
    }
}

TEST_F(ProfileTest, WriteThenReadRoundTripsTheCodePage)
{
    // The quotes, the dash, the euro sign and Œ all have a code in Windows-1252, so none may come
    // back as a question mark. The text is 27 characters long.
    const std::string text = "Zähler „läuft“ – 5 €, Œuvre";
    ASSERT_TRUE(WritePrivateProfileString("Protokoll", "V-Info", text, file));
    std::string dest;
    EXPECT_EQ(GetPrivateProfileString("PROTOKOLL", "v-info", "", dest, 256, file), 27);
    EXPECT_EQ(dest, text);
}

TEST_F(ProfileTest, WriteOnTheHandMadeFileKeepsEveryOtherLine)
{
    useHandmade();
    const std::string before = readBytes(file);
    ASSERT_TRUE(WritePrivateProfileString("OPTIONEN", "Format", "4", file));
    std::string expected = before;
    const std::string old = "Format= 3\r\n";
    // Only the first match is replaced, as the write changes the first of two keys. If the line
    // were absent, replace would throw at npos and the test would fail rather than compare
    // unchanged text.
    expected.replace(expected.find(old), old.size(), "Format=4\r\n");
    EXPECT_EQ(readBytes(file), expected);
}

TEST_F(ProfileTest, KeepsTheRightsOfTheFile)
{
    writeBytes(file, "[A]\r\nx=1\r\n");
    // Leaves others without access, which differs from the rights a new file gets under the common
    // umask 022. A replacement file made with default rights would be noticed.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WritePrivateProfileString("A", "x", "2", file));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProfileTest, FailedWriteGivesFalseAndTheSystemsReason)
{
    // A plain file that the second row uses as if it were a folder.
    writeBytes((dir / "Datei").string(), "kein Ordner");
    fs::create_directory(dir / "Ordner");
    const struct {
        const char *name;
        std::string path;
        int err;
    } rows[] = {
        {"folder_missing", (dir / "fehlt" / "QUORBAN.INI").string(), ENOENT},
        {"folder_is_a_file", (dir / "Datei" / "QUORBAN.INI").string(), ENOTDIR},
        {"file_is_a_folder", (dir / "Ordner").string(), EISDIR},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        std::string reason;
        EXPECT_FALSE(WritePrivateProfileString("A", "x", "1", r.path, &reason));
        // The expected text comes from strerror in the same process, so the comparison holds in
        // whatever language the system words its messages.
        EXPECT_EQ(reason, std::strerror(r.err));
    }
    // A refused write must not have touched what stood in its way.
    EXPECT_EQ(readBytes(dir / "Datei"), "kein Ordner");
    EXPECT_TRUE(fs::is_empty(dir / "Ordner"));
}

// Renaming a new file onto the link's own path would turn the link into a plain file and leave the
// target with the old text. The write therefore has to land at the target.
TEST_F(ProfileTest, SymbolicLinkStaysALink)
{
    writeBytes(dir / "echt.ini", "[A]\r\nx=1\r\n");
    fs::create_symlink(dir / "echt.ini", file);
    ASSERT_TRUE(WritePrivateProfileString("A", "x", "2", file));
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(readBytes(dir / "echt.ini"), "[A]\r\nx=2\r\n");
}

// Writers in other processes: the helper program writes count keys
// "<prefix><i>" into one section once its standard input is closed.
class Writer {
public:
    // Spawns the helper at once but leaves it blocked on its standard input, the read end of a
    // pipe whose write end stays here. This lets a test get several processes ready before any of
    // them writes.
    Writer(const std::string &file, const std::string &section, const std::string &prefix, int count)
    {
        int fds[2];
        // Close-on-exec matters once there are two writers. Otherwise the second helper would
        // inherit the first one's write end, and the first would see no end of input until the
        // second had exited, so they would never overlap.
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The copy on descriptor 0 doesn't carry the close-on-exec flag, so it survives into the
        // helper.
        posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        // Needs a name of its own because argv keeps a pointer into it until posix_spawn has
        // returned.
        std::string countText = std::to_string(count);
        std::vector<char *> argv = {const_cast<char *>(QUORBIS_PROFILE_WRITER),
                                    const_cast<char *>(file.c_str()),
                                    const_cast<char *>(section.c_str()),
                                    const_cast<char *>(prefix.c_str()), countText.data(), nullptr};
        const int rc = posix_spawn(&pid_, QUORBIS_PROFILE_WRITER, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[0]);
        if (rc != 0)
            throw std::runtime_error("posix_spawn");
        go_ = fds[1];
    }
    // Closing the write end gives the helper end of input, its signal to begin. A second call
    // closes -1, which merely fails with EBADF, so wait() may follow an explicit start().
    void start()
    {
        ::close(go_);
        go_ = -1;
    }
    // Returns the exit code, or -1 if a signal ended the helper. It starts the helper first: one
    // still waiting for its pipe would never exit, and both sides would block.
    int wait()
    {
        start();
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t pid() const { return pid_; }
    // Releases and collects a helper that was never started, for example a when the construction
    // of b throws.
    ~Writer()
    {
        if (go_ >= 0)
            wait();
    }

private:
    pid_t pid_ = 0;
    // Write end of the pipe; -1 once the helper has been started.
    int go_ = -1;
};

// Each write reads the file, changes it and puts it back. Without a lock around the whole
// sequence, one process would overwrite the keys that the other added in between.
TEST_F(ProfileTest, TwoProcessesWritingAtOnceLoseNoKey)
{
    const int count = 500;
    Writer a(file, "Gemeinsam", "A", count);
    Writer b(file, "Gemeinsam", "B", count);
    // Both helpers already exist here, so the two releases follow closely and the writes can
    // interleave.
    a.start();
    b.start();
    ASSERT_EQ(a.wait(), 0);
    ASSERT_EQ(b.wait(), 0);

    int missing = 0;
    for (const char *prefix : {"A", "B"}) {
        for (int i = 0; i < count; ++i) {
            const std::string key = prefix + std::to_string(i);
            std::string dest;
            GetPrivateProfileString("Gemeinsam", key, "fehlt", dest, 64, file);
            if (dest != "Wert " + key) {
                ++missing;
                ADD_FAILURE() << key << " reads " << dest;
            }
        }
    }
    EXPECT_EQ(missing, 0);
    const std::string text = readBytes(file);
    // 1000 key lines and one heading make 1001. A heading or key written twice would keep every
    // lookup right but raise this count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * count + 1);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"QUORBAN.INI"});
}

// True once the process holds the file at path open: a writer opens the file,
// then waits for its lock.
bool holdsOpen(pid_t pid, const std::string &path)
{
    std::error_code ec;
    // With an error code, a process that has already gone gives an empty listing instead of an
    // exception.
    for (const auto &e : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        // A descriptor may be closed between the listing and this call; such a link is simply no
        // match.
        std::error_code linkError;
        if (fs::read_symlink(e.path(), linkError) == path)
            return true;
    }
    return false;
}

// A writer that waited for the lock while the writer before it replaced the
// file must write into the new file, not into the text of the old one.
TEST_F(ProfileTest, WriterThatWaitedSeesTheFileReplacedMeanwhile)
{
    writeBytes(file, "[A]\r\nalt=1\r\n");
    const int held = ::open(file.c_str(), O_RDWR | O_CLOEXEC); // the writer must not inherit the lock
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    Writer w(file, "A", "W", 1);
    w.start();
    // The deadline turns a writer that never opens the file into a failed test instead of an
    // endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!holdsOpen(w.pid(), file) && std::chrono::steady_clock::now() < deadline)
        ::sched_yield();
    // Asked again because the loop may have ended by the deadline. From here on the writer has the
    // old file open and can't get past its lock.
    ASSERT_TRUE(holdsOpen(w.pid(), file));

    // What a writer holding the lock does: replace the file, then unlock.
    writeBytes(dir / "neu", "[A]\r\nalt=1\r\nneu=2\r\n");
    // The path now names a new file, while the writer's descriptor still refers to the old one.
    // Once granted, its lock is on a file that no path leads to, so it has to notice and open the
    // path again.
    ASSERT_EQ(::rename((dir / "neu").c_str(), file.c_str()), 0);
    ::close(held);

    ASSERT_EQ(w.wait(), 0);
    // Both neu=2 and W0 must be there. Working from the old text would lose neu=2.
    EXPECT_EQ(readBytes(file), "[A]\r\nalt=1\r\nneu=2\r\nW0=Wert W0\r\n");
}

// The default "<fehlt>" tells a missing key from one with an empty value.
std::string readKey(const std::string &file, const char *section, const char *key)
{
    std::string dest;
    GetPrivateProfileString(section, key, "<fehlt>", dest, 256, file);
    return dest;
}

// ---- faults of the file itself -------------------------------------------

// Only the holder of the lock makes the temporary file; one that is there
// when a write has the lock was left by a write killed midway.
TEST_F(ProfileTest, TemporaryFileLeftByAKilledWriteIsRemovedByTheNext)
{
    writeBytes(file, "[A]\r\nx=1\r\n");
    // Cut off in the middle of a value, so any use of it as a source would show in the result.
    writeBytes(file + ".tmp", "[A]\r\nx=hal");
    ASSERT_TRUE(WritePrivateProfileString("A", "y", "2", file));
    EXPECT_EQ(readBytes(file), "[A]\r\nx=1\r\ny=2\r\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"QUORBAN.INI"});
}

TEST_F(ProfileTest, WriterKilledMidwayLeavesAWholeFileAndNoTemporaryAfterTheNextWrite)
{
    writeBytes(file, "[A]\r\nalt=1\r\n");
    {
        // So many keys that the helper should still be at work when the kill comes.
        Writer w(file, "A", "W", 100000);
        w.start();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // W10 becoming visible proves that writes have gone through before the kill.
        while (readKey(file, "A", "W10") == "<fehlt>" && std::chrono::steady_clock::now() < deadline)
            ::sched_yield();
        ::kill(w.pid(), SIGKILL);
    }
    // What the killed writer left is a whole file, old or new, and perhaps a
    // temporary file; the next write takes that away.
    EXPECT_EQ(readKey(file, "A", "alt"), "1");
    // Seen before the kill, so it must not be lost by it.
    EXPECT_EQ(readKey(file, "A", "W10"), "Wert W10");
    // The kernel drops a flock when the process holding it dies, so this write can get the lock.
    ASSERT_TRUE(WritePrivateProfileString("A", "danach", "1", file));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"QUORBAN.INI"});
}

// A plain open of a FIFO for reading blocks until someone opens it for writing, so a careless read
// would hang here. The read gives the default instead, the write names its own reason, and the
// FIFO must not be replaced by a file.
TEST_F(ProfileTest, FifoInPlaceOfTheFileIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(readKey(file, "A", "x"), "<fehlt>");
    std::string reason;
    EXPECT_FALSE(WritePrivateProfileString("A", "x", "1", file, &reason));
    EXPECT_EQ(reason, qb::ProfileNotARegularFile);
    EXPECT_TRUE(fs::is_fifo(file));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"QUORBAN.INI"});
}

TEST_F(ProfileTest, LockHeldElsewhereFailsTheWriteOnceTheWaitIsOver)
{
    EXPECT_EQ(qb::profileLockTimeout(), 5000); // the wait a program gets
    writeBytes(file, "[A]\r\nx=1\r\n");
    // A flock belongs to the open file description, so this one also shuts out a write in the same
    // process that opens the file anew.
    const int held = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // 0 covers giving up at once, 15 a wait that runs out.
    for (int wait : {0, 15}) {
        SCOPED_TRACE(wait);
        qb::setProfileLockTimeout(wait);
        std::string reason;
        EXPECT_FALSE(WritePrivateProfileString("A", "x", "2", file, &reason));
        EXPECT_EQ(reason, qb::ProfileLockTimedOut);
        EXPECT_EQ(readBytes(file), "[A]\r\nx=1\r\n");
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"QUORBAN.INI"});
    }
    ::close(held);
    // Closing the descriptor released the lock, so the same write now succeeds.
    EXPECT_TRUE(WritePrivateProfileString("A", "x", "2", file));
}

// Each CR and each LF becomes one blank, so CR LF leaves two. Kept as breaks, the rest of the
// value would stand as lines of its own, among them a second [Extras] heading.
TEST_F(ProfileTest, LineBreaksInAValueAreWrittenAsBlanks)
{
    writeBytes(file, "[A]\r\nx=1\r\n\r\n[Extras]\r\nAuto=Nein\r\n");
    ASSERT_TRUE(WritePrivateProfileString("A", "Ziel", "Berlin\r\n[Extras]\nAuto=Ja\rEnde", file));
    EXPECT_EQ(readBytes(file),
              "[A]\r\nx=1\r\nZiel=Berlin  [Extras] Auto=Ja Ende\r\n\r\n[Extras]\r\nAuto=Nein\r\n");
    EXPECT_EQ(readKey(file, "Extras", "Auto"), "Nein");
}

struct Utf8Row {
    const char *name;
    const char *bytes;   // as an editor saved the file
    const char *menue;   // what [Extras] "Menü" reads
    const char *written; // the file after setting [Extras] Auto=Ja
};

// "Menü" in UTF-8 is "Men\xC3\xBC", in the code page "Men\xFC".
TEST_F(ProfileTest, FileSavedAsUtf8ReadsAsUtf8AndIsWrittenBackInTheCodePage)
{
    const Utf8Row rows[] = {
        {"utf8_with_byte_order_mark", "\xEF\xBB\xBF[Extras]\r\nMen\xC3\xBC=Nein\r\n", "Nein",
         "[Extras]\r\nMen\xFC=Nein\r\nAuto=Ja\r\n"},
        {"utf8_without_byte_order_mark", "[Extras]\nMen\xC3\xBC=Nein\nZiel=Caf\xC3\xA9 \xE2\x82\xAC\n", "Nein",
         "[Extras]\r\nMen\xFC=Nein\r\nZiel=Caf\xE9 \x80\r\nAuto=Ja\r\n"},
        {"ascii_with_byte_order_mark", "\xEF\xBB\xBF[Extras]\r\nMen=Nein\r\n", "<fehlt>",
         "[Extras]\r\nMen=Nein\r\nAuto=Ja\r\n"},
        {"code_page_stays_code_page", "[Extras]\r\nMen\xFC=Nein\r\n", "Nein", "[Extras]\r\nMen\xFC=Nein\r\nAuto=Ja\r\n"},
    };
    for (const Utf8Row &r : rows) {
        SCOPED_TRACE(r.name);
        writeBytes(file, r.bytes);
        EXPECT_EQ(readKey(file, "extras", "MENÜ"), r.menue);
        ASSERT_TRUE(WritePrivateProfileString("Extras", "Auto", "Ja", file));
        EXPECT_EQ(readBytes(file), r.written);
    }
}

// Root writes the file of the user who owns it: it stays the user's, with its rights.
TEST_F(ProfileTest, RootWritingAUsersFileKeepsItsOwnerAndRights)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file to another user";
    writeBytes(file, "[A]\r\nx=1\r\n");
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(WritePrivateProfileString("A", "x", "2", file));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // A replacement file created by root and not handed over would show 0 here.
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    // The mask strips the file type bits from st_mode and leaves the permissions.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readBytes(file), "[A]\r\nx=2\r\n");
}

// ---- batches -----------------------------------------------------------------

struct Write {
    const char *section;
    const char *key;
    const char *value;
};

// New sections and keys, replaced lines, names in other case, a value set
// twice, a line break in a value, the code page.
const Write someWrites[] = {
    {"Extras", "Auto", "Nein"},        {"OPTIONEN", "Format", "4"},   {"Neu", "a", "1"},
    {"neu", "B", "2"},                 {"Mein Tarif", "Mein Tarif 1", "Süd „Ost“"},
    {"Extras", "Auto", "Ja"},          {"Zweite", "Zeile", "eins\r\nzwei"},
    {"Optionen", "Leer", ""},          {"Neu", "a", "3"},
};

// Writes the same list twice, one by one into einzeln.ini and as a batch into the tested file, and
// expects identical bytes. Starting from no file also covers creation within a batch.
TEST_F(ProfileTest, BatchLeavesTheFileByteForByteAsWritesOneByOne)
{
    for (const bool handmade : {true, false}) {
        SCOPED_TRACE(handmade ? "hand-made file" : "no file");
        // Clears the result of the first round, and useHandmade needs the target gone.
        fs::remove(file);
        const std::string single = (dir / "einzeln.ini").string();
        if (handmade) {
            useHandmade();
            fs::copy_file(file, single, fs::copy_options::overwrite_existing);
        } else {
            fs::remove(single);
        }
        // This loop has to run before the batch is opened, or these writes would be held back too.
        for (const Write &w : someWrites)
            ASSERT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, single));

        const std::string before = handmade ? readBytes(file) : "<keine Datei>";
        ProfileBatch batch;
        for (const Write &w : someWrites)
            ASSERT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, file));
        // Nothing reaches the file before the commit.
        EXPECT_EQ(fs::exists(file) ? readBytes(file) : "<keine Datei>", before);
        std::string reason = "unberührt";
        EXPECT_TRUE(batch.commit(&reason));
        EXPECT_EQ(reason, "unberührt");
        EXPECT_EQ(readBytes(file), readBytes(single));
        // The reference file lies in the same folder and would otherwise appear in the listing.
        fs::remove(single);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"QUORBAN.INI"});
    }
}

TEST_F(ProfileTest, ReadsInABatchSeeItsWrites)
{
    writeBytes(file, "[A]\r\nx=1\r\ny=2\r\n");
    ProfileBatch batch;
    EXPECT_EQ(readKey(file, "A", "x"), "1");
    WritePrivateProfileString("A", "x", "5", file);
    EXPECT_EQ(readKey(file, "A", "x"), "5");
    WritePrivateProfileString("B", "z", "3", file);
    EXPECT_EQ(readKey(file, "b", "Z"), "3");
    EXPECT_EQ(readKey(file, "A", "y"), "2");
    // The reads above saw x=5 and [B], yet the disk still has the old text: the answers came from
    // the file combined with the pending writes.
    EXPECT_EQ(readBytes(file), "[A]\r\nx=1\r\ny=2\r\n");
}

// The end of the inner batch writes nothing, though its key is already visible to reads. The end
// of the outer one writes both changes without an explicit commit.
TEST_F(ProfileTest, OnlyTheOutermostBatchWrites)
{
    writeBytes(file, "[A]\r\nx=1\r\n");
    {
        ProfileBatch outer;
        WritePrivateProfileString("A", "x", "2", file);
        {
            ProfileBatch inner;
            WritePrivateProfileString("A", "y", "3", file);
        }
        EXPECT_EQ(readBytes(file), "[A]\r\nx=1\r\n");
        EXPECT_EQ(readKey(file, "A", "y"), "3");
    }
    EXPECT_EQ(readBytes(file), "[A]\r\nx=2\r\ny=3\r\n");
    // With the batch gone, writes go to the file at once again.
    ASSERT_TRUE(WritePrivateProfileString("A", "z", "4", file));
    EXPECT_EQ(readBytes(file), "[A]\r\nx=2\r\ny=3\r\nz=4\r\n");
}

// Another program's writes during a batch land before the batch's own.
TEST_F(ProfileTest, BatchKeepsWhatAnotherProgramWroteMeanwhile)
{
    writeBytes(file, "[A]\r\nx=1\r\n");
    ProfileBatch batch;
    WritePrivateProfileString("A", "x", "2", file);
    WritePrivateProfileString("B", "y", "3", file);
    // The helper finishes while the batch is open, so pending writes must not keep the file
    // locked.
    ASSERT_EQ(Writer(file, "A", "W", 2).wait(), 0);
    EXPECT_TRUE(batch.commit());
    // x is replaced in place, W0 and W1 stay, and [B] follows at the end. Writing back a text read
    // when the batch began would have dropped the helper's keys.
    EXPECT_EQ(readBytes(file), "[A]\r\nx=2\r\nW0=Wert W0\r\nW1=Wert W1\r\n\r\n[B]\r\ny=3\r\n");
}

// One batch covers two files that fail for different reasons: a missing folder and a lock held by
// the test.
TEST_F(ProfileTest, FailedCommitGivesTheReasonAndLeavesTheFile)
{
    const std::string elsewhere = (dir / "fehlt" / "QUORBAN.INI").string();
    writeBytes(file, "[A]\r\nx=1\r\n");
    const int held = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    qb::setProfileLockTimeout(0);

    ProfileBatch batch;
    // Only queued so far, so even a path in a missing folder reports success; the failure surfaces
    // at the commit.
    EXPECT_TRUE(WritePrivateProfileString("A", "x", "2", elsewhere));
    EXPECT_TRUE(WritePrivateProfileString("A", "x", "2", file));
    std::string reason;
    EXPECT_FALSE(batch.commit(&reason));
    EXPECT_EQ(reason, std::strerror(ENOENT)); // the first failure's
    EXPECT_EQ(readBytes(file), "[A]\r\nx=1\r\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"QUORBAN.INI"});
    // A failed commit closes the batch as well: the pending writes are not tried again.
    EXPECT_TRUE(batch.commit()); // closed: nothing more to write
    ::close(held);
}

TEST_F(ProfileTest, BatchesSwitchedOffWriteAtOnce)
{
    // Set before the batch is created. The write then reaches the file while the batch object is
    // still alive.
    qb::setProfileBatchesEnabled(false);
    ProfileBatch batch;
    ASSERT_TRUE(WritePrivateProfileString("A", "x", "1", file));
    EXPECT_EQ(readBytes(file), "[A]\r\nx=1\r\n");
}

} // namespace
