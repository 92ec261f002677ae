#pragma once
// Private-profile files (QUORBAN.INI): named sections of "key=value" lines,
// 8-bit Windows-1252 text. Texts passed in and out are UTF-8.
//
// Reading: sections and keys are matched without regard to case, blanks
// around keys and values are dropped, the first matching section and the
// first matching key in it win. Lines end in CR LF or LF. Nothing is cached:
// every call reads the file.
//
// Writing creates the file, the section and the key as needed and replaces
// only the key's own line; a new key goes after the last non-empty line of its
// section, a new section at the end of the file, after an empty line. Every
// line is written with CR LF. A write holds an exclusive lock on the file
// while it re-reads it and replaces it through a temporary file in the same
// folder, so two programs writing at once lose no key, and a crash leaves
// either the old file or the new one.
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
// the error, and the file is left as it was.
bool WritePrivateProfileString(const std::string &section, const std::string &key,
                               const std::string &value, const std::string &fileName,
                               std::string *reason = nullptr);

} // namespace qb
