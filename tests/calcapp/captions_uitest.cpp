// VARNOKEL's window shows its texts whole ("Im Vordergrund", "27.-30.12.").
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "calcapp/varnokel.h"
#include "calculators/calchost.h"
#include "platform/core/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "support/captionfit.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug.h"

namespace qb::testing {
namespace {

TEST(VarnokelCaptions, FitTheirControls)
{
    // The folder starts empty, so the window opens without stored settings.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 29 December lies within "27.-30.12.", one of the texts that must fit.
    ScopedFakeClock clock{EncodeDate(1997, 12, 29) + EncodeTime(10, 0, 0, 0)};
    DialogRecorder dialogs;
    setProgramFolderForTests(dir.path().toStdString() + "/");
    GrundeinstellungenLaden();
    VarnokelHost host;
    setCalculatorHost(&host);
    {
        VarnokelWindow w;
        host.setWindow(&w);
        w.Show();
        QCoreApplication::processEvents();
        // Compared with an empty list rather than by count, so that a failure prints the clipped
        // texts themselves.
        EXPECT_EQ(clippedTexts(w), std::vector<std::string>{});
        // The host lets go of the window before the block's end destroys it; the host itself is
        // unhooked next, as it is local too.
        host.setWindow(nullptr);
    }
    setCalculatorHost(nullptr);
    resetCalcnati();
    resetFarben();
    resetIniutil();
    application().reset();
    setProgramFolderForTests("");
}

} // namespace
} // namespace qb::testing
