// The names of the call-log files: whatever the settings give as fixed name
// and extension, a name that is accepted names a file inside the log folder,
// and every scheme gives a name that is accepted.
#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>

#include "calllog/fprotkol.h"
#include "calllog/werkzeug_protokoll.h"
#include "counter/state/logsettings.h"
#include "fuzzsupport.h"
#include "platform/core/clock.h"

using namespace qb;
using namespace qb::fuzz;
namespace fs = std::filesystem;

namespace {

bool insideFolder(const std::string &path, const std::string &folder)
{
    const fs::path p = fs::path(path).lexically_normal();
    const std::string name = p.filename().string();
    return p.parent_path() == fs::path(folder).lexically_normal().parent_path() && !name.empty() &&
           name != "." && name != "..";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static FakeClock fixed(EncodeDate(1997, 9, 10) + 0.5);
    setClock(&fixed);
    FuzzedDataProvider in(data, size);
    const std::string folder = scratchFolder() + "log/"; // the final "/" as PfadMitBackslash gives it
    ProtokollPfad = in.ConsumeBool() ? folder : folder.substr(0, folder.size() - 1);
    DateiEndung = in.ConsumeRandomLengthString(12);
    const auto mode = in.ConsumeIntegralInRange<std::int16_t>(-1, 4);
    WechselTag = in.ConsumeIntegralInRange<std::int16_t>(1, 31);
    const std::string name = in.ConsumeRemainingBytesAsString();

    if (ProtokollNameGueltig(name))
        check(insideFolder(ProtokollDateiPfad(name), folder), "an accepted name stays in the log folder");
    const std::string schemeName = ProtokollNameErmitteln(mode, name);
    if (mode == 1 || mode == 2)
        check(DateinamenteilGueltig(schemeName), "a scheme's name is accepted");
    setClock(nullptr);
    return 0;
}
