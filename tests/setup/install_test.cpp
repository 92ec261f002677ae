// The install rules: `cmake --install <build> --prefix <folder> --strip`
// makes the folder a program folder as setup makes it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "setuptest.h"

using namespace setuptest;

namespace {

// Gives the child's exit status, or -1 if a signal ended it. Element 0 of args serves as both
// program path and argv[0], and execv does no PATH search. A child that cannot start the program
// leaves through _exit with 127, so it neither goes on with the tests nor runs the parent's exit
// handlers.
int run(const std::vector<std::string> &args)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        // execv finds the end of the argument list by this null pointer.
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstallRulesTest, PutTheProgramsGlyphsReadMeAndIconsWhereSetupPutsThem)
{
    TempDir root;
    const std::string prefix = root / "quorban";
    ASSERT_EQ(run({QUORBIS_CMAKE, "--install", QUORBIS_BINARY_DIR, "--prefix", prefix, "--strip"}), 0);

    // listFolder sorts by byte value, so capitals come before small letters. Comparing the whole
    // list also catches a file too many.
    EXPECT_EQ(listFolder(prefix), (std::vector<std::string>{"QUORBAN", "QUORBAN.WRI", "VARNOKEL", "phonedwn.bmp",
                                                             "phoneup.bmp", "share"}));
    EXPECT_EQ(listFolder(prefix + "/share/icons/hicolor/48x48/apps"),
              (std::vector<std::string>{"lumo-quorbis.png", "quorban.png", "varnokel.png"}));
    for (const char *program : {"QUORBAN", "VARNOKEL"}) {
        SCOPED_TRACE(program);
        struct stat st {};
        ASSERT_EQ(::stat((prefix + "/" + program).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0111, 0111u) << "executable";
        const auto bytes = readFile(prefix + "/" + program);
        ASSERT_TRUE(bytes);
        // An ELF file holds its section names as plain text, so a byte search is enough to find
        // one.
        EXPECT_EQ(bytes->find(".debug_info"), std::string::npos) << "installed without debug information";
    }
    EXPECT_EQ(readFile(prefix + "/phoneup.bmp"), readFile(std::string(QUORBIS_SOURCE_DIR) + "/resources/phoneup.bmp"));
}

} // namespace
