// Every window of QUORBAN shows its texts whole: each caption, label, check
// box, radio item, button and tab fits its control in the control's font, and
// nothing covers a window's menu bar, on every page of every notebook. A
// window added to the program gets a row in the list of windows below.
#include <QApplication>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include "calculators/calcnati.h"
#include "calculators/calcplus.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/spinedit.h"
#include "calllog/fkosten.h"
#include "calllog/fnummer.h"
#include "calllog/fprotkol_def.h"
#include "calllog/fproview.h"
#include "controls/crlabel.h"
#include "counter/gewinn.h"
#include "counter/info.h"
#include "counter/splash.h"
#include "platform/ui/panel.h"
#include "platform/ui/modal.h"
#include "platform/ui/tabset.h"
#include "counterfixture.h"
#include "support/captionfit.h"
#include "support/runlabelfit.h"

namespace qb::testing {
namespace {

class Captions;

struct WindowRow {
    const char *name;
    // Opens the window(s) of the row; the main window is open.
    std::function<void(Captions &, TFMain &)> open;
    // Brings a modal window of the row to the state to look at (its time
    // run on, a further window opened from it); called for every modal
    // window, before its pages are walked.
    std::function<void(Captions &, QDialog &)> prepare = {};
};

void PrintTo(const WindowRow &r, std::ostream *os) { *os << r.name; }

class Captions : public CounterWindowTest, public ::testing::WithParamInterface<WindowRow> {
public:
    FakeTimerScheduler &timers() { return scheduler; }
    DialogRecorder &boxes() { return dialogs; }
    const std::string &programFolder() const { return folder; }
};

TEST_P(Captions, FitTheirControls)
{
    // Modal windows are looked at while they show, modeless ones once open.
    std::map<std::string, std::vector<std::string>> clipped;
    ModalRecorder modal([&](QDialog &w) {
        if (GetParam().prepare)
            GetParam().prepare(*this, w);
        clipped[w.metaObject()->className()] = clippedTextsOnEveryPage(w, clippedTextsAndRunLabels);
        return int(mrCancel);
    });
    TFMain &w = open();
    GetParam().open(*this, w);
    QCoreApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            clipped[top->metaObject()->className()] = clippedTextsOnEveryPage(*top, clippedTextsAndRunLabels);
    for (const auto &[window, texts] : clipped)
        EXPECT_EQ(texts, std::vector<std::string>{}) << window;
    EXPECT_FALSE(clipped.empty());
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != &w && top->isVisible())
            top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window's tariff pages, each with its own radio groups and boxes.
TEST_F(Captions, OfEveryTariffPageFitTheirControls)
{
    TFMain &w = open();
    for (int tab = 0; tab < w.TabSet->count(); ++tab) {
        SCOPED_TRACE(w.TabSet->tabText(tab).toStdString());
        w.TabSet->setTabIndex(tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.TabSet->tabIndex(), tab);
        EXPECT_EQ(clippedTexts(w), std::vector<std::string>{});
    }
}

// The intro at the end of its sequence: every line that stays has run in
// and stands at its middle (the last one about 30 s after the showing; the
// window closes six seconds later).
void runIntroToItsLastLine(Captions &t, QDialog &d)
{
    auto *s = qobject_cast<TFSplash *>(&d);
    if (!s)
        return;
    for (int ms = 0; ms < 60000 && !(s->LText32->CurrentStep() > 0 && !s->LText32->Running()); ms += 10) {
        t.timers().advance(10);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(s->LText32->Running());
    EXPECT_TRUE(s->isVisible());
}

// The information window with its header run in and the slogan at rest.
void runInfoHeader(Captions &t, QDialog &d)
{
    if (!qobject_cast<TFInfo *>(&d))
        return;
    for (int ms = 0; ms < 20000; ms += 10) {
        t.timers().advance(10);
        QCoreApplication::processEvents();
    }
}

void chooseLogFolder(Captions &, QDialog &d)
{
    if (auto *p = qobject_cast<TFProtokoll *>(&d))
        p->ButtonVerzeichnisauswahl->click();
}

// The wizard's last page with its outcome: the monthly log made, or (its
// file there already and the overwrite refused) kept.
void makeLogFile(TFProtokoll &p, const QString &outcome)
{
    p.RBVollautomatisch->setChecked(true);
    p.Notebook1->setPageIndex(5);
    p.ButtonAnlegen->click();
    EXPECT_EQ(p.Panel1->caption(), outcome);
}

void logFileMade(Captions &, QDialog &d)
{
    if (auto *p = qobject_cast<TFProtokoll *>(&d))
        makeLogFile(*p, QStringLiteral("Protokolldatei erfolgreich angelegt."));
}

void logFileKept(Captions &t, QDialog &d)
{
    auto *p = qobject_cast<TFProtokoll *>(&d);
    if (!p)
        return;
    makeLogFile(*p, QStringLiteral("Protokolldatei erfolgreich angelegt."));
    t.boxes().answer(mrNo);
    makeLogFile(*p, QStringLiteral("Die Datei wurde nicht neu angelegt."));
}

// A log of the fixed name with sums in the thousands in every column.
void openLogViewer(Captions &t, TFMain &)
{
    std::filesystem::create_directory(t.programFolder() + "log");
    ProtokollPfad = t.programFolder() + "log";
    ProtokollModus = 3;
    DateiName = "MEINLOG";
    Trennzeichen = ';';
    std::ofstream(t.programFolder() + "log/MEINLOG.TXT", std::ios::binary)
        << "Ziel;Verbindungskosten [DM];Onlinezuschlag [DM];T-Onlinezuschlag [DM];Gesamtkosten [DM]\r\n"
           "A;9234,50;11,00;2222,00;11467,50\r\n";
    ProtokollViewZeigen();
}

template <void (TFMain::*Click)(QObject *)>
void click(Captions &, TFMain &w)
{
    (w.*Click)(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Captions,
    ::testing::Values(
        WindowRow{"main_window", [](Captions &, TFMain &) {}},
        WindowRow{"national_calculator", click<&TFMain::MNationalClick>},
        WindowRow{"personal_calculator", click<&TFMain::MPersnlicherTarifClick>},
        WindowRow{"mobile_calculator", click<&TFMain::MMobilfunkClick>},
        WindowRow{"service_0190_calculator", click<&TFMain::M0190xClick>},
        WindowRow{"service_0180_calculator", click<&TFMain::M0180xClick>},
        WindowRow{"service_0137_calculator", click<&TFMain::M0137Click>},
        WindowRow{"europe_calculator", click<&TFMain::MEuropaClick>},
        WindowRow{"world_calculator", click<&TFMain::MWeltClick>},
        WindowRow{"t_online_calculator", click<&TFMain::MTOnlineClick>},
        WindowRow{"city_comparison", click<&TFMain::SpeedCityTarifeClick>},
        WindowRow{"city_comparison_with_both_tariffs",
                  [](Captions &, TFMain &w) {
                      w.SpeedCityTarifeClick(nullptr);
                      FRechnerCity->CBCityWeekend->setChecked(true);
                      FRechnerCity->SpinEditMin->setValue(1234);
                      FRechnerCity->SpinEditSek->setValue(56);
                  }},
        WindowRow{"options", click<&TFMain::Optionen1Click>},
        WindowRow{"connection_information",
                  [](Captions &, TFMain &) { VerbindungsInfoZeigen(QStringLiteral("&Ok")); }},
        WindowRow{"cost_overview", [](Captions &, TFMain &) { KostenAnzeigeZeigen(); }},
        WindowRow{"call_forwarding", click<&TFMain::Anrufweiterschaltung1Click>},
        WindowRow{"isdn", click<&TFMain::MISDNClick>},
        WindowRow{"paging_networks", click<&TFMain::MFunkrufNetzeClick>},
        WindowRow{"three_way_conference", click<&TFMain::MDreierkonferenzClick>},
        WindowRow{"europe_zones", click<&TFMain::ButtonInfoEuroClick>},
        WindowRow{"world_zones", click<&TFMain::ButtonInfoWeltClick>},
        WindowRow{"cityplus_and_cityweekend", click<&TFMain::MCityPlusundCityWeekendClick>},
        WindowRow{"intro", [](Captions &, TFMain &) { SplashZeigen(); }, runIntroToItsLastLine},
        WindowRow{"information", [](Captions &, TFMain &) { InfoZeigen(); }, runInfoHeader},
        WindowRow{"prize_draw", [](Captions &, TFMain &w) { GewinnZeigen(&w); }},
        WindowRow{"log_definition", [](Captions &, TFMain &) { ProtokollverwaltungZeigen(); }},
        WindowRow{"log_folder_choice", [](Captions &, TFMain &) { ProtokollverwaltungZeigen(); },
                  chooseLogFolder},
        WindowRow{"log_definition_file_made", [](Captions &, TFMain &) { ProtokollverwaltungZeigen(); },
                  logFileMade},
        WindowRow{"log_definition_file_kept", [](Captions &, TFMain &) { ProtokollverwaltungZeigen(); },
                  logFileKept},
        WindowRow{"log_viewer", openLogViewer}),
    [](const ::testing::TestParamInfo<WindowRow> &i) { return std::string(i.param.name); });

} // namespace
} // namespace qb::testing
