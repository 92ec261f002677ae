// The expansion of distribution files: any file, compressed or not, cut or
// corrupt, either expands to its stated length or leaves no file behind (an
// older target stays as it was, no temporary file remains).
#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>

#include "fuzzsupport.h"
#include "setup/lzcopy.h"

using namespace qb;
using namespace qb::fuzz;
using namespace qb::setup;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool older = in.ConsumeBool();
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const std::string folder = scratchFolder() + "lz/";
    fs::remove_all(folder);
    fs::create_directory(folder);
    const std::string source = folder + "QUORBAN.EX_", target = folder + "QUORBAN";
    writeFile(source, bytes);
    if (older)
        writeFile(target, "older");

    const bool ok = LzCopyFile(source, target);
    std::size_t files = 0;
    for (const auto &e : fs::directory_iterator(folder)) {
        (void)e;
        ++files;
    }
    if (!ok) {
        check(files == (older ? 2u : 1u), "a failed expansion leaves no file");
        if (older)
            check(readFile(target) == "older", "a failed expansion keeps the older target");
        return 0;
    }
    check(files == 2, "an expansion leaves the target only");
    const std::string out = readFile(target);
    check(static_cast<std::int64_t>(out.size()) == ExpandedSize(source), "the target has its stated length");
    if (bytes.compare(0, 4, "SZDD") != 0)
        check(out == bytes, "a file that is not compressed is copied as it is");
    return 0;
}
