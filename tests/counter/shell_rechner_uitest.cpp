// The calculators from the main window: each opened by its menu item and its
// tool button, one window at most, its section written when it closes and
// when the program ends while it is open, and read back at the next opening;
// the national calculator's City button and the City comparison's
// information button going through the main window.
#include <QTest>
#include <functional>
#include "calculators/calc0137.h"
#include "calculators/calc0180.h"
#include "calculators/calc0190.h"
#include "calculators/calceuro.h"
#include "calculators/calcmobl.h"
#include "calculators/calcnati.h"
#include "calculators/calcpers.h"
#include "calculators/calcplus.h"
#include "calculators/calcwelt.h"
#include "calculators/tonline.h"
#include "counterfixture.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/modal.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/spinedit.h"

namespace qb::testing {
namespace {

// Runs the calculators through tables of rows, so that one test body serves several windows. A row
// says how to reach a calculator from the main window and where its traces are found: the form
// variable, the flag in RechnerOffen and the section of the settings file. A test opens the
// calculator, changes its fields, then closes it or destroys the main window with it still open,
// and looks at what was saved. Form variables and flags are global, so a window left behind would
// reach into the next test. The City fixture does without the tables, as it goes from one window
// to another.
struct Opener {
    const char *name;
    // A function rather than a pointer, because the tables are built before any main window
    // exists; the test calls it with the window that open() returns.
    std::function<TMenuItem *(TFMain &)> item;
    std::function<TSpeedButton *(TFMain &)> button;
    // Read afresh at each call: the variable is null before opening, points to the window while it
    // stands and is null again once it is deleted.
    std::function<CalculatorFrame *()> window; // the form variable
    // The index of this calculator in RechnerOffen.
    std::size_t flag;
    const char *section;
    const char *caption;
};

// These rows feed the opening test and the zone test, so a calculator listed here needs an RGZone
// and a section with exactly the five common keys.
const Opener openers[] = {
    {"Persoenliche_Tarife", [](TFMain &w) { return w.MPersnlicherTarif; }, [](TFMain &w) { return w.SpeedMeinTarif; },
     [] { return FRechnerPers; }, 6, "Calculator, Persönliche Tarife", "Persönliche Tarife (Rechner)"},
    {"Mobilfunk", [](TFMain &w) { return w.MMobilfunk; }, [](TFMain &w) { return w.SpeedMobil; },
     [] { return FRechnerMobil; }, 7, "Calculator, Mobilfunk", "Mobilfunk (Rechner)"},
    {"Service0190", [](TFMain &w) { return w.M0190x; }, [](TFMain &w) { return w.Speed0190; },
     [] { return FRechner0190; }, 4, "Calculator, 0190", "0190 (Rechner)"},
    {"Service0180", [](TFMain &w) { return w.M0180x; }, [](TFMain &w) { return w.Speed0180; },
     [] { return FRechner0180; }, 3, "Calculator, 0180", "0180 (Rechner)"},
    {"Service0137", [](TFMain &w) { return w.M0137; }, [](TFMain &w) { return w.Speed0137; },
     [] { return FRechner0137; }, 5, "Calculator, 0137", "0137/0138 (Rechner)"},
};

// The calculators without the common zone group or with keys of their own.
const Opener weitereOpeners[] = {
    {"Europa", [](TFMain &w) { return w.MEuropa; }, [](TFMain &w) { return w.SpeedEuropa; },
     [] { return FRechnerEuro; }, 1, "Calculator, Euro", "Europa (Rechner)"},
    {"Welt", [](TFMain &w) { return w.MWelt; }, [](TFMain &w) { return w.SpeedWelt; },
     [] { return FRechnerWelt; }, 2, "Calculator, weltweit", "Welt (Rechner)"},
    {"TOnline", [](TFMain &w) { return w.MTOnline; }, [](TFMain &w) { return w.SpeedTOnline; },
     [] { return FRechnerTOnline; }, 8, "Calculator, T-Online", "T-Online (Rechner)"},
    {"CityVergleich", [](TFMain &w) { return w.MCityPlusundCityWeenkend; },
     [](TFMain &w) { return w.SpeedCityTarife; }, [] { return FRechnerCity; }, 9, "Calculator, CitySpezial",
     "CityPlus und CityWeekend (Rechner)"},
};

class Rechneroeffner : public CounterWindowTest, public ::testing::WithParamInterface<Opener> {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
    }
    void TearDown() override
    {
        // The base goes first: a test may end right after Close, with the deletion still pending,
        // so the form variable is looked at only after the base has cleaned up.
        CounterWindowTest::TearDown();
        EXPECT_EQ(GetParam().window(), nullptr);
    }
    // Counts calculators of every kind, not just the row's own, so a result of 1 also rules out
    // that a wrong one opened beside it. A closed window still waiting for its deletion would
    // count too.
    static int calculatorWindows()
    {
        int n = 0;
        for (QWidget *t : QApplication::topLevelWidgets())
            n += qobject_cast<CalculatorFrame *>(t) != nullptr;
        return n;
    }
    // The section's lines in the settings file, from its header to the next
    // section or an empty line.
    std::string sectionText(const std::string &section) const
    {
        const std::string all = iniText();
        // The closing bracket belongs to the search, so a section whose name merely begins the
        // same is not taken.
        const std::size_t from = all.find("[" + section + "]");
        if (from == std::string::npos)
            return {};
        std::string text;
        for (std::size_t at = from; at < all.size();) {
            // On a last line without a line break, end is npos and substr takes the rest of the
            // text.
            const std::size_t end = all.find('\n', at);
            const std::string line = all.substr(at, end - at);
            // The header itself starts with a bracket, so that test is skipped for the first line.
            // From "[A]", "x=1", "[B]" the section A gives "[A]" and "x=1".
            if (line.empty() || (at != from && line.front() == '['))
                break;
            text += line + "\n";
            if (end == std::string::npos)
                break;
            at = end + 1;
        }
        return text;
    }
};

TEST_P(Rechneroeffner, MenuItemAndToolButtonOpenOneWindow)
{
    const Opener &o = GetParam();
    TFMain &w = open();
    TMenuItem *item = o.item(w);
    TSpeedButton *button = o.button(w);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(button->isEnabled());

    item->trigger();
    CalculatorFrame *first = o.window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(RechnerOffen[o.flag]);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->Caption().toStdString(), o.caption);
    // A mark to recognise the window by: opening it again must neither replace it nor refill its
    // fields.
    first->SpinEditMin->setValue(7);

    button->click();
    item->trigger();
    EXPECT_EQ(o.window(), first);
    EXPECT_EQ(first->SpinEditMin->value(), 7);
    EXPECT_EQ(calculatorWindows(), 1);

    // The tool button alone opens it too, once closed.
    first->Close();
    // The window is deleted by a posted event, delivered here by hand because no event loop runs
    // between the steps. From here on first is dangling, so the form variable is read again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(RechnerOffen[o.flag]);
    EXPECT_EQ(o.window(), nullptr);
    button->click();
    ASSERT_NE(o.window(), nullptr);
    EXPECT_TRUE(RechnerOffen[o.flag]);
    EXPECT_EQ(calculatorWindows(), 1);
    o.window()->Close();
}

// The calculators with the zone group and the common keys only.
class RechnerMitZone : public Rechneroeffner {};

TEST_P(RechnerMitZone, ItsSectionIsWrittenOnClosingAndAtProgramEndAndReadBack)
{
    const Opener &o = GetParam();
    TFMain &w = open();
    o.item(w)->trigger();
    CalculatorFrame *c = o.window();
    ASSERT_NE(c, nullptr);
    // Zone, minutes and seconds get different values, so that keys written in the wrong place
    // would show in the section text.
    c->RGZone->setItemIndex(1);
    c->SpinEditMin->setValue(12);
    c->SpinEditSek->setValue(34);
    c->KHints->setChecked(false);
    c->move(40, 60);
    // Taken while the window still exists. The last key holds left, top, right and bottom, not the
    // size: a window 300 wide and 200 high at 40,60 would give 40,60,340,260.
    const int right = 40 + c->Width(), bottom = 60 + c->Height();

    c->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The common keys in their order, nothing else.
    EXPECT_EQ(sectionText(o.section), "[" + std::string(o.section) + "]\nTarifbereich=1\nMinuten=12\nSekunden=34\n"
                                      "Hinweise=Nein\nFenster=40,60," + std::to_string(right) + "," +
                                          std::to_string(bottom) + "\n");

    // The first opening went by the menu item, this one by the tool button, so the values must
    // come back whichever way is used.
    o.button(w)->click();
    c = o.window();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->RGZone->itemIndex(), 1);
    EXPECT_EQ(c->SpinEditMin->value(), 12);
    EXPECT_EQ(c->SpinEditSek->value(), 34);
    EXPECT_FALSE(c->KHints->checked());
    EXPECT_EQ(c->Left(), 40);
    EXPECT_EQ(c->Top(), 60);

    // Still open when the program ends: destroyed before the main window, so it saves.
    c->SpinEditMin->setValue(9);
    c->RGZone->setItemIndex(0);
    window.reset();
    EXPECT_FALSE(RechnerOffen[o.flag]);
    // The default of -1 is none of the values set here, so a missing key fails the check instead
    // of passing as a zero.
    EXPECT_EQ(IniReadInteger(o.section, "Minuten", -1), 9);
    EXPECT_EQ(IniReadInteger(o.section, "Tarifbereich", -1), 0);
}

// The others: their own keys are tested with each window; here the
// duration goes through closing and the program's end.
class WeitereRechner : public Rechneroeffner {};

// Two values tell the two ways of saving apart: 17 can only come from closing, 18 only from the
// end of the program.
TEST_P(WeitereRechner, ItsDurationIsWrittenOnClosingAndAtProgramEndAndReadBack)
{
    const Opener &o = GetParam();
    TFMain &w = open();
    o.item(w)->trigger();
    CalculatorFrame *c = o.window();
    ASSERT_NE(c, nullptr);
    c->SpinEditMin->setValue(17);
    c->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(RechnerOffen[o.flag]);
    EXPECT_EQ(IniReadInteger(o.section, "Minuten", -1), 17);

    o.button(w)->click();
    ASSERT_NE(o.window(), nullptr);
    EXPECT_EQ(o.window()->SpinEditMin->value(), 17);
    o.window()->SpinEditMin->setValue(18);
    window.reset();
    EXPECT_FALSE(RechnerOffen[o.flag]);
    EXPECT_EQ(IniReadInteger(o.section, "Minuten", -1), 18);
}

// GoogleTest takes only letters, digits and underscores in these names, and no name twice within
// one instantiation, which binds the name field of each row.
const auto rowName = [](const ::testing::TestParamInfo<Opener> &i) { return std::string(i.param.name); };
INSTANTIATE_TEST_SUITE_P(Rechner, Rechneroeffner, ::testing::ValuesIn(openers), rowName);
// The same suite a second time, so it needs another prefix than the first.
INSTANTIATE_TEST_SUITE_P(Weitere, Rechneroeffner, ::testing::ValuesIn(weitereOpeners), rowName);
// Tests defined for Rechneroeffner are not inherited by its subclasses; RechnerMitZone and
// WeitereRechner run just their own, each with the table that fits it.
INSTANTIATE_TEST_SUITE_P(Rechner, RechnerMitZone, ::testing::ValuesIn(openers), rowName);
INSTANTIATE_TEST_SUITE_P(Weitere, WeitereRechner, ::testing::ValuesIn(weitereOpeners), rowName);

class CityKnoepfe : public CounterWindowTest {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
    }
};

TEST_F(CityKnoepfe, TheNationalCalculatorsCityButtonOpensTheCityComparison)
{
    TFMain &w = open();
    w.MNational->trigger();
    TFRechnerNational *national = FRechnerNational;
    ASSERT_NE(national, nullptr);
    national->ButtonCityTarife->click();
    TFRechnerCity *city = FRechnerCity;
    ASSERT_NE(city, nullptr);
    // The same flag as in the CityVergleich row, though the window was opened from another
    // calculator here.
    EXPECT_TRUE(RechnerOffen[9]);
    EXPECT_TRUE(city->isVisible());

    // A second click only brings the window that stands to the front.
    city->SpinEditMin->setValue(5);
    national->ButtonCityTarife->click();
    EXPECT_EQ(FRechnerCity, city);
    EXPECT_EQ(city->SpinEditMin->value(), 5);

    // Enter in the national calculator is its City button.
    QTest::mouseClick(city->ButtonOk, Qt::LeftButton);
    // Without delivering the deletion the form variable would still hold the old window, and the
    // key below could not be seen to open a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(FRechnerCity, nullptr);
    QApplication::setActiveWindow(national);
    // The key goes to the minutes field, not to the button, so it has to find its way to the City
    // button as the default one.
    QTest::keyClick(national->SpinEditMin, Qt::Key_Return);
    ASSERT_NE(FRechnerCity, nullptr);
    // This is a new window, so the 5 comes from the section written when the first one closed.
    EXPECT_EQ(FRechnerCity->SpinEditMin->value(), 5);
    // Both calculators are open at this point, and both must go with the main window.
    window.reset();
    EXPECT_EQ(FRechnerCity, nullptr);
    EXPECT_EQ(FRechnerNational, nullptr);
}

TEST_F(CityKnoepfe, MoreInformationShowsTheCityWindowThroughTheMainWindow)
{
    TFMain &w = open();
    w.SpeedCityTarife->click();
    ASSERT_NE(FRechnerCity, nullptr);
    // Has to exist before the click, so that it meets the modal window the button opens.
    ModalRecorder modal;
    FRechnerCity->ButtonCityInfo->click();
    EXPECT_EQ(modal.classNames(), (std::vector<QString>{QStringLiteral("qb::TFInfoCity")}));
    EXPECT_NE(FRechnerCity, nullptr) << "the comparison stays open";
}

} // namespace
} // namespace qb::testing
