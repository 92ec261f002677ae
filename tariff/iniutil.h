#pragma once
// Typed access to the settings file, the only code that touches it. Every
// operation is one or two calls of the private-profile functions; nothing is
// cached, so QUORBAN and VARNOKEL see each other's writes at once.
//
// Value forms: integers in decimal; booleans as the caller's true and false
// words ("Ja"/"Nein"); floats in a 23-character form such as
// " 2.46000000000000E+0001"; lists as items each followed by ",".
// Until IniSetFileName has run, every read gives its default and every write
// fails without touching any file.
#include <cstdint>
#include <functional>
#include <string>
#include "platform/core/profile.h"

namespace qb {

extern std::string IniFileName; // full path of the settings file; empty until the start-up
extern char ItemSeparator;       // between the items of a list value

// Four 16-bit numbers in the order the caller keeps them (Left, Top, Right,
// Bottom for the calculators; Left, Top, Width, Height for the log viewer).
struct IniRect {
    int16_t Left = 0;
    int16_t Top = 0;
    int16_t Right = 0;
    int16_t Bottom = 0;
};

void IniSetFileName(const std::string &name);

// size counts the old buffer's terminating zero: at most size - 1 characters
// reach dest. Returns the number of characters in dest (0, dest untouched,
// before the file name is set).
int IniReadString(const std::string &section, const std::string &key,
                  const std::string &defaultValue, std::string &dest, int size);
int16_t IniReadInteger(const std::string &section, const std::string &key, int16_t defaultValue);
int32_t IniReadLongint(const std::string &section, const std::string &key, int32_t defaultValue);
bool IniReadBool(const std::string &section, const std::string &key, const std::string &falseWord,
                 const std::string &trueWord, bool defaultValue);
long double IniReadFloat(const std::string &section, const std::string &key,
                         long double defaultValue);

bool IniWriteString(const std::string &section, const std::string &key, const std::string &value);
bool IniWriteInteger(const std::string &section, const std::string &key, int16_t value);
bool IniWriteLongint(const std::string &section, const std::string &key, int32_t value);
bool IniWriteBool(const std::string &section, const std::string &key, const std::string &falseWord,
                  const std::string &trueWord, bool value);
bool IniWriteFloat(const std::string &section, const std::string &key, long double value);

// Items of a list value, index counted from 0. A missing item gives the
// default. An item holds at most 255 characters; longer ones are cut.
// IniReadItemString places at most maxLen characters in dest and returns
// their number.
int IniReadItemString(const std::string &section, const std::string &key, int index,
                      const std::string &defaultValue, std::string &dest, int maxLen);
int16_t IniReadItemInteger(const std::string &section, const std::string &key, int index,
                           int16_t defaultValue);
int32_t IniReadItemLongint(const std::string &section, const std::string &key, int index,
                           int32_t defaultValue);
bool IniReadItemBool(const std::string &section, const std::string &key,
                     const std::string &falseWord, const std::string &trueWord, int index,
                     bool defaultValue);
long double IniReadItemFloat(const std::string &section, const std::string &key, int index,
                             long double defaultValue);

// Read, change one item (empty items fill the gap up to index), write back.
// A negative index writes nothing and returns false.
bool IniWriteItemString(const std::string &section, const std::string &key, int index,
                        const std::string &value);
bool IniWriteItemInteger(const std::string &section, const std::string &key, int index,
                         int16_t value);
bool IniWriteItemLongint(const std::string &section, const std::string &key, int index,
                         int32_t value);
bool IniWriteItemBool(const std::string &section, const std::string &key,
                      const std::string &falseWord, const std::string &trueWord, int index,
                      bool value);
bool IniWriteItemFloat(const std::string &section, const std::string &key, int index,
                       long double value);

bool IniWriteRect(const std::string &section, const std::string &key, const IniRect &rect);
// False, rect untouched, when the key is missing or empty; else true, a
// missing number giving 0.
bool IniReadRect(const std::string &section, const std::string &key, IniRect &rect);

// The stored forms, for callers and tests that build or check file text.
std::string IniFloatText(long double value); // " 2.46000000000000E+0001"

// A write that the system refuses (read-only folder, full disk) is reported
// once per run: the first failure calls the handler with the file's path and
// the system's reason; later failures stay silent. The program's handler
// shows iniWriteFailureText in a warning box.
using IniWriteFailureHandler = std::function<void(const std::string &path, const std::string &reason)>;
void setIniWriteFailureHandler(IniWriteFailureHandler handler);
std::string iniWriteFailureText(const std::string &path, const std::string &reason);

// A batch of settings writes, for a save of many keys: one line at the top of
// a function,
//     IniBatch batch;
// makes every write in it (and in what it calls) land in one replacement of
// the file when the batch ends, instead of one each: one lock, one re-read,
// the writes applied in their order, one fsync. Reads in the batch see its
// writes. Batches nest; the outermost writes. Writes in a batch return true;
// a commit that fails is reported as any failed write is, once per run. The
// file comes out as the same writes made one by one would leave it, and what
// another program wrote meanwhile is kept.
class IniBatch {
public:
    IniBatch() = default;
    ~IniBatch();
    IniBatch(const IniBatch &) = delete;
    IniBatch &operator=(const IniBatch &) = delete;

private:
    ProfileBatch batch_;
};

// Start values for tests: no file name, no handler, no failure reported yet.
void resetIniutil();

} // namespace qb
