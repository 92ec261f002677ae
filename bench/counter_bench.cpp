// The main window's creation and first show (every setting read item by item
// from a full settings file), its save (every setting written back, in one
// write of the file), and one second of a counted call: the tick as Timer1
// runs it.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include "counter/fhaupt.h"
#include "counter/state/logsettings.h"
#include "platform/core/clock.h"
#include "platform/core/profile.h"
#include "platform/ui/application.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/modal.h"
#include "platform/ui/tabset.h"
#include "platform/ui/timer.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug.h"

using namespace qb;

namespace {

class Surroundings {
public:
    Surroundings() : clock(EncodeDate(1997, 9, 10) + EncodeTime(10, 0, 0, 0), 2.0)
    {
        const QString ini = dir.path() + QStringLiteral("/QUORBAN.INI");
        QFile::copy(QStringLiteral(QUORBIS_TEST_DATA "/settings/QUORBAN_gross.INI"), ini);
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
        setProgramFolderForTests(dir.path().toStdString() + "/");
        GrundeinstellungenLaden();
        QDir::setCurrent(dir.path());
    }
    ~Surroundings()
    {
        setProgramFolderForTests("");
        resetIniutil();
    }

    QTemporaryDir dir;
    ScopedFakeClock clock;
    FakeTimerScheduler scheduler;
    DialogRecorder dialogs;
    // The settings file logs calls with the connection dialog: it answers at once.
    ModalRecorder modals;
};

void BM_CreateAndShow(benchmark::State &state)
{
    Surroundings s;
    for (auto _ : state) {
        resetFhaupt();
        resetLogSettings();
        resetFarben();
        auto *w = new TFMain;
        w->Show();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        delete w;
        s.dialogs.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAndShow)->Unit(benchmark::kMillisecond);

// The save as the program makes it, in one batch; with the argument 0 its
// writes go to the file one by one, for comparison.
void BM_EinstellungenSpeichern(benchmark::State &state)
{
    Surroundings s;
    auto *w = new TFMain;
    w->Show();
    setProfileBatchesEnabled(state.range(0) != 0);
    for (auto _ : state)
        EinstellungenSpeichern();
    setProfileBatchesEnabled(true);
    delete w;
}
BENCHMARK(BM_EinstellungenSpeichern)->ArgName("batch")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The argument chooses the family: 0 a national call, 5 T-Online (with its minutes).
void BM_ZaehlTakt(benchmark::State &state)
{
    Surroundings s;
    s.scheduler.followClock(&s.clock.clock);
    resetFhaupt();
    resetLogSettings();
    resetFarben();
    auto *w = new TFMain;
    w->Show();
    w->TabSet->setTabIndex(static_cast<int>(state.range(0)));
    w->CBOnlineZuschlag->setChecked(state.range(0) == 0);
    w->ButtonStart->click();
    int sekunden = 0;
    for (auto _ : state) {
        s.scheduler.advance(1000);
        // A new call every hour keeps the band within its 16-bit seconds.
        if (++sekunden == 3600) {
            state.PauseTiming();
            w->ButtonStart->click();
            w->ButtonStart->click();
            sekunden = 0;
            state.ResumeTiming();
        }
    }
    w->ButtonStart->click();
    delete w;
}
BENCHMARK(BM_ZaehlTakt)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "Europe/Berlin", 1);
    Application app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
