// The calculator frame as every calculator meets it: the opener (one window,
// the flag once it stands), creation that computes once at its end, every
// way of destroying a window saving the calculator's own keys, and the frame
// without the zone group and with a result block of the calculator's own.
#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <gtest/gtest.h>

#include "calculators/calcframe.h"
#include "calculators/calcnati.h"
#include "calculators/calcopen.h"
#include "calculators/calcwidgets.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/label.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"
#include "calctest.h"

using namespace qb;
using namespace qb::test;

namespace {

// A calculator as small as the frame allows: no zone group, a result label
// of its own, one key of its own.
class TFRechnerProbe : public CalculatorFrame {
public:
    // The probe takes the T-Online kind, so in these tests
    // openCalculatorOf(CalculatorKind::TOnline) returns the probe. probeFlag has to name the flag
    // of the same kind.
    static constexpr CalculatorKind Kind = CalculatorKind::TOnline;

    // With zone and singleResult off, the frame leaves RGZone and GBKosten null, so the probe
    // brings its own result label. The name becomes part of the INI section, "Calculator, Probe".
    TFRechnerProbe()
        : CalculatorFrame({.kind = Kind, .name = "Probe", .caption = QStringLiteral("Probe"), .zone = false,
                           .singleResult = false})
    {
        KEigen = calc::checkBox(this, "KEigen", QStringLiteral("&Eigen"), 149, 10, 100, 16);
        KEigen->OnClick = [this](QObject *) { Berechne(); };
        LErgebnis = calc::fixedLabel(this, "LErgebnis", 149, 94, 145, 20);
    }

    void Berechne() override
    {
        // While beginComputation() refuses, the label stays as it is. This keeps changes made
        // during the restoring of keys from computing one by one.
        if (!beginComputation())
            return;
        const Longint s = durationSeconds(SpinEditMin->value(), SpinEditSek->value());
        LErgebnis->setCaption(QString::number(s) + (KEigen->checked() ? QStringLiteral(" s eigen") : QString()));
    }

    TCheckBox *KEigen = nullptr;
    TLabel *LErgebnis = nullptr;

protected:
    // Needs KEigen, so it can run only after the probe's constructor; a missing key leaves the box
    // unchecked.
    void readOwnKeys() override { KEigen->setChecked(IniReadBool(section(), "Eigen", "Nein", "Ja", false)); }
    // Reads KEigen, so it has to be called while the box still exists.
    void writeOwnKeys() override { IniWriteBool(section(), "Eigen", "Nein", "Ja", KEigen->checked()); }
};

// Holds the open probe and is null again as soon as the window is closed, even before the object
// is deleted.
TFRechnerProbe *FRechnerProbe = nullptr;

constexpr std::size_t probeFlag = 8;

class Frame : public CalculatorFixture {
protected:
    void TearDown() override
    {
        // The base class cleans up first. The pointer is global and outlives the test, so one left
        // set would reach into the next test.
        CalculatorFixture::TearDown();
        EXPECT_EQ(FRechnerProbe, nullptr);
    }
    static int windows() { return windowsOf<CalculatorFrame>(); }
};

TEST_F(Frame, WithoutZoneAndOwnResultsTheFrameBuildsNeither)
{
    TFRechnerProbe *w = openCalculator(FRechnerProbe);
    EXPECT_EQ(w->RGZone, nullptr);
    // A null member alone would not show that nothing was built, so the widget tree is searched
    // too, here for a radio group of whatever name.
    EXPECT_EQ(w->findChild<TRadioGroup *>(), nullptr);
    EXPECT_EQ(w->GBKosten, nullptr);
    EXPECT_EQ(w->GBInformationen, nullptr);
    EXPECT_EQ(w->findChild<QGroupBox *>(QStringLiteral("GBKosten")), nullptr);
    EXPECT_EQ(w->Caption().toStdString(), "Probe (Rechner)");
    EXPECT_EQ(w->ClientWidth(), 295);
    EXPECT_EQ(w->ClientHeight(), 257);
    w->Close();
}

TEST_F(Frame, CreationRestoresTheKeysAndComputesOnceAtItsEnd)
{
    writeIni("[Calculator, Probe]\r\nTarifbereich=3\r\nMinuten=2\r\nSekunden=5\r\nHinweise=Nein\r\nEigen=Ja\r\n");
    TFRechnerProbe *w = openCalculator(FRechnerProbe);
    EXPECT_EQ(w->computations(), 1);
    // The text proves that the single computation came after the restoring: 2 min 5 s are 125 s,
    // and "eigen" comes from Eigen=Ja.
    EXPECT_EQ(w->LErgebnis->caption().toStdString(), "125 s eigen");
    EXPECT_FALSE(w->KHints->checked());

    TFRechnerNational *n = openCalculator(FRechnerNational);
    EXPECT_EQ(n->computations(), 1) << "zone, minutes, seconds and day restored without computing";
    n->Close();
    w->Close();
}

TEST_F(Frame, TheOpenerMakesOneWindowAndSetsTheFlagOnceItStands)
{
    TFRechnerProbe *first = openCalculator(FRechnerProbe);
    EXPECT_TRUE(RechnerOffen[probeFlag]);
    EXPECT_EQ(FRechnerProbe, first);
    EXPECT_EQ(openCalculatorOf(CalculatorKind::TOnline), first);
    EXPECT_EQ(openCalculator(FRechnerProbe), first);
    EXPECT_EQ(windows(), 1);
    // All flags are compared, so an opener that sets a neighbour's flag fails as well.
    for (std::size_t i = 0; i < RechnerOffen.size(); ++i)
        EXPECT_EQ(RechnerOffen[i], i == probeFlag) << i;

    first->Close();
    EXPECT_FALSE(RechnerOffen[probeFlag]);
    EXPECT_EQ(FRechnerProbe, nullptr);
    EXPECT_EQ(openCalculatorOf(CalculatorKind::TOnline), nullptr);
    // Close() clears the flag and the pointers at once, but the window object goes only when the
    // pending deletes run.
    flushDeletes();
    EXPECT_EQ(windows(), 0);
}

// Every way a calculator goes writes its own keys: closed and released by
// the event loop, or destroyed at the program's end while still open.
TEST_F(Frame, EveryDestructionWritesTheCalculatorsOwnKeys)
{
    struct Row {
        const char *name;
        bool atProgramEnd;
    } rows[] = {{"closed", false}, {"open_at_program_end", true}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // An empty file for each pass, so keys written by the previous pass cannot satisfy the
        // searches below.
        writeIni("");
        TFRechnerProbe *probe = openCalculator(FRechnerProbe);
        probe->KEigen->setChecked(true);
        probe->SpinEditMin->setValue(4);
        TFRechnerNational *national = openCalculator(FRechnerNational);
        national->SpinEditMin->setValue(6);
        national->RGZone->setItemIndex(3);
        if (r.atProgramEnd) {
            destroyOpenCalculators();
        } else {
            probe->Close();
            national->Close();
            flushDeletes();
        }
        EXPECT_EQ(windows(), 0);
        EXPECT_EQ(FRechnerProbe, nullptr);
        EXPECT_EQ(FRechnerNational, nullptr);
        EXPECT_FALSE(RechnerOffen[probeFlag]);
        EXPECT_FALSE(RechnerOffen[0]);
        const std::string ini = iniText();
        // Searched as one string to fix the order too: the frame's common keys, then the probe's
        // own key, then the window position. Sekunden=0 and Hinweise=Ja are the untouched
        // defaults.
        EXPECT_NE(ini.find("[Calculator, Probe]\r\nMinuten=4\r\nSekunden=0\r\nHinweise=Ja\r\nEigen=Ja\r\nFenster="),
                  std::string::npos)
            << ini;
        EXPECT_NE(ini.find("[Calculator, Deutschland]\r\nTarifbereich=3\r\nMinuten=6\r\n"), std::string::npos)
            << ini;
        EXPECT_EQ(read("Calculator, Probe", "Tarifbereich"), "<missing>") << "no zone group, no key";
    }
}

TEST_F(Frame, AWindowClosedBeforeTheNextOneOpensLeavesItsFlagAlone)
{
    TFRechnerProbe *old = openCalculator(FRechnerProbe);
    old->Close(); // released, not yet deleted
    TFRechnerProbe *fresh = openCalculator(FRechnerProbe);
    // The old window still exists here, so the two addresses cannot coincide by reuse of memory.
    ASSERT_NE(fresh, old);
    // The late destruction of the old window must not clear the flag and pointer that now belong
    // to the new one.
    flushDeletes(); // the old one goes now
    EXPECT_TRUE(RechnerOffen[probeFlag]);
    EXPECT_EQ(FRechnerProbe, fresh);
    EXPECT_EQ(openCalculatorOf(CalculatorKind::TOnline), fresh);
    fresh->Close();
}

} // namespace
