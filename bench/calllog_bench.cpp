// The log viewer loading a call log of 100,000 records: reading and
// splitting the lines, summing the money columns and showing the table.
// Target: at most 300 ms.
#include <benchmark/benchmark.h>
#include <QTableView>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include "calllog/fprotkol.h"
#include "calllog/fproview.h"
#include "counter/state/logsettings.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

using namespace qb;

namespace {

// Cost switches are set before the header line is made. The caller must keep dir alive, since its
// destruction deletes the folder and the file.
std::string grossesProtokoll(const QTemporaryDir &dir, int saetze)
{
    resetLogSettings();
    MitOnlinekosten = true;
    MitTOnlinekosten = true;
    const std::string pfad = dir.path().toStdString() + "/GROSS.TXT";
    std::ofstream out(pfad, std::ios::binary);
    out << ProtokollKopfZeile() << "\r\n";
    // The names repeat after 97 records: record 97 is called "Müller 0" again, like record 0.
    for (int i = 0; i < saetze; ++i)
        out << ProtokollEintragZeile({"M\xC3\xBCller " + std::to_string(i % 97), "Vertrieb", "City",
                                      "10.09.1997", "10:00:00", "00:01:40", "80", "2", "0,24",
                                      "0,10", "0,00", "0,34"})
            << "\r\n";
    return pfad;
}

// The file is written once, outside the timed loop; each round loads it again into the same view,
// and repaint() paints at once instead of queueing.
void BM_ProtokollLaden(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string pfad = grossesProtokoll(dir, static_cast<int>(state.range(0)));
    DialogRecorder dialogs;
    TFProtokollView view;
    view.resize(554, 300);
    for (auto _ : state) {
        view.ProtokollLaden(pfad);
        view.StringGrid->repaint();
        benchmark::DoNotOptimize(ProtokollSummenDM);
    }
}
BENCHMARK(BM_ProtokollLaden)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before Application, as Qt picks its platform there; the 0 keeps a value already
    // set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application app(argc, argv);
    // Must follow Application, whose construction takes over the desktop locale.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
