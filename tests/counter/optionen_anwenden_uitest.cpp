// The pages of the options window put on the main window on their own: what
// a page changes shows at once, and the closing saves it.
#include "counterfixture.h"
#include "platform/ui/gauge.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"

namespace qb::testing {
namespace {

using OptionsPage = CounterWindowTest;

// These tests set the global settings directly and call one apply method, without opening the
// options window.
TEST_F(OptionsPage, TheLampsShowTheirSettingsAtOnce)
{
    TFMain &w = open();
    // The lamp has to be visible first, or finding it hidden later would prove nothing.
    ASSERT_TRUE(visibleFlag(w.PLED));
    LEDAnzeigen = false;
    // Its three bytes differ, so exchanged colour channels would be noticed.
    LEDFarbeAus = 0x123456;
    LEDBlinkzeit = 700;
    WarnLEDBlinkzeit = 90;
    w.LampenAnwenden();
    EXPECT_FALSE(visibleFlag(w.PLED));
    EXPECT_EQ(w.PLED->color(), 0x123456);
    EXPECT_EQ(w.TimerLED->Interval(), 700);
    EXPECT_EQ(w.TimerWarnLED->Interval(), 90);
}

TEST_F(OptionsPage, TheColoursOfTheDisplay)
{
    TFMain &w = open();
    BalkenHintergrund = 0x00FFFF;
    ZaehlerHintergrund = 0xC0C0C0;
    DatumHintergrund = 0x808080;
    SchriftInfo = TFont(QStringLiteral("Arial"), 12, TFontStyles{}, 0x0000FF);
    w.FarbenAnwenden();
    EXPECT_EQ(w.Gauge1->backColor(), 0x00FFFF);
    // Goes through all the panels the main window lists as counter displays, so none may keep its
    // old colour.
    for (TPanel *p : w.zaehlerAnzeigen())
        EXPECT_EQ(p->color(), 0xC0C0C0);
    EXPECT_EQ(w.PDatumZeit->color(), 0x808080);
    EXPECT_EQ(fontOf(w.PInfo), SchriftInfo);
}

TEST_F(OptionsPage, CityTariffsInUseAreShownAndSaved)
{
    TFMain &w = open();
    ASSERT_FALSE(visibleFlag(w.PPCityWeekend));
    CityWeekendNutzung = true;
    CityPlusNutzung = true;
    CityWeekendFarbe = 0x0000FF;
    w.CityTarifeAnwenden();
    EXPECT_TRUE(visibleFlag(w.PPCityWeekend));
    EXPECT_TRUE(visibleFlag(w.PPCityPlus));
    EXPECT_TRUE(w.PopUpCityPlus->isVisible());
    EXPECT_EQ(fontColorOf(w.PPCityWeekend), 0x0000FF);
    ASSERT_TRUE(closeWindow());
    // The two Ja are the tariffs switched on above, and 255 is the colour 0x0000FF in decimal.
    EXPECT_NE(iniText().find("CityTarife=Ja,Ja,Nein,Nein,255,"), std::string::npos);
}

TEST_F(OptionsPage, TheOnlineServicesOfferTheirSurcharges)
{
    TFMain &w = open();
    OnlineZuschlagNutzung = true;
    TOnlineNutzung = true;
    w.OnlineDienstAnwenden();
    EXPECT_TRUE(visibleFlag(w.PPOnline));
    EXPECT_TRUE(w.MOnlineZuschlag->isVisible());
    EXPECT_TRUE(w.MTOnline2->isVisible());
    // The same method must also take back what it has shown, so it is applied a second time with
    // the setting off.
    OnlineZuschlagNutzung = false;
    w.OnlineDienstAnwenden();
    EXPECT_FALSE(visibleFlag(w.PPOnline));
    EXPECT_FALSE(w.MOnlineZuschlag->isVisible());
}

} // namespace
} // namespace qb::testing
