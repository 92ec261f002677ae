// Every window of QUORBAN shows its texts whole: each caption, label, check
// box, radio item, button and tab fits its control in the control's font, and
// nothing covers a window's menu bar. A window added to the program gets a
// row in the list of windows below.
#include <QApplication>
#include <functional>
#include <map>
#include "calculators/calcnati.h"
#include "calculators/calcplus.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/spinedit.h"
#include "calllog/fkosten.h"
#include "calllog/fnummer.h"
#include "platform/ui/modal.h"
#include "platform/ui/tabset.h"
#include "counterfixture.h"
#include "support/captionfit.h"

namespace qb::testing {
namespace {

struct WindowRow {
    const char *name;
    // Opens the window(s) of the row; the main window is open.
    std::function<void(TFMain &)> open;
};

void PrintTo(const WindowRow &r, std::ostream *os) { *os << r.name; }

class Captions : public CounterWindowTest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(Captions, FitTheirControls)
{
    // Modal windows are looked at while they show, modeless ones once open.
    std::map<std::string, std::vector<std::string>> clipped;
    ModalRecorder modal([&](QDialog &w) {
        clipped[w.metaObject()->className()] = clippedTexts(w);
        return int(mrCancel);
    });
    TFMain &w = open();
    GetParam().open(w);
    QCoreApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            clipped[top->metaObject()->className()] = clippedTexts(*top);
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

INSTANTIATE_TEST_SUITE_P(
    Windows, Captions,
    ::testing::Values(WindowRow{"main_window", [](TFMain &) {}},
                      WindowRow{"national_calculator", [](TFMain &w) { w.MNationalClick(nullptr); }},
                      WindowRow{"personal_calculator", [](TFMain &w) { w.MPersnlicherTarifClick(nullptr); }},
                      WindowRow{"mobile_calculator", [](TFMain &w) { w.MMobilfunkClick(nullptr); }},
                      WindowRow{"service_0190_calculator", [](TFMain &w) { w.M0190xClick(nullptr); }},
                      WindowRow{"service_0180_calculator", [](TFMain &w) { w.M0180xClick(nullptr); }},
                      WindowRow{"service_0137_calculator", [](TFMain &w) { w.M0137Click(nullptr); }},
                      WindowRow{"europe_calculator", [](TFMain &w) { w.MEuropaClick(nullptr); }},
                      WindowRow{"world_calculator", [](TFMain &w) { w.MWeltClick(nullptr); }},
                      WindowRow{"t_online_calculator", [](TFMain &w) { w.MTOnlineClick(nullptr); }},
                      WindowRow{"city_comparison", [](TFMain &w) { w.SpeedCityTarifeClick(nullptr); }},
                      WindowRow{"city_comparison_with_both_tariffs",
                                [](TFMain &w) {
                                    w.SpeedCityTarifeClick(nullptr);
                                    FRechnerCity->CBCityWeekend->setChecked(true);
                                    FRechnerCity->SpinEditMin->setValue(1234);
                                    FRechnerCity->SpinEditSek->setValue(56);
                                }},
                      WindowRow{"connection_information", [](TFMain &) { VerbindungsInfoZeigen(QStringLiteral("&Ok")); }},
                      WindowRow{"cost_overview", [](TFMain &) { KostenAnzeigeZeigen(); }},
                      WindowRow{"options", [](TFMain &w) { w.Optionen1Click(nullptr); }}),
    [](const ::testing::TestParamInfo<WindowRow> &i) { return std::string(i.param.name); });

} // namespace
} // namespace qb::testing
