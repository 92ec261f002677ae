#pragma once
// Private-profile files (QUORBAN.INI): named sections of "key=value" lines,
// 8-bit Windows-1252 text. Texts passed in and out are UTF-8.
//
// Reading: sections and keys are matched without regard to case, blanks
// around keys and values are dropped, the first matching section and the
// first matching key in it win. Lines end in CR LF or LF. Nothing is cached:
// every call reads the file. A file that an editor saved as UTF-8 reads as
// such: a leading byte order mark is skipped, and a file that is valid UTF-8
// and holds characters beyond ASCII is decoded as UTF-8 (the next write
// stores it in the code page again). A path that is no regular file (a FIFO,
// a device, a folder) reads as a missing file.
//
// Writing creates the file, the section and the key as needed and replaces
// only the key's own line; a new key goes after the last non-empty line of its
// section, a new section at the end of the file, after an empty line. Every
// line is written with CR LF; a CR or LF inside a value is written as a blank,
// so a value can never start a line of its own. A write holds an exclusive
// lock on the file while it re-reads it and replaces it through a temporary
// file in the same folder ("<file>.tmp", made only under the lock; one left by
// a write that was killed midway is removed by the next), so two programs
// writing at once lose no key, and a crash leaves either the old file or the
// new one. The new file keeps the old one's owner and rights.
#include <string>

namespace qb {

// Copies the value of key in section, or defaultValue when the file, the
// section or the key is missing, into dest, cut to size - 1 characters (size
// counts the terminating zero of the old buffers). An existing empty value
// gives 0 characters, not the default. Returns the number of characters in dest.
int GetPrivateProfileString(const std::string &section, const std::string &key,
                            const std::string &defaultValue, std::string &dest, int size,
                            const std::string &fileName);

// Sets key in section to value, exactly as given. Returns false when the file
// cannot be written; reason (when given) then receives the system's text for
// the error, and the file is left as it was. Inside a ProfileBatch the write
// is only collected and the result is true; the batch's commit writes it.
bool WritePrivateProfileString(const std::string &section, const std::string &key,
                               const std::string &value, const std::string &fileName,
                               std::string *reason = nullptr);

// A batch of writes, for a save of many keys: while one stands, writes are
// collected in their order and reads of a file see the batch's writes to it.
// The outermost batch commits each file it wrote once: one lock, one re-read,
// every collected write applied in order to what the file then holds, one
// replacement with one fsync. What another program wrote meanwhile is kept,
// and the file comes out byte for byte as the same writes made one by one
// would leave it. Batches nest; an inner one only adds to the outermost.
// One thread's batch holds only that thread's writes.
class ProfileBatch {
public:
    ProfileBatch();
    // Commits, when still open, and drops the result.
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch &) = delete;
    ProfileBatch &operator=(const ProfileBatch &) = delete;

    // Closes this batch; the outermost writes what was collected. False when a
    // file could not be written: reason then receives the system's text for
    // the first failure, and that file is left as it was. An inner batch, or
    // one already closed, gives true.
    bool commit(std::string *reason = nullptr);

private:
    bool open_ = true;
};

// For tests that compare a batched save with the same writes made one by one:
// while off, a ProfileBatch collects nothing and every write goes to the file
// at once. On unless set.
void setProfileBatchesEnabled(bool on);

// How long a write waits for another program's lock on the file before it
// fails (5000 ms unless set; 0 tries once). Tests shorten it.
void setProfileLockTimeout(int milliseconds);
int profileLockTimeout();

// The reasons of the failures this layer finds itself (the others are the
// system's texts).
extern const char *const ProfileNotARegularFile;
extern const char *const ProfileLockTimedOut;

} // namespace qb
