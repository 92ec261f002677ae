// The main window's save is one write of the settings file, and that write
// leaves the file byte for byte as the same writes made one by one did.
#include <QFile>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/inotify.h>
#include <unistd.h>
#include "counterfixture.h"
#include "platform/core/profile.h"

namespace qb::testing {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts how often a file of a folder was replaced by a rename since creation.
class FileReplacements {
public:
    explicit FileReplacements(const std::string &folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~FileReplacements() { ::close(fd_); }

    int of(const std::string &name)
    {
        alignas(inotify_event) char buf[65536];
        ssize_t n;
        while ((n = ::read(fd_, buf, sizeof buf)) > 0) {
            for (char *p = buf; p < buf + n;) {
                const auto *ev = reinterpret_cast<const inotify_event *>(p);
                if (ev->len > 0 && name == ev->name)
                    ++count_;
                p += sizeof(inotify_event) + ev->len;
            }
        }
        return count_;
    }

private:
    int fd_;
    int count_ = 0;
};

struct SaveRow {
    const char *name;
    bool fullFile;  // a file with every section and the keys of an older version, or none
    bool viaClose;  // the batched save through the close box, else EinstellungenSpeichern
};

void PrintTo(const SaveRow &row, std::ostream *os) { *os << row.name; }

class SaveInOneWrite : public CounterWindowTest, public ::testing::WithParamInterface<SaveRow> {
protected:
    void TearDown() override
    {
        setProfileBatchesEnabled(true);
        CounterWindowTest::TearDown();
    }
};

TEST_P(SaveInOneWrite, FileComesOutAsWithWritesOneByOne)
{
    const SaveRow &row = GetParam();
    if (row.fullFile) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORBIS_TEST_DATA "/settings/QUORBAN_gross.INI"),
                                QString::fromStdString(iniPath())));
    }
    open();
    // What the start left in the file is where both saves begin.
    const std::string single = folder + "EINZELN.INI";
    if (fs::exists(iniPath()))
        fs::copy_file(iniPath(), single);

    setProfileBatchesEnabled(false);
    IniSetFileName(single);
    EinstellungenSpeichern();
    setProfileBatchesEnabled(true);
    IniSetFileName(iniPath());

    FileReplacements replacements(folder);
    if (row.viaClose)
        ASSERT_TRUE(closeWindow());
    else
        EinstellungenSpeichern();

    const std::string batched = bytesOf(iniPath());
    EXPECT_GT(batched.size(), 1000u); // every key of the window is there
    EXPECT_EQ(batched, bytesOf(single));
    EXPECT_EQ(replacements.of("QUORBAN.INI"), 1);
    EXPECT_EQ(dialogs.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , SaveInOneWrite,
    ::testing::Values(SaveRow{"EinstellungenSpeichern_into_a_full_file", true, false},
                      SaveRow{"EinstellungenSpeichern_into_no_file", false, false},
                      SaveRow{"close_box_into_a_full_file", true, true}),
    [](const ::testing::TestParamInfo<SaveRow> &info) { return std::string(info.param.name); });

} // namespace
} // namespace qb::testing
