// The tariff choice: every family and zone by the popup, by the tab and the
// radio group, and what the two ways show; the 0190 items by their fifth
// digit, the personal tariffs and the directory enquiry, the boxes of the
// T-Online and Europe pages, and a T-Online choice refused during a call.
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include "counterfixture.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/tabset.h"

namespace qb::testing {
namespace {

// Checks that a tariff can be chosen by the popup menu or by the tab and its radio group with the
// same result. A choice ends up in the globals Tarifart, Bereichsname and MeinTarifNr and in the
// displays of the main window; anzeige() gathers most of this into one value, so that two ways can
// be compared at once. The table of choices drives the comparison for each family and zone, and
// the single tests take the cases that break the pattern: tariffs without a tab, choices refused
// during a call, and boxes that depend on each other. Settings must be written before open(),
// which creates the window.
class Tarifwahl : public CounterWindowTest {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        // CityPlus and the online box offered; this version, so no upgrade note.
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n"
                 "[Optionen]\nCityTarife=Nein,Ja,Nein,Nein,128,6250335,400,21,Ja,3,Nein,\n");
    }

    // What the tariff displays show of the current choice. (The remaining
    // time is not among them: a radio click leaves it as it was while the
    // national group is on City, the popup always refreshes it.)
    struct Anzeige {
        // Kept apart because they can differ: a personal tariff sets Tarifart to 8 while tab and
        // page stay where they were.
        int tab, seite, tarifart;
        std::string bereich, info, laenge;
        // Compares all six fields; the compiler derives the != that ASSERT_NE needs from it.
        bool operator==(const Anzeige &) const = default;
        // GoogleTest finds this by its name and argument type and uses it in failure messages;
        // without it the struct would appear as raw bytes.
        friend void PrintTo(const Anzeige &a, std::ostream *os)
        {
            *os << "tab " << a.tab << ", page " << a.seite << ", Tarifart " << a.tarifart << ", \""
                << a.bereich << "\", \"" << a.info << "\", \"" << a.laenge << "\"";
        }
    };
    // Needs an open main window. The values stand in the order of the fields, which matters as the
    // first three are all int.
    Anzeige anzeige() const
    {
        const TFMain &w = *window;
        return {w.TabSet->tabIndex(),
                w.Notebook1->pageIndex(),
                Tarifart,
                Bereichsname.toStdString(),
                w.PInfo->caption().toStdString(),
                w.LEinheitenlaenge->caption().toStdString()};
    }

    static void klick(TMenuItem *item) { item->trigger(); }
};

// --- every family and zone, by popup and by tab and radio group --------------

struct Wahl {
    const char *name;
    std::function<TMenuItem *(TFMain &)> item;
    // Serves three checks: the number of the tab, of the notebook page and the expected Tarifart
    // are the same for these families.
    int tab;
    std::function<TRadioGroup *(TFMain &)> gruppe; // nullptr for T-Online
    // The item in the radio group, counted from 0; not used where there is no group.
    int eintrag;
};

// The digit runs from 1 to 9 and the array from 0, so digit 6 is N0190[5]. A digit of 0 would wrap
// round to a huge index.
TMenuItem *n0190(TFMain &w, int ziffer) { return w.N0190[static_cast<std::size_t>(ziffer - 1)]; }

// Built before any window exists, hence the functions. In the 0190 rows the radio item is the
// digit less one.
const Wahl wahlen[] = {
    {"City", [](TFMain &w) { return w.MCity; }, 0, [](TFMain &w) { return w.RGZoneNational; }, 0},
    {"Region50", [](TFMain &w) { return w.MRegion50; }, 0, [](TFMain &w) { return w.RGZoneNational; }, 1},
    {"Region200", [](TFMain &w) { return w.MRegion200; }, 0, [](TFMain &w) { return w.RGZoneNational; }, 2},
    {"Fern", [](TFMain &w) { return w.MFern; }, 0, [](TFMain &w) { return w.RGZoneNational; }, 3},
    {"D1", [](TFMain &w) { return w.D1; }, 1, [](TFMain &w) { return w.RGZoneMobil; }, 0},
    {"D2", [](TFMain &w) { return w.D2; }, 1, [](TFMain &w) { return w.RGZoneMobil; }, 1},
    {"EPlus", [](TFMain &w) { return w.EPlus1; }, 1, [](TFMain &w) { return w.RGZoneMobil; }, 2},
    {"CNetz", [](TFMain &w) { return w.CNetz1; }, 1, [](TFMain &w) { return w.RGZoneMobil; }, 3},
    {"N0137", [](TFMain &w) { return w.N01371; }, 2, [](TFMain &w) { return w.RGZone0137; }, 0},
    {"N0138", [](TFMain &w) { return w.N01381; }, 2, [](TFMain &w) { return w.RGZone0137; }, 1},
    {"N01802", [](TFMain &w) { return w.N01802; }, 3, [](TFMain &w) { return w.RGZone0180; }, 0},
    {"N01803", [](TFMain &w) { return w.N018031; }, 3, [](TFMain &w) { return w.RGZone0180; }, 1},
    {"N01805", [](TFMain &w) { return w.N018051; }, 3, [](TFMain &w) { return w.RGZone0180; }, 2},
    {"N01901_item_0", [](TFMain &w) { return n0190(w, 1); }, 4, [](TFMain &w) { return w.RGZone0190; }, 0},
    {"N01902_item_1", [](TFMain &w) { return n0190(w, 2); }, 4, [](TFMain &w) { return w.RGZone0190; }, 1},
    {"N01903_item_2", [](TFMain &w) { return n0190(w, 3); }, 4, [](TFMain &w) { return w.RGZone0190; }, 2},
    {"N01904_item_3", [](TFMain &w) { return n0190(w, 4); }, 4, [](TFMain &w) { return w.RGZone0190; }, 3},
    {"N01905_item_4", [](TFMain &w) { return n0190(w, 5); }, 4, [](TFMain &w) { return w.RGZone0190; }, 4},
    {"N01906_item_5", [](TFMain &w) { return n0190(w, 6); }, 4, [](TFMain &w) { return w.RGZone0190; }, 5},
    {"N01907_item_6", [](TFMain &w) { return n0190(w, 7); }, 4, [](TFMain &w) { return w.RGZone0190; }, 6},
    {"N01908_item_7", [](TFMain &w) { return n0190(w, 8); }, 4, [](TFMain &w) { return w.RGZone0190; }, 7},
    {"N01909_item_8", [](TFMain &w) { return n0190(w, 9); }, 4, [](TFMain &w) { return w.RGZone0190; }, 8},
    {"TOnline", [](TFMain &w) { return w.MTOnline2; }, 5, nullptr, 0},
    {"Euro1", [](TFMain &w) { return w.Euro11; }, 6, [](TFMain &w) { return w.RGZoneEuro; }, 0},
    {"Euro2", [](TFMain &w) { return w.Euro21; }, 6, [](TFMain &w) { return w.RGZoneEuro; }, 1},
    {"EuroCity", [](TFMain &w) { return w.MEuroCity1; }, 6, [](TFMain &w) { return w.RGZoneEuro; }, 2},
    {"Welt1", [](TFMain &w) { return w.Welt11; }, 7, [](TFMain &w) { return w.RGZoneWelt; }, 0},
    {"Welt2", [](TFMain &w) { return w.Welt21; }, 7, [](TFMain &w) { return w.RGZoneWelt; }, 1},
    {"Welt3", [](TFMain &w) { return w.Welt31; }, 7, [](TFMain &w) { return w.RGZoneWelt; }, 2},
    {"Welt4", [](TFMain &w) { return w.Welt41; }, 7, [](TFMain &w) { return w.RGZoneWelt; }, 3},
};

class JedeWahl : public Tarifwahl, public ::testing::WithParamInterface<Wahl> {};

// The radio way is taken first and its displays serve as the expected value for the popup, so the
// test needs no table of texts.
TEST_P(JedeWahl, ThePopupChoosesWhatTheTabAndTheRadioGroupChoose)
{
    const Wahl &wahl = GetParam();
    TFMain &w = open();
    // Away from the family: another tab, and the zone group on another item.
    const int anderer = wahl.tab == 7 ? 1 : 7;
    // Calling an empty std::function throws, so T-Online is sorted out first and has a null group
    // from here on.
    TRadioGroup *gruppe = wahl.gruppe ? wahl.gruppe(w) : nullptr;
    auto wegGehen = [&] {
        // Any item but the wanted one: City, item 0, starts from item 1, and Fern, item 3, from
        // item 0. Without this the click could fall on an item already chosen.
        if (gruppe)
            gruppe->setItemIndex(wahl.eintrag == 0 ? 1 : 0);
        // The tab comes last, so that the other family is the one in force when the choice is
        // made.
        w.TabSet->setTabIndex(anderer);
    };

    // By the tab and the radio button, as the user clicks them.
    wegGehen();
    w.TabSet->setTabIndex(wahl.tab);
    if (gruppe)
        gruppe->button(wahl.eintrag)->click();
    const Anzeige perRadio = anzeige();
    EXPECT_EQ(perRadio.tab, wahl.tab);
    EXPECT_EQ(perRadio.tarifart, wahl.tab);

    // By the popup, from the other family.
    wegGehen();
    // Makes sure the start really differs; otherwise a popup item that does nothing would pass.
    ASSERT_NE(anzeige(), perRadio);
    const QString alt = QString::fromUtf8("(alt)");
    // A mark no calculation gives. If it is gone after the click, the remaining time was written
    // anew.
    w.PRestzeit->setCaption(alt);
    klick(wahl.item(w));

    EXPECT_EQ(anzeige(), perRadio);
    EXPECT_NE(w.PRestzeit->caption(), alt);
    EXPECT_EQ(w.Notebook1->pageIndex(), wahl.tab);
    if (gruppe) {
        EXPECT_EQ(gruppe->itemIndex(), wahl.eintrag);
    }
    // Neither way may bring up a message while no call is running.
    EXPECT_EQ(dialogs.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Popup, JedeWahl, ::testing::ValuesIn(wahlen),
                         [](const ::testing::TestParamInfo<Wahl> &info) { return std::string(info.param.name); });

TEST_F(Tarifwahl, TheNinetyItemsShareFourHandlersByTheirFifthDigit)
{
    TFMain &w = open();
    // Each handler also serves the digits of its partners: what counts is the sender.
    using H = void (TFMain::*)(QObject *);
    // Each row pairs a handler with the digit of the item handed to it as sender, in most cases
    // not the digit in the handler's name.
    const struct {
        H handler;
        int ziffer;
    } faelle[] = {{&TFMain::N01901Click, 5}, {&TFMain::N01904Click, 6}, {&TFMain::N01907Click, 9},
                  {&TFMain::N01901Click, 2}, {&TFMain::N01908Click, 8}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.ziffer);
        (w.*f.handler)(w.N0190[static_cast<std::size_t>(f.ziffer - 1)]);
        // N01901Click with the item of digit 5 must choose radio item 4; going by the handler's
        // name it would be 0.
        EXPECT_EQ(w.RGZone0190->itemIndex(), f.ziffer - 1);
        EXPECT_EQ(Tarifart, 4);
    }
    // The array is in the order of the digits, so index 5 carries the 6; the ampersand marks the
    // key for the item.
    EXPECT_EQ(w.N0190[5]->text().toStdString(), "0190&6");
    EXPECT_EQ(w.N0190[4]->text().toStdString(), "0190&5");
}

TEST_F(Tarifwahl, Region200ChoosesTheNationalZoneAndClearsCityPlus)
{
    TFMain &w = open();
    w.TabSet->setTabIndex(1);
    klick(w.MRegion200);
    EXPECT_EQ(w.TabSet->tabIndex(), 0);
    EXPECT_EQ(w.RGZoneNational->itemIndex(), 2);
    EXPECT_EQ(Tarifart, 0);

    // From the T-Online page, where CityPlus stays checked.
    w.CBCityPlus->setChecked(true);
    w.TabSet->setTabIndex(5);
    // The box must still be checked here, or the check after the click would prove nothing.
    ASSERT_TRUE(w.CBCityPlus->checked());
    klick(w.MRegion200);
    EXPECT_EQ(w.TabSet->tabIndex(), 0);
    EXPECT_EQ(w.RGZoneNational->itemIndex(), 2);
    EXPECT_FALSE(w.CBCityPlus->checked());
    // The box on the T-Online page goes along with the one on the national page.
    EXPECT_FALSE(w.CBCityPlusTOnline->checked());
}

// --- choices refused or without a tab -------------------------------------------

TEST_F(Tarifwahl, TOnlineFromThePopupDuringACallChangesNothing)
{
    struct Row {
        const char *name;
        std::function<void(TFMain &)> vorher; // the family of the running call
        int tarifart, tab;
    };
    // The last two have families of their own, 8 and 9, but no tab, so the tab stays on 0, where a
    // new window starts.
    const Row rows[] = {
        {"region_50", [](TFMain &w) { w.MRegion50->trigger(); }, 0, 0},
        {"mobile_d2", [](TFMain &w) { w.D2->trigger(); }, 1, 1},
        {"personal_tariff_2", [](TFMain &w) { w.UMeinTarif2->trigger(); }, 8, 0},
        {"directory_enquiry", [](TFMain &w) { w.MKomfortauskunft1->trigger(); }, 9, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a main window of its own, destroyed at the end of the loop, so no choice
        // carries over.
        TFMain &w = open();
        row.vorher(w);
        w.ButtonStart->click();
        ASSERT_TRUE(w.zaehltGerade());
        // Taken after the row's own choice, as that may have moved the national group.
        const int zone = w.RGZoneNational->itemIndex();
        dialogs.clear();

        klick(w.MTOnline2);

        // Stops the test if there is no message, as the next line reads the last one.
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString(),
                  "Sie können nicht zu T-Online wechseln,\rsolange der Zähler läuft!");
        EXPECT_EQ(w.TabSet->tabIndex(), row.tab);
        EXPECT_EQ(w.Notebook1->pageIndex(), row.tab);
        EXPECT_EQ(Tarifart, row.tarifart);
        EXPECT_EQ(w.RGZoneNational->itemIndex(), zone);
        // The same button starts and stops, so this ends the call before the window goes.
        w.ButtonStart->click();
        window.reset();
    }
}

TEST_F(Tarifwahl, ACallOfAPersonalTariffKeptOnTheTOnlineTabNeverBecomesTOnline)
{
    // The tab stays where it was when a personal tariff is chosen: here on
    // T-Online, so that no tab change would refuse the family.
    TFMain &w = open();
    w.TabSet->setTabIndex(5);
    klick(w.UMeinTarif1);
    // The case depends on this: with the tab already on T-Online, choosing T-Online is no change
    // of tab, and the refusal has to come from the choice itself.
    ASSERT_EQ(w.TabSet->tabIndex(), 5);
    w.ButtonStart->click();
    ASSERT_TRUE(w.zaehltGerade());
    const std::string nachricht = "Sie können nicht zu T-Online wechseln,\rsolange der Zähler läuft!";

    // The CityPlus item belongs here too, because on the T-Online tab it stays there and would
    // make the family T-Online.
    for (TMenuItem *item : {w.MTOnline2, w.PopUpCityPlus}) {
        SCOPED_TRACE(item->objectName().toStdString());
        dialogs.clear();
        klick(item);
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text.toStdString(), nachricht);
        EXPECT_EQ(Tarifart, 8);
        // The call also keeps its number among the personal tariffs, not just the family.
        EXPECT_EQ(MeinTarifNr, 1);
        EXPECT_FALSE(w.CBCityPlus->checked());
    }
    // The T-Online page's CityPlus box selects City in the national group,
    // whose rule leaves the family as it is too.
    w.RGZoneNational->setItemIndex(2);
    EXPECT_EQ(Tarifart, 8);

    w.ButtonStart->click();
    // Stopped, the same choice takes T-Online.
    dialogs.clear();
    // The item refused above, now without a message: only the running counter stood in the way.
    klick(w.MTOnline2);
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(Tarifart, 5);
}

TEST_F(Tarifwahl, APersonalTariffHasNoTabAndTheNextFamilyBringsTheTabBack)
{
    TFMain &w = open();
    // The panel has to be out first, so that its going away can be seen. The up arrow stands for
    // the open panel, the down arrow for the hidden one.
    w.TarifbereicheAusfahren();
    ASSERT_TRUE(visibleFlag(w.ButtonArrowUp));
    w.CBCityPlus->setChecked(true);

    klick(w.UMeinTarif2);

    EXPECT_EQ(Tarifart, 8);
    EXPECT_EQ(MeinTarifNr, 2);
    // The tab still shows the national page although the family is 8, so the tab alone does not
    // tell which tariff is in force.
    EXPECT_EQ(w.TabSet->tabIndex(), 0);
    EXPECT_FALSE(w.CBCityPlus->checked());
    EXPECT_FALSE(w.MOnlineZuschlag->isEnabled());
    EXPECT_FALSE(visibleFlag(w.ButtonArrowUp)); // the tariff panel went out of sight
    EXPECT_TRUE(visibleFlag(w.ButtonArrowDown));
    EXPECT_FALSE(w.MTarifbereichzeigen->checked());

    klick(w.Euro21);

    EXPECT_EQ(w.TabSet->tabIndex(), 6);
    EXPECT_EQ(Tarifart, 6);
    EXPECT_EQ(w.RGZoneEuro->itemIndex(), 1);
    // The box can be used with EuroCity only: disabled after item 1, enabled after the EuroCity
    // item below.
    EXPECT_FALSE(w.KBis20Uhr->isEnabled());
    EXPECT_FALSE(visibleFlag(w.ButtonArrowUp)); // stays hidden until the user shows it

    klick(w.MEuroCity1);
    EXPECT_TRUE(w.KBis20Uhr->isEnabled());
}

TEST_F(Tarifwahl, TheDirectoryEnquiryHidesThePanelToo)
{
    TFMain &w = open();
    w.TarifbereicheAusfahren();
    // A tab other than the first, to show that the enquiry leaves the tab alone and does not set
    // it to 0.
    w.TabSet->setTabIndex(3);

    klick(w.MKomfortauskunft1);

    EXPECT_EQ(Tarifart, 9);
    EXPECT_EQ(w.TabSet->tabIndex(), 3);
    EXPECT_FALSE(w.MOnlineZuschlag->isEnabled());
    EXPECT_FALSE(visibleFlag(w.ButtonArrowUp));
}

TEST_F(Tarifwahl, ThePersonalTariffCaptionsAreSetEachTimeThePopupOpens)
{
    TFMain &w = open();
    // Set after the window was created, so a caption built only at the start would miss it. The
    // index is the number of the tariff, from 1.
    PersTarifName[3] = QString::fromUtf8("Büro & Co");
    PersTarifTakt[3] = 22.5L;
    PersTarifTakt[1] = 60;

    // popup() returns at once, unlike exec(), so the test can hide the menu again and read the
    // captions set on opening.
    w.PopupMenuTarifWahl->popup(QPoint(10, 10));
    w.PopupMenuTarifWahl->hide();

    EXPECT_EQ(w.UMeinTarif1->text().toStdString(), "Mein Tarif 1 -> 60,00 Sek.");
    // Without a name the caption falls back to the number, and without a unit length it shows
    // 0,00; 22.5 becomes 22,50 with a comma and two places.
    EXPECT_EQ(w.UMeinTarif2->text().toStdString(), "Mein Tarif 2 -> 0,00 Sek.");
    EXPECT_EQ(w.UMeinTarif3->text().toStdString(), "Büro & Co -> 22,50 Sek.");
    EXPECT_EQ(w.UMeinTarif4->text().toStdString(), "Mein Tarif 4 -> 0,00 Sek.");

    // A second opening with another name, to show that the caption is built anew and not only
    // once.
    PersTarifName[3] = QString::fromUtf8("Büro");
    w.PopupMenuTarifWahl->popup(QPoint(10, 10));
    w.PopupMenuTarifWahl->hide();
    EXPECT_EQ(w.UMeinTarif3->text().toStdString(), "Büro -> 22,50 Sek.");
}

// --- the radio groups' remaining-time rule -----------------------------------------

TEST_F(Tarifwahl, ANationalZoneRefreshesTheRemainingTimeButCityOnlyFromThePopup)
{
    TFMain &w = open();
    // Starts on Region200, so that both radio clicks below change the item.
    w.RGZoneNational->button(2)->click();
    const QString marke = QString::fromUtf8("(alt)");

    w.PRestzeit->setCaption(marke);
    w.RGZoneNational->button(1)->click();
    EXPECT_NE(w.PRestzeit->caption(), marke);

    w.PRestzeit->setCaption(marke);
    // City by the radio button is the exception: the mark stays.
    w.RGZoneNational->button(0)->click();
    EXPECT_EQ(w.PRestzeit->caption(), marke);

    w.PRestzeit->setCaption(marke);
    // City is already the chosen zone here, and the popup still refreshes the time, so it does not
    // depend on a change of item.
    klick(w.MCity);
    EXPECT_NE(w.PRestzeit->caption(), marke);
}

TEST_F(Tarifwahl, AZoneOutsideCityCoversAnActiveCityWeekend)
{
    // Saturday: CityWeekend switched on and active.
    clock.clock.set(EncodeDate(1997, 9, 13) + EncodeTime(10, 0, 0, 0), 2.0);
    // Replaces the settings from SetUp and so has to come before open(); the first two switches
    // are the other way round.
    writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n"
             "[Optionen]\nCityTarife=Ja,Nein,Nein,Nein,128,6250335,400,21,Nein,3,Nein,\n");
    TFMain &w = open();
    // The start of the case: CityWeekend on show and not covered. The checks below would mean
    // little without it.
    ASSERT_TRUE(visibleFlag(w.PPCityWeekend));
    ASSERT_FALSE(visibleFlag(w.PAbdeckungCityWeekend));
    // On the national page the lookup's City rules take the cover away again.
    w.RGZoneNational->button(3)->click();
    EXPECT_FALSE(visibleFlag(w.PAbdeckungCityWeekend));

    // Any group's click looks at the national group.
    w.TabSet->setTabIndex(1);
    // The national group still stands on item 3 from the click above, so this click on a mobile
    // zone brings the cover.
    w.RGZoneMobil->button(1)->click();
    EXPECT_TRUE(visibleFlag(w.PAbdeckungCityWeekend));
}

// --- the boxes of the T-Online page ------------------------------------------------

TEST_F(Tarifwahl, BtxPlusAndInternetExcludeEachOther)
{
    TFMain &w = open();
    w.TabSet->setTabIndex(5);
    w.KBtxPlus->setChecked(true);
    // Kept to compare with later: the caption has to change with Internet and return to exactly
    // this text with BTX plus.
    const std::string mitBtx = w.LZuschlag->caption().toStdString();
    w.KInternet->setChecked(true);
    EXPECT_FALSE(w.KBtxPlus->checked());
    EXPECT_NE(w.LZuschlag->caption().toStdString(), mitBtx);
    w.KInternet->setChecked(false);
    // Switching one box off does not bring the other back; both may be off, which leaves plain
    // T-Online.
    EXPECT_FALSE(w.KBtxPlus->checked());
    EXPECT_FALSE(w.KInternet->checked());
    w.KBtxPlus->setChecked(true);
    EXPECT_FALSE(w.KInternet->checked());
    EXPECT_EQ(w.LZuschlag->caption().toStdString(), mitBtx);
    w.KBtxPlus->setChecked(false);
    EXPECT_FALSE(w.KInternet->checked());
}

// --- CityPlus, the online item and the T-Online item of the popup ----------------

TEST_F(Tarifwahl, CityPlusFromThePopupKeepsTheTOnlineTabAndElseGoesToCity)
{
    TFMain &w = open();
    // Enabled by the CityTarife line in SetUp; the clicks below rely on it.
    ASSERT_TRUE(w.PopUpCityPlus->isEnabled());

    w.TabSet->setTabIndex(5);
    klick(w.PopUpCityPlus);
    EXPECT_EQ(w.TabSet->tabIndex(), 5);
    EXPECT_EQ(Tarifart, 5);
    EXPECT_TRUE(w.CBCityPlusTOnline->checked());
    EXPECT_TRUE(w.CBCityPlus->checked());

    // Undoes the first half and moves away from City in all three respects, box, zone and tab, so
    // that the second click has to set each of them.
    w.CBCityPlus->setChecked(false);
    w.RGZoneNational->setItemIndex(3);
    w.TabSet->setTabIndex(7);
    klick(w.PopUpCityPlus);
    EXPECT_EQ(w.TabSet->tabIndex(), 0);
    EXPECT_EQ(Tarifart, 0);
    EXPECT_EQ(w.RGZoneNational->itemIndex(), 0);
    EXPECT_TRUE(w.CBCityPlus->checked());
    EXPECT_EQ(w.PEinheiten->caption().toStdString(), "0 (400)");
}

TEST_F(Tarifwahl, TheOnlineItemSwitchesTheOnlineBox)
{
    TFMain &w = open();
    ASSERT_TRUE(visibleFlag(w.PPOnline));
    klick(w.MOnlineZuschlag);
    EXPECT_TRUE(w.CBOnlineZuschlag->checked());
    // The item carries the same check mark as the box, and a second click takes both away.
    EXPECT_TRUE(w.MOnlineZuschlag->checked());
    klick(w.MOnlineZuschlag);
    EXPECT_FALSE(w.CBOnlineZuschlag->checked());
    EXPECT_FALSE(w.MOnlineZuschlag->checked());
}

TEST_F(Tarifwahl, TheTOnlineItemFollowsTheTOnlineSettingFromTheStart)
{
    // The settings from SetUp have no line for the online surcharges, and without it the item is
    // hidden.
    EXPECT_FALSE(open().MTOnline2->isVisible());
    // The window has to go before the file is rewritten, so that the next open() creates one that
    // reads the new settings.
    window.reset();
    writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n"
             "[Optionen]\nOnline Zuschläge=6,2,7,5,60,10,Ja,Nein,\n");
    // Visible with no further step, so the setting takes effect as the window is created and not
    // only when an option changes.
    EXPECT_TRUE(open().MTOnline2->isVisible());
}

} // namespace
} // namespace qb::testing
