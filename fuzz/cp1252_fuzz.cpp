// The Windows-1252 codec: every byte string reads as UTF-8 and writes back to
// the same bytes; any text converts without a fault; cutting by characters
// gives a prefix of the asked length.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzzsupport.h"
#include "platform/core/cp1252.h"

using namespace qb;
using namespace qb::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::string utf8 = cp1252ToUtf8(bytes);
    check(utf8ToCp1252(utf8) == bytes, "file bytes survive a read and a write");
    check(utf8Length(utf8) == bytes.size(), "one character per byte");

    const std::string any = utf8ToCp1252(bytes); // input as UTF-8, broken or not
    check(any.size() <= bytes.size(), "a character never grows in the code page");
    for (std::size_t n : {std::size_t(0), std::size_t(1), size / 2, size}) {
        const std::string left = utf8Left(utf8, n);
        check(utf8.compare(0, left.size(), left) == 0, "utf8Left gives a prefix");
        check(utf8Length(left) == std::min(n, utf8Length(utf8)), "utf8Left counts characters");
    }
    return 0;
}
