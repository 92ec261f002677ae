#pragma once
// The 8-bit code page of the program's text files (settings file, call logs,
// saved lists). Inside the program every text is UTF-8; convert only at the file.
#include <cstddef>
#include <string>
#include <string_view>

namespace qb {

// UTF-8 to Windows-1252 bytes. A character the code page lacks, and every byte
// of broken UTF-8, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);

// Windows-1252 bytes to UTF-8. The five unassigned bytes 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D read as U+0081, U+008D, U+008F, U+0090 and U+009D, so that a
// file carried over keeps them when it is written back.
std::string cp1252ToUtf8(std::string_view bytes);

// True when text is UTF-8 as a whole and holds at least one character beyond
// ASCII: a file in the code page with umlauts is never valid UTF-8 (a letter
// such as 0xFC is no lead byte, or no continuation byte follows it). Code-page
// text that happens to form UTF-8 sequences ("Ã¼") is taken as UTF-8 too.
bool isUtf8BeyondAscii(std::string_view text);

// Limits of texts stored in those files count characters, not bytes.
std::size_t utf8Length(std::string_view utf8);
std::string utf8Left(std::string_view utf8, std::size_t characters);

} // namespace qb
