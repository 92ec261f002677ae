/*
 * Checks that an EInOutError made from errno or directly from a code carries the expected number
 * and text.
 */
#include "platform/core/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace qb;

TEST(InOutError, SystemErrorsReadAsTheOldRunTimeTexts)
{
    // Several errno values may share one code, as EACCES and EROFS both give 5. An errno without a
    // mapping, such as EIO, keeps its own number, which then appears in the general text.
    struct Row {
        const char *name;
        int err;
        int code;
        const char *text;
    } rows[] = {
        {"missing_file", ENOENT, 2, "File not found"},
        {"missing_folder", ENOTDIR, 3, "Invalid filename"},
        {"too_many_files", EMFILE, 4, "Too many open files"},
        {"locked_or_read_only", EACCES, 5, "File access denied"},
        {"read_only_disk", EROFS, 5, "File access denied"},
        {"disk_full", ENOSPC, 101, "Disk full"},
        {"other", EIO, EIO, "I/O error 5"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const EInOutError e = EInOutError::fromErrno(r.err);
        EXPECT_EQ(e.errorCode, r.code);
        EXPECT_EQ(std::string(e.what()), r.text);
    }
    EXPECT_EQ(std::string(EInOutError(100).what()), "Read beyond end of file");
    EXPECT_EQ(std::string(EInOutError(106).what()), "Invalid numeric input");
    EXPECT_EQ(std::string(EInOutError(999).what()), "I/O error 999");
}
