#pragma once
// Expanding and copying the distribution files. A target is written under a
// temporary name in its own folder and renamed into place only when it is
// complete, so a failed copy never leaves a half file behind.
#include <cstdint>
#include <string>

namespace qb::setup {

// Expands an LZ (SZDD) compressed file; a source that is not compressed is
// copied as it is. The target takes the source's date and permissions.
// False when the source is missing, unreadable, cut short or corrupt, or the
// target cannot be written.
bool LzCopyFile(const std::string &source, const std::string &dest);

// Plain copy in blocks of 2048 bytes; the target takes the date and the
// permissions of the source. Copying a file onto itself (the same file, by
// device and inode, whatever the paths say) copies nothing and succeeds.
bool CopyFileRaw(const std::string &source, const std::string &dest);

// The size a distribution file has once expanded: the length in its SZDD
// header, or its own size when it is not compressed; -1 when it is missing.
std::int64_t ExpandedSize(const std::string &file);

// Whether the two paths name one file (by device and inode).
bool SameFile(const std::string &a, const std::string &b);

// An existing file (not a folder).
bool FileExists(const std::string &path);

// Modification time in seconds since 1970 and nanoseconds; false when missing.
bool FileTime(const std::string &path, std::int64_t &seconds, long &nanoseconds);

} // namespace qb::setup
