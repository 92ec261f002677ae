// The calculators the main window opens by menu item, key and tool button:
// each one window at most, its open flag while it stands, its section
// written when it closes and read when it opens again; the national
// calculator's City button and the City comparison's information button
// going through the main window.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "calculators/calceuro.h"
#include "calculators/calcnati.h"
#include "calculators/calcopen.h"
#include "calculators/calcplus.h"
#include "calculators/calcwelt.h"
#include "calculators/infocity.h"
#include "calculators/tonline.h"
#include "counterfixture.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/modal.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/spinedit.h"

namespace qb::testing {
namespace {

struct Opener {
    const char *name;
    TMenuItem *TFMain::*item;
    TSpeedButton *TFMain::*speed;
    QKeySequence key;
    int flag;
    const char *section;
    std::function<CalculatorFrame *()> formVariable;
};

void PrintTo(const Opener &o, std::ostream *os)
{
    *os << o.name;
}

const Opener openers[] = {
    {"europe", &TFMain::MEuropa, &TFMain::SpeedEuropa, QKeySequence(QStringLiteral("Ctrl+F7")), 1,
     "Calculator, Euro", [] { return FRechnerEuro; }},
    {"world", &TFMain::MWelt, &TFMain::SpeedWelt, QKeySequence(QStringLiteral("Ctrl+F8")), 2,
     "Calculator, weltweit", [] { return FRechnerWelt; }},
    {"t_online", &TFMain::MTOnline, &TFMain::SpeedTOnline, QKeySequence(QStringLiteral("Ctrl+F6")), 8,
     "Calculator, T-Online", [] { return FRechnerTOnline; }},
    {"city_comparison", &TFMain::MCityPlusundCityWeenkend, &TFMain::SpeedCityTarife,
     QKeySequence(QStringLiteral("Ctrl+F10")), 9, "Calculator, CitySpezial", [] { return FRechnerCity; }},
};

class CalculatorOpeners : public CounterWindowTest, public ::testing::WithParamInterface<Opener> {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
    }
    static int calculatorWindows()
    {
        int n = 0;
        for (QWidget *t : QApplication::topLevelWidgets())
            n += qobject_cast<CalculatorFrame *>(t) != nullptr && t->isVisible();
        return n;
    }
};

TEST_P(CalculatorOpeners, OpenOneWindowThatKeepsItsSection)
{
    const Opener &o = GetParam();
    TFMain &w = open();
    TMenuItem *item = w.*o.item;
    TSpeedButton *speed = w.*o.speed;
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(speed->isEnabled());
    EXPECT_EQ(item->shortcut(), o.key);

    item->trigger();
    CalculatorFrame *first = o.formVariable();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(RechnerOffen[static_cast<std::size_t>(o.flag)]);
    EXPECT_TRUE(first->isVisible());
    first->SpinEditMin->setValue(17);

    speed->click();
    EXPECT_EQ(o.formVariable(), first);
    EXPECT_EQ(first->SpinEditMin->value(), 17);
    EXPECT_EQ(calculatorWindows(), 1);

    // Closed, it clears its flag and writes its section.
    QTest::mouseClick(first->ButtonOk, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(RechnerOffen[static_cast<std::size_t>(o.flag)]);
    EXPECT_EQ(o.formVariable(), nullptr);
    EXPECT_EQ(IniReadInteger(o.section, "Minuten", -1), 17);

    speed->click();
    ASSERT_NE(o.formVariable(), nullptr);
    EXPECT_EQ(o.formVariable()->SpinEditMin->value(), 17);
    o.formVariable()->SpinEditMin->setValue(18);
    // Still open when the main window goes: destroyed first, so it saves.
    window.reset();
    EXPECT_EQ(o.formVariable(), nullptr);
    EXPECT_EQ(IniReadInteger(o.section, "Minuten", -1), 18);
}

INSTANTIATE_TEST_SUITE_P(Rows, CalculatorOpeners, ::testing::ValuesIn(openers),
                         [](const ::testing::TestParamInfo<Opener> &i) { return std::string(i.param.name); });

class CityButtons : public CalculatorOpeners {};

TEST_F(CityButtons, TheNationalCalculatorsCityButtonOpensTheCityComparison)
{
    TFMain &w = open();
    w.MNational->trigger();
    TFRechnerNational *national = FRechnerNational;
    ASSERT_NE(national, nullptr);
    national->ButtonCityTarife->click();
    TFRechnerCity *city = FRechnerCity;
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(RechnerOffen[9]);
    EXPECT_TRUE(city->isVisible());

    // A second click only brings the window that stands to the front.
    city->SpinEditMin->setValue(5);
    national->ButtonCityTarife->click();
    EXPECT_EQ(FRechnerCity, city);
    EXPECT_EQ(city->SpinEditMin->value(), 5);
    EXPECT_EQ(calculatorWindows(), 2);

    // Enter in the national calculator is its City button.
    QTest::mouseClick(city->ButtonOk, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(FRechnerCity, nullptr);
    QApplication::setActiveWindow(national);
    QTest::keyClick(national->SpinEditMin, Qt::Key_Return);
    ASSERT_NE(FRechnerCity, nullptr);
    EXPECT_EQ(FRechnerCity->SpinEditMin->value(), 5);
    window.reset();
    EXPECT_EQ(FRechnerCity, nullptr);
    EXPECT_EQ(FRechnerNational, nullptr);
}

TEST_F(CityButtons, MoreInformationShowsTheCityWindowThroughTheMainWindow)
{
    TFMain &w = open();
    w.SpeedCityTarife->click();
    ASSERT_NE(FRechnerCity, nullptr);
    ModalRecorder modal;
    FRechnerCity->ButtonCityInfo->click();
    EXPECT_EQ(modal.classNames(), (std::vector<QString>{QStringLiteral("qb::TFInfoCity")}));
    EXPECT_NE(FRechnerCity, nullptr) << "the comparison stays open";
}

} // namespace
} // namespace qb::testing
