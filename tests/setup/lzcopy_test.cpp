/*
 * Runs the installer's expanding copy, raw copy and size query on files made at test time, the
 * packed ones by the real mscompress. The fixture's packed() writes a plain file, packs it and
 * stamps a known mode and date on the result, so a target can be compared with fixed values. The
 * failure tests damage packed bytes and then look at the target's folder or at the old target,
 * because a false result alone would not show a leftover or a lost file. Each test works in its
 * own temporary folder.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "setup/lzcopy.h"
#include "setuptest.h"

using namespace qb;
using namespace qb::setup;
using namespace setuptest;

namespace {

// The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
mode_t modeOf(const std::string &p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// utimensat takes the access time first and the modification time second; both get the same value.
void setTime(const std::string &p, std::int64_t sec, long nsec)
{
    const struct timespec t[2] = {{static_cast<time_t>(sec), nsec}, {static_cast<time_t>(sec), nsec}};
    ::utimensat(AT_FDCWD, p.c_str(), t, 0);
}

std::int64_t mtimeOf(const std::string &p)
{
    std::int64_t s = 0;
    long ns = 0;
    FileTime(p, s, ns);
    return s;
}

class LzCopy : public ::testing::Test {
protected:
    TempDir dir;
    // A file packed by mscompress, with the given permissions and date.
    std::string packed(const std::string &name, const std::string &bytes, mode_t mode = 0644)
    {
        writeFile(dir / name, bytes);
        // The plain file stays beside the packed one, so dir holds both names afterwards.
        const std::string z = mscompress(dir / name);
        // An ASSERT macro needs a function that returns void, so a failed packing is only recorded
        // here and the empty path goes on to the caller.
        EXPECT_FALSE(z.empty()) << "mscompress failed";
        ::chmod(z.c_str(), mode);
        setTime(z, 852076800, 0); // 1 January 1997, 0:00 UTC
        return z;
    }
};

TEST_F(LzCopy, ExpandsWhatMscompressPacked)
{
    struct Row {
        const char *name;
        std::string bytes;
    };
    // The last row is 70000 bytes long, about 17 times the format's window of 4096 bytes, so the
    // window position wraps round again and again.
    const std::vector<Row> rows = {
        {"empty", ""},
        // mscompress packs files of 1 to 15 bytes wrongly (its own fault, msexpand
        // gets them wrong too), so the smallest filled file here has 16 bytes
        {"sixteen_bytes", "abcdefghijklmnop"},
        {"text_with_repeats", std::string(3000, 'a') + "Einheiten\r\n" + std::string(500, 'b')},
        {"binary_larger_than_the_window", sampleBytes(70000, 7)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const std::string z = packed(std::string(r.name) + ".bin", r.bytes);
        // LzCopyFile copies an unpacked source as it is, so without this check a packer that
        // changed nothing would let the row pass with no expansion done.
        ASSERT_NE(readFile(z), std::optional<std::string>(r.bytes)) << "not packed";
        const std::string out = dir / (std::string(r.name) + ".out");
        EXPECT_TRUE(LzCopyFile(z, out));
        EXPECT_EQ(readFile(out), std::optional<std::string>(r.bytes));
        EXPECT_EQ(ExpandedSize(z), static_cast<std::int64_t>(r.bytes.size()));
    }
}

TEST_F(LzCopy, TheExpandedFileTakesDateAndPermissionsOfThePackedOne)
{
    // Mode 0755 and the date in 1997 differ from what a newly created file gets, so they can only
    // come from the packed file.
    const std::string z = packed("QUORBAN", sampleBytes(5000, 3), 0755);
    const std::string out = dir / "installed";
    ASSERT_TRUE(LzCopyFile(z, out));
    EXPECT_EQ(modeOf(out), 0755u);
    EXPECT_EQ(mtimeOf(out), 852076800);
}

TEST_F(LzCopy, ACopyThatIsNotCompressedIsCopiedAsItIs)
{
    // The text starts like an RTF file and not with the packer's signature, which makes it a plain
    // source.
    const std::string bytes = "{\\rtf1 nicht gepackt}" + sampleBytes(4000, 9);
    writeFile(dir / "plain.wri", bytes);
    ::chmod((dir / "plain.wri").c_str(), 0600);
    setTime(dir / "plain.wri", 900000000, 0);
    EXPECT_TRUE(LzCopyFile(dir / "plain.wri", dir / "copy.wri"));
    EXPECT_EQ(readFile(dir / "copy.wri"), std::optional<std::string>(bytes));
    EXPECT_EQ(modeOf(dir / "copy.wri"), 0600u);
    EXPECT_EQ(mtimeOf(dir / "copy.wri"), 900000000);
    EXPECT_EQ(ExpandedSize(dir / "plain.wri"), static_cast<std::int64_t>(bytes.size()));
}

TEST_F(LzCopy, ABrokenSourceFailsAndLeavesNoTargetBehind)
{
    const std::string whole = *readFile(packed("data.bin", sampleBytes(30000, 5)));
    ASSERT_GT(whole.size(), 200u);
    std::string badLength = whole;
    // Bytes 10 to 13 of the header hold the expanded length, lowest byte first. 30000 is 0x7530,
    // so 0x30 becomes 0x31 and the header promises 30001 bytes.
    badLength[10] = static_cast<char>(badLength[10] + 1); // the header's length no longer fits the data
    struct Row {
        const char *name;
        std::string bytes;
    };
    // The header is 14 bytes long: the first row ends within it, and the second has a whole header
    // with no data behind it.
    const std::vector<Row> rows = {
        {"cut_inside_the_header", whole.substr(0, 9)},
        {"cut_after_the_header", whole.substr(0, 14)},
        {"cut_in_the_middle", whole.substr(0, whole.size() / 2)},
        {"last_byte_missing", whole.substr(0, whole.size() - 1)},
        {"wrong_length_in_header", badLength},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The target gets a folder of its own, because dir already holds the sources and the
        // listing must show only what the copy left.
        TempDir target;
        writeFile(dir / "broken.bi_", r.bytes);
        EXPECT_FALSE(LzCopyFile(dir / "broken.bi_", target / "data.bin"));
        EXPECT_EQ(listFolder(target.path()), std::vector<std::string>{}) << "a partial or temporary file is left";
    }
}

TEST_F(LzCopy, AFailedExpansionKeepsTheFileItWouldHaveReplaced)
{
    const std::string whole = *readFile(packed("data.bin", sampleBytes(30000, 6)));
    writeFile(dir / "cut.bi_", whole.substr(0, whole.size() / 3));
    // The source breaks off after a third of its bytes, when part of the output may already exist.
    // The old file survives only if the target is not touched before the expansion has succeeded.
    writeFile(dir / "old.bin", "die vorhandene Version");
    EXPECT_FALSE(LzCopyFile(dir / "cut.bi_", dir / "old.bin"));
    EXPECT_EQ(readFile(dir / "old.bin"), std::optional<std::string>("die vorhandene Version"));
}

TEST_F(LzCopy, MissingSourceOrUnwritableTargetFails)
{
    EXPECT_FALSE(LzCopyFile(dir / "fehlt.ex_", dir / "x"));
    // -1 keeps a missing file apart from an empty one, whose size is 0.
    EXPECT_EQ(ExpandedSize(dir / "fehlt.ex_"), -1);
    // Three bytes are in the range mscompress packs wrongly, which does not matter here: the copy
    // has to fail for want of the target folder.
    const std::string z = packed("a.bin", "abc");
    EXPECT_FALSE(LzCopyFile(z, dir / "no/such/folder/a.bin"));
    EXPECT_FALSE(CopyFileRaw(z, dir / "no/such/folder/a.bin"));
}

TEST(CopyFileRawTest, CopiesContentsDateAndPermissions)
{
    TempDir dir;
    // 6161 bytes, so the last read gives 17 bytes and not a full block.
    const std::string bytes = sampleBytes(2048 * 3 + 17, 11); // blocks plus a rest
    writeFile(dir / "setup", bytes);
    ::chmod((dir / "setup").c_str(), 0750);
    // The half second shows that the copy keeps the part of the time below a second too.
    setTime(dir / "setup", 852076800, 500000000);
    writeFile(dir / "old", "alter Inhalt, der ersetzt wird und länger ist als nichts");
    ASSERT_TRUE(CopyFileRaw(dir / "setup", dir / "old"));
    EXPECT_EQ(readFile(dir / "old"), std::optional<std::string>(bytes));
    EXPECT_EQ(modeOf(dir / "old"), 0750u);
    std::int64_t s = 0;
    long ns = 0;
    ASSERT_TRUE(FileTime(dir / "old", s, ns));
    EXPECT_EQ(s, 852076800);
    EXPECT_EQ(ns, 500000000);
    // Only the two known names may be there, so a temporary file left beside the target would
    // show.
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"old", "setup"}));
}

// Opening the target for writing would empty the source if both are one file. Comparing the paths
// as text is not enough to notice this, since three of the four names are spelled differently.
TEST(CopyFileRawTest, CopyingAFileOntoItselfSucceedsAndChangesNothing)
{
    TempDir dir;
    writeFile(dir / "quorban/setup", "das Installationsprogramm");
    ::symlink((dir / "quorban").c_str(), (dir / "link").c_str());
    setTime(dir / "quorban/setup", 852076800, 0);
    // the same file under other names: a "." in the path, a link to the folder, the same text
    for (const std::string &other :
         {dir / "quorban/./setup", dir / "link/setup", dir / "quorban//setup", dir / "quorban/setup"}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(CopyFileRaw(dir / "quorban/setup", other));
        EXPECT_EQ(readFile(dir / "quorban/setup"), std::optional<std::string>("das Installationsprogramm"));
        EXPECT_EQ(listFolder(dir / "quorban"), std::vector<std::string>{"setup"});
    }
}

} // namespace
