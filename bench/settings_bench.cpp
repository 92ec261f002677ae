// 200 item reads and 100 item writes (one by one, or in one batch) on a
// settings file of the size the main window leaves behind (all its sections,
// ten calculator sections, the keys of an older version; some 280 lines), so
// the price of reading the file anew for every item is known.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include "tariff/iniutil.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

class SettingsFile {
public:
    SettingsFile()
    {
        std::string tmpl = (fs::temp_directory_path() / "quorbis-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        dir_ = tmpl;
        const fs::path file = dir_ / "QUORBAN.INI";
        fs::copy_file(fs::path(QUORBIS_TEST_DATA) / "settings/QUORBAN_gross.INI", file);
        IniSetFileName(file.string());
    }
    ~SettingsFile()
    {
        resetIniutil();
        fs::remove_all(dir_);
    }

private:
    fs::path dir_;
};

// What the main window's creation reads, item by item, repeated to 200 reads.
void BM_200ItemReads(benchmark::State &state)
{
    SettingsFile settings;
    for (auto _ : state) {
        int reads = 0;
        long sum = 0;
        while (reads < 200) {
            for (int i = 0; i < 11 && reads < 200; ++i, ++reads)
                sum += IniReadItemBool("Optionen", "CityTarife", "Nein", "Ja", i, false);
            for (int i = 0; i < 10 && reads < 200; ++i, ++reads)
                sum += IniReadItemInteger("Tarifbereich", "Bereich", i, 0);
            for (int i = 0; i < 4 && reads < 200; ++i, ++reads)
                sum += IniReadItemLongint("Schriften", "Schriften1", i, 0);
            for (int i = 0; i < 15 && reads < 200; ++i, ++reads) {
                std::string item;
                sum += IniReadItemString("Protokoll", "Protokoll", i, "", item, 255);
            }
            for (int i = 0; i < 4 && reads < 200; ++i, ++reads)
                sum += static_cast<long>(IniReadItemFloat("Mein Tarif", "Mein Tarif", i, 0));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_200ItemReads)->Unit(benchmark::kMillisecond);

// What the main window's save writes, item by item, repeated to 100 writes;
// with the argument 1 in one batch, as the save makes them.
void BM_100ItemWrites(benchmark::State &state)
{
    SettingsFile settings;
    int16_t round = 0;
    for (auto _ : state) {
        std::optional<IniBatch> batch;
        if (state.range(0) != 0)
            batch.emplace();
        int writes = 0;
        ++round;
        while (writes < 100) {
            for (int i = 0; i < 10 && writes < 100; ++i, ++writes)
                IniWriteItemInteger("Tarifbereich", "Bereich", i, static_cast<int16_t>(round + i));
            for (int i = 0; i < 11 && writes < 100; ++i, ++writes)
                IniWriteItemBool("Optionen", "CityTarife", "Nein", "Ja", i, (round + i) % 2 == 0);
            for (int i = 0; i < 8 && writes < 100; ++i, ++writes)
                IniWriteItemInteger("Optionen", "Online Zuschläge", i, round);
            for (int i = 0; i < 15 && writes < 100; ++i, ++writes)
                IniWriteItemString("Protokoll", "Protokoll", i, std::to_string(round));
            for (int i = 0; i < 6 && writes < 100; ++i, ++writes)
                IniWriteItemFloat("Protokoll", "Kosten", i, 184.44L + round);
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_100ItemWrites)->ArgName("batch")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
