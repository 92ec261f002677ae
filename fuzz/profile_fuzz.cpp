// The settings reader and writer: any file text reads without a fault; a
// value written reads back as written, and every other key keeps its value.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>

#include "fuzzsupport.h"
#include "platform/core/cp1252.h"
#include "platform/core/profile.h"

using namespace qb;
using namespace qb::fuzz;

namespace {

// Text of the code page's printable characters, no line breaks, no blanks at
// its ends: what a value written and read back must keep.
std::string plainValue(std::string_view bytes)
{
    const auto printable = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; };
    return cp1252ToUtf8(withoutEndBlanks(keptChars(bytes, printable)));
}

std::string read(const std::string &section, const std::string &key, const std::string &file)
{
    std::string value;
    GetPrivateProfileString(section, key, "<none>", value, 4096, file);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string file = scratchFolder() + "QUORBAN.INI";
    const std::string section = plainName(in.ConsumeRandomLengthString(24));
    const std::string key = plainName(in.ConsumeRandomLengthString(24));
    const std::string other = plainName(in.ConsumeRandomLengthString(24));
    const std::string value = plainValue(in.ConsumeRandomLengthString(300));
    writeFile(file, in.ConsumeRemainingBytesAsString());

    std::string dest;
    const int n = GetPrivateProfileString(section, key, "", dest, 256, file);
    check(n >= 0 && n <= 255 && static_cast<std::size_t>(n) == utf8Length(dest),
          "a read gives at most 255 characters and counts them");

    const std::string otherBefore = read(section, other, file);
    const bool utf8Before = isUtf8BeyondAscii(readFile(file));
    if (!WritePrivateProfileString(section, key, value, file))
        return 0;
    // A file that is (or becomes) valid UTF-8 beyond ASCII is read as UTF-8 on
    // purpose, so code-page bytes that form UTF-8 sequences read back otherwise.
    if (utf8Before || isUtf8BeyondAscii(readFile(file)))
        return 0;
    check(read(section, key, file) == value, "the value written reads back");
    std::string lowerKey = key, lowerOther = other;
    for (char &c : lowerKey)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char &c : lowerOther)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lowerKey != lowerOther)
        check(read(section, other, file) == otherBefore, "another key keeps its value");
    return 0;
}
