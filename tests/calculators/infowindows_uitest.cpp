// The information windows on their own: their sizes and places over the
// window that opens them, a few of their texts, closing by OK and by Esc
// (the window then frees itself), the zone windows' placing by integer
// halves and paging, the CityPlus window's pages, and page cycling by
// Ctrl+Tab on the key release.
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calculators/dreier.h"
#include "calculators/euro.h"
#include "calculators/funknetz.h"
#include "calculators/infocity.h"
#include "calculators/isdn.h"
#include "calculators/weitleit.h"
#include "calculators/welt.h"
#include "platform/ui/label.h"
#include "platform/ui/modal.h"
#include "platform/ui/notebook.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/stayontop.h"
#include "platform/ui/tabset.h"
#include "tariff/werkzeug_fenster.h"

namespace qb::test {
namespace {

// Every text the window shows: caption, labels, box captions, tabs, radio items.
std::vector<std::string> texte(const QWidget &w)
{
    // The search goes through children at any depth, so texts on pages that are not in front are
    // found too. Push button captions are not collected.
    std::vector<std::string> t{w.windowTitle().toStdString()};
    for (const TLabel *l : w.findChildren<TLabel *>())
        t.push_back(l->caption().toStdString());
    for (const QGroupBox *g : w.findChildren<QGroupBox *>())
        t.push_back(g->title().toStdString());
    for (const TTabSet *s : w.findChildren<TTabSet *>())
        for (const QString &tab : s->tabs())
            t.push_back(tab.toStdString());
    for (const QRadioButton *r : w.findChildren<QRadioButton *>())
        t.push_back(r->text().toStdString());
    return t;
}

::testing::AssertionResult zeigt(const QWidget &w, const std::string &text)
{
    // The whole text must match, including the "&" of an accelerator and any "\r" inside a label:
    // "CityPlus" does not find "&CityPlus".
    for (const std::string &t : texte(w))
        if (t == text)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no text \"" << text << "\" on " << w.objectName().toStdString();
}

// A deferred delete normally waits for control to return to the event loop. These tests run none
// of their own, so the pending deletes of all objects are carried out here; without this a closed
// window would still exist when a test looks for it.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The window that opens the information: a form at a known place.
class InfoWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the frame at 2 pixels a side, so an outer size is the client size plus 4 in both
        // directions. The expected places below are worked out from this and from the opener's
        // frame at (100, 80).
        setAssumedFrameMargins(QMargins(2, 2, 2, 2));
        opener.setBorderStyle(bsSingle);
        opener.setClientSize(432, 240); // frame 436 × 244
        opener.move(100, 80);
        opener.show();
    }
    void TearDown() override
    {
        // Windows waiting for their deferred delete go here, while the opener, which is their
        // parent, still exists. As a member it is destroyed only after TearDown.
        opener.hide();
        flushDeletes();
    }

    TForm3D opener;
};

// --- sizes, places and texts ---------------------------------------------------------------

struct Fenster {
    const char *name;
    // Makes the window as a child of the given widget; a test that does not let it close itself
    // has to delete the result.
    std::function<InfoWindow *(QWidget *)> neu;
    const char *caption;
    // Without the frame; the tests add 4 to get the outer size.
    QSize client;
    // Texts that must be present. Others on the window are not reported, so the list may be a
    // selection.
    std::vector<const char *> texte;
};

const Fenster zentrierte[] = {
    {"WeiterLeitung", [](QWidget *p) { return new TFWeiterLeitung(p); },
     "Informationen zur Anrufweiterschaltung", {366, 273},
     {"Verkürzte Zeittakte", "City", "Region 50", "Mondscheintarif", "93 Sek.", "120 Sek.",
      "Es fallen die normalen Verbindungskosten an.\rDie Sondertarife für die Grenzbereiche finden "
      "keine Anwendung!",
      "Zusätzliche Kosten", "einmalig 19 DM", "monatlich  5 DM"}},
    {"ISDN", [](QWidget *p) { return new TFISDN(p); }, "Informationen zu ISDN", {465, 291},
     {"ISDN Mehrgeräteanschluß", "Ein Anschluß, zwei Leitungen, drei Rufnummern!",
      "Grundgebühr für zwei analoge Telefonanschlüsse:", "49,20 DM monatlich",
      "Grundgebühr für ISDN Mehrgeräteanschluß (Standard):", "46,00 DM monatlich",
      "Grundgebühr für ISDN Mehrgeräteanschluß (Komfort):", "51,00 DM monatlich"}},
    {"Dreier", [](QWidget *p) { return new TFDreier(p); }, "Informationen zur Dreierkonferenz", {355, 199},
     {"Es fallen für den Initiator der Dreierkonferenz folgende Kosten zusätzlich an", "Freizeittarif",
      "0,12 DM / 45 Sek.", "0,12 DM / 120 Sek.", "Diese Kosten entsprechen dem Region 50 Tarif"}},
    {"Funknetze", [](QWidget *p) { return new TFFunknetze(p); }, "Informationen zu den Funkrufnetzen",
     {381, 258},
     {"Scall", "Quix", "Cityruf", "TeLMI", "01680+Scall.Nr. (Scall-Service-Nummer)",
      "01681+Scall-Nr. (Absenden eines \"Scalls\")", "01653. 01654, 016591 bis 016593",
      "016951, 016952 (handvermittelt)", "zu jeder Zeit:", "Werktags, 9-18 Uhr:", "übrige Zeit:",
      "0,12 DM je angefangene 24 Sek.", "0,12 DM je angefangene 5,2 Sek."}},
    {"InfoCity", [](QWidget *p) { return new TFInfoCity(p); }, "Informationen zu CityPlus und CityWeekend",
     {460, 265},
     {"Zu welchem Tarif möchten Sie Informationen?", "&CityPlus", "City&Weekend",
      "&Kombination beider Tarife", "&Zahlen zu CityPlus", "&Zahlen zu CityWeekend",
      "&Zahlen zur Kombination", "&Empfehlung"}},
};

// InfoWindows already brings the Test base, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class Zentriert : public InfoWindows, public ::testing::WithParamInterface<Fenster> {};

// Size and place are checked straight after construction, without showing the window, so the
// constructor must already have set both.
TEST_P(Zentriert, OpensAtItsSizeCentredOverItsOpenerWithItsTexts)
{
    const Fenster &f = GetParam();
    QPointer<InfoWindow> w = f.neu(&opener);
    EXPECT_EQ(w->Caption().toStdString(), f.caption);
    EXPECT_EQ(QSize(w->ClientWidth(), w->ClientHeight()), f.client);
    // Floating halves, cut: the centre of the window on the opener's centre.
    const int breite = f.client.width() + 4, hoehe = f.client.height() + 4;
    // For WeiterLeitung, 366 × 273 inside makes 370 × 277 outside: top 80 + 122 - 138.5 = 63.5,
    // cut to 63, and left 100 + 218 - 185 = 133.
    EXPECT_EQ(w->Top(), static_cast<int>(std::trunc(80 + 244 / 2.0 - hoehe / 2.0)));
    EXPECT_EQ(w->Left(), static_cast<int>(std::trunc(100 + 436 / 2.0 - breite / 2.0)));
    EXPECT_TRUE(isStayOnTop(w));
    EXPECT_EQ(w->parentWidget(), &opener); // so it stays above its opener
    for (const char *t : f.texte)
        EXPECT_TRUE(zeigt(*w, t));
    // Static text only: nothing greyed, nothing to type into.
    for (const TLabel *l : w->findChildren<TLabel *>())
        EXPECT_TRUE(l->isEnabled()) << l->caption().toStdString();
    // The window was never shown, so no closing frees it.
    delete w;
}

TEST_P(Zentriert, LeftOffTheScreenTheCentreIsNotClipped)
{
    // With negative coordinates the cut goes towards zero, not downwards: for WeiterLeitung the
    // top is -100 + 122 - 138.5 = -116.5 and becomes -116, where rounding down would give -117.
    opener.move(-300, -100);
    const Fenster &f = GetParam();
    QPointer<InfoWindow> w = f.neu(&opener);
    const int breite = f.client.width() + 4, hoehe = f.client.height() + 4;
    // The opener's place is read back from it instead of being repeated as numbers, so the
    // expectation follows where the opener really stands.
    EXPECT_EQ(w->Top(), static_cast<int>(std::trunc(opener.Top() + 244 / 2.0 - hoehe / 2.0)));
    EXPECT_EQ(w->Left(), static_cast<int>(std::trunc(opener.Left() + 436 / 2.0 - breite / 2.0)));
    // Makes sure the case is a real one: even the narrowest window of the table, 359 wide outside,
    // has its left edge at about -261.
    EXPECT_LT(w->Left(), 0);
    delete w;
}

// The name field becomes the end of the test's name, so it must be unique within the table and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fenster, Zentriert, ::testing::ValuesIn(zentrierte),
                         [](const ::testing::TestParamInfo<Fenster> &i) { return std::string(i.param.name); });

// --- closing ----------------------------------------------------------------------------------

struct Schliessen {
    const char *name;
    std::function<InfoWindow *(QWidget *)> neu;
    // Carried out on the window during its modal showing; it has to end that showing by itself.
    std::function<void(InfoWindow &)> schliessen;
};

// The OK button is reached as the window's cancel button, so the checks of its text and size also
// hold that the two are the same button.
QPushButton *okKnopf(InfoWindow &w)
{
    auto *b = qobject_cast<QPushButton *>(w.CancelButton());
    EXPECT_NE(b, nullptr);
    return b;
}

const std::function<void(InfoWindow &)> perOk = [](InfoWindow &w) { okKnopf(w)->click(); };
// The key goes to the window itself and not to a button, so the window has to turn it into a
// closing. The same holds for Enter below.
const std::function<void(InfoWindow &)> perEsc = [](InfoWindow &w) { QTest::keyClick(&w, Qt::Key_Escape); };
const std::function<void(InfoWindow &)> perEnter = [](InfoWindow &w) { QTest::keyClick(&w, Qt::Key_Return); };

const Schliessen schliessen[] = {
    {"WeiterLeitungByOk", [](QWidget *p) { return new TFWeiterLeitung(p); }, perOk},
    {"WeiterLeitungByEsc", [](QWidget *p) { return new TFWeiterLeitung(p); }, perEsc},
    {"ISDNByOk", [](QWidget *p) { return new TFISDN(p); }, perOk},
    {"ISDNByEsc", [](QWidget *p) { return new TFISDN(p); }, perEsc},
    {"DreierByEnter", [](QWidget *p) { return new TFDreier(p); }, perEnter},
    {"DreierByEsc", [](QWidget *p) { return new TFDreier(p); }, perEsc},
    {"FunknetzeByOk", [](QWidget *p) { return new TFFunknetze(p); }, perOk},
    {"FunknetzeByEsc", [](QWidget *p) { return new TFFunknetze(p); }, perEsc},
    {"EuroByOk", [](QWidget *p) { return new TFEuroInformation(p); }, perOk},
    {"EuroByEsc", [](QWidget *p) { return new TFEuroInformation(p); }, perEsc},
    {"WeltByOk", [](QWidget *p) { return new TFWeltInformation(p); }, perOk},
    {"WeltByEsc", [](QWidget *p) { return new TFWeltInformation(p); }, perEsc},
    {"InfoCityByOk", [](QWidget *p) { return new TFInfoCity(p); }, perOk},
    {"InfoCityByEsc", [](QWidget *p) { return new TFInfoCity(p); }, perEsc},
};

class Schliesst : public InfoWindows, public ::testing::WithParamInterface<Schliessen> {};

// Esc, Enter and a click on OK must all give mrOk, so a caller cannot tell from the result how the
// window was closed.
TEST_P(Schliesst, TheModalShowingEndsWithOkAndTheWindowIsFreed)
{
    const Schliessen &s = GetParam();
    QPointer<InfoWindow> w = s.neu(&opener);
    ModalRecorder modal([&](QDialog &d) {
        // The cast holds because the one dialog shown here is the InfoWindow that s.neu made.
        auto &f = static_cast<InfoWindow &>(d);
        EXPECT_EQ(okKnopf(f)->text().toStdString(), "OK");
        EXPECT_EQ(okKnopf(f)->size(), QSize(65, 25));
        s.schliessen(f);
        return int(mrNone); // the window ends its showing itself
    });
    // The callback returns mrNone, so mrOk can only come from the window's own closing.
    EXPECT_EQ(w->ShowModal(), mrOk);
    ASSERT_EQ(modal.count(), 1);
    EXPECT_EQ(modal.showings()[0].result, mrOk);
    // The window frees itself by a deferred delete, so the pointer turns null only once that has
    // been carried out.
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    // The global pointers have different types and are brought to void * to fit one list. All
    // seven are checked in each row, so a row need not say which one belongs to its window.
    for (const void *form : {static_cast<void *>(FWeiterLeitung), static_cast<void *>(FISDN),
                             static_cast<void *>(FDreier), static_cast<void *>(FFunknetze),
                             static_cast<void *>(FEuroInformation), static_cast<void *>(FWeltInformation),
                             static_cast<void *>(FInfoCity)})
        EXPECT_EQ(form, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Wege, Schliesst, ::testing::ValuesIn(schliessen),
                         [](const ::testing::TestParamInfo<Schliessen> &i) { return std::string(i.param.name); });

// --- the zone windows ---------------------------------------------------------------------------

TEST_F(InfoWindows, IntegerHalvesCanLieOnePixelOffTheFloatingCentre)
{
    // An even opener (436 × 244) and an odd window (105 × 105): the floating
    // halves give 149.5, cut to 149; the integer halves 80 + 122 - 52 = 150.
    TForm3D w;
    w.setBorderStyle(bsDialog);
    w.setClientSize(101, 101);
    // The left edge differs in the same way: 100 + 218 - 52 = 266, while floating halves give
    // 265.5, cut to 265.
    centreByIntegerHalves(w, opener);
    EXPECT_EQ(w.Top(), 150);
    EXPECT_EQ(w.Left(), 100 + 218 - 52);
    EXPECT_EQ(ZentriertTop(w, opener), 149);
}

struct Zone {
    const char *name;
    // Makes the window, shows it modally and returns after it has closed. The window itself is not
    // handed back, so it can be looked at only from inside the modal callback.
    std::function<void(TForm3D &, int)> oeffnen;
    int zone;
    // The page expected in front. It is kept apart from the zone because zone -1, no zone chosen,
    // must leave page 0 open.
    int seite;
    const char *box;
    QSize client;
    std::vector<const char *> texte;
};

const Zone zonen[] = {
    {"Euro1", EuroInformationZeigen, 0, 0, "Euro 1 umfaßt die Länder", {397, 260},
     {"Andorra", "Tschechische Republik", "Euro 1", "Euro 2", "Euro City", "Vis-à-vis"}},
    {"Euro2", EuroInformationZeigen, 1, 1, "Euro 2 umfaßt die Länder", {397, 260},
     {"Libysch-Arabische Dschamahirija", "Russische Föderation (Orte westlich des 40. geographischen "
                                         "Längengrades)"}},
    {"EuroCity", EuroInformationZeigen, 2, 2, "Euro City umfaßt die Städte", {397, 260},
     {"Amsterdam", "003120", "London", "0044171 und 0044181"}},
    {"EuroNoZoneStaysOnTheFirstPage", EuroInformationZeigen, -1, 0, "Euro 1 umfaßt die Länder", {397, 260},
     {"Ausnahmen gelten für folgende Länder"}},
    {"Welt1", WeltInformationZeigen, 0, 0, "Welt 1 umfaßt die Länder", {397, 255},
     {"USA und Kanada", "Welt 1", "Welt 2", "Welt 3", "Welt 4"}},
    {"Welt3", WeltInformationZeigen, 2, 2, "Welt 3 umfaßt die Länder", {397, 255},
     {"Vereinigte Arabische Emirate", "China (Taiwan)"}},
    {"Welt4", WeltInformationZeigen, 3, 3, "Welt 4 umfaßt", {397, 255}, {"alle übrigen Auslandsverbindungen"}},
};

class Zonenfenster : public InfoWindows, public ::testing::WithParamInterface<Zone> {};

TEST_P(Zonenfenster, OpenCentredByIntegerHalvesOnThePageOfTheZone)
{
    const Zone &z = GetParam();
    ModalRecorder modal([&](QDialog &d) {
        auto &w = static_cast<ZoneWindow &>(d);
        EXPECT_EQ(w.parentWidget(), &opener);
        EXPECT_TRUE(isStayOnTop(&w));
        EXPECT_EQ(QSize(w.ClientWidth(), w.ClientHeight()), z.client);
        EXPECT_EQ(w.notebook()->pageIndex(), z.seite);
        // Searched on the page in front and not in the whole window, since the other pages have
        // box captions of their own.
        auto *box = w.notebook()->page(w.notebook()->pageIndex())->findChild<QGroupBox *>();
        EXPECT_EQ(box->title().toStdString(), z.box);
        // This check covers the whole window, so the tab captions and the texts of other pages
        // count as well.
        for (const char *t : z.texte)
            EXPECT_TRUE(zeigt(w, t));
        return int(mrOk);
    });
    z.oeffnen(opener, z.zone);
    ASSERT_EQ(modal.count(), 1);
    const int breite = z.client.width() + 4, hoehe = z.client.height() + 4;
    // The halves are whole numbers here. Euro is 401 × 264 outside: left 100 + 218 - 200 = 118 and
    // top 80 + 122 - 132 = 70. Welt is 259 high: top 80 + 122 - 129 = 73, where floating halves
    // would give 72.
    EXPECT_EQ(modal.showings()[0].frame,
              QRect(100 + (436 / 2 - breite / 2), 80 + (244 / 2 - hoehe / 2), breite, hoehe));
    flushDeletes();
    EXPECT_EQ(FEuroInformation, nullptr);
    EXPECT_EQ(FWeltInformation, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Zonen, Zonenfenster, ::testing::ValuesIn(zonen),
                         [](const ::testing::TestParamInfo<Zone> &i) { return std::string(i.param.name); });

// --- page cycling -------------------------------------------------------------------------------

struct Blaettern {
    const char *name;
    std::function<InfoWindow *()> neu;
    // The page names in tab order; the tests step through them by index and need at least two.
    std::vector<const char *> seiten;
};

const Blaettern blaettern[] = {
    {"Funknetze", [] { return new TFFunknetze; }, {"Scall", "Quix", "Cityruf", "TeLMI"}},
    {"Euro", [] { return new TFEuroInformation; }, {"Euro 1", "Euro 2", "Euro City", "Vis-à-vis"}},
    {"Welt", [] { return new TFWeltInformation; }, {"Welt 1", "Welt 2", "Welt 3", "Welt 4"}},
};

class Seitenwechsel : public ::testing::TestWithParam<Blaettern> {
protected:
    void SetUp() override
    {
        window.reset(GetParam().neu());
        notebook = window->findChild<TTabbedNotebook *>();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // notebook without checking it again.
        ASSERT_NE(notebook, nullptr);
        window->show();
        focus = notebook->tabSet();
    }

    std::string seite() const { return notebook->activePage().toStdString(); }

    // A key pressed and released at the control with the focus, as the
    // keyboard sends it (Shift+Tab comes as Backtab).
    void taste(Qt::Key key, Qt::KeyboardModifiers mods)
    {
        // Press and release both go to the tab set, even if the press has moved the focus
        // elsewhere in between.
        QTest::keyPress(focus, key, mods);
        QTest::keyRelease(focus, key, mods);
    }
    void ctrlTab() { taste(Qt::Key_Tab, Qt::ControlModifier); }
    void ctrlShiftTab() { taste(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }

    std::unique_ptr<InfoWindow> window;
    // Belongs to the window, as does the tab set below; both pointers end with it.
    TTabbedNotebook *notebook = nullptr;
    QWidget *focus = nullptr;
};

TEST_P(Seitenwechsel, CtrlTabStepsOnePageOnItsReleaseAndWrapsAtBothEnds)
{
    const auto &seiten = GetParam().seiten;
    ASSERT_EQ(seite(), seiten[0]);
    // Runs one step past the last page to show the wrap: with four pages, i = 4 expects page 4 % 4
    // = 0 again.
    for (std::size_t i = 1; i <= seiten.size(); ++i) {
        QTest::keyPress(focus, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(seite(), seiten[i - 1]) << "the press alone turns no page";
        QTest::keyRelease(focus, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(seite(), seiten[i % seiten.size()]);
    }
    ctrlShiftTab();
    EXPECT_EQ(seite(), seiten.back());
    ctrlShiftTab();
    EXPECT_EQ(seite(), seiten[seiten.size() - 2]);
}

TEST_P(Seitenwechsel, OtherKeysAndShiftStatesTurnNoPage)
{
    const auto &seiten = GetParam().seiten;
    // Starts on the second page, so that a step forward, a step back or a jump to the first page
    // would each be noticed.
    ctrlTab();
    ASSERT_EQ(seite(), seiten[1]);
    struct Fall {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    // The cases share one window without a reset; each relies on the one before having left the
    // second page in front.
    for (const Fall &f : {Fall{"Tab", Qt::Key_Tab, Qt::NoModifier},
                          Fall{"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
                          Fall{"Ctrl+Alt+Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier},
                          Fall{"Ctrl+Shift+Alt+Tab", Qt::Key_Backtab,
                               Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier}}) {
        SCOPED_TRACE(f.name);
        taste(f.key, f.mods);
        EXPECT_EQ(seite(), seiten[1]);
    }
}

TEST_P(Seitenwechsel, TabAloneMovesTheFocus)
{
    // Qt reports a focus widget only while one of the application's windows is active.
    QApplication::setActiveWindow(window.get());
    focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    QTest::keyClick(focus, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), focus);
    // Sent to whichever control Tab reached, so the test does not depend on which one follows the
    // tab set.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

INSTANTIATE_TEST_SUITE_P(Fenster, Seitenwechsel, ::testing::ValuesIn(blaettern),
                         [](const ::testing::TestParamInfo<Blaettern> &i) { return std::string(i.param.name); });

TEST(Funknetze, EveryOpeningStartsOnScall)
{
    // The first round leaves its window on the last page, so the second would show a page carried
    // over from one window to the next.
    for (int i = 0; i < 2; ++i) {
        TFFunknetze w;
        EXPECT_EQ(w.Notebook1->activePage().toStdString(), "Scall");
        w.Notebook1->setPageIndex(3);
    }
}

// --- the CityPlus and CityWeekend window --------------------------------------------------------

TEST_F(InfoWindows, TheCityWindowShowsThePageOfTheChosenTariffEachOnTheTabLeftOn)
{
    auto *w = new TFInfoCity(&opener);
    EXPECT_EQ(w->RGWelcherTarif->itemIndex(), 0);
    EXPECT_EQ(w->Notebook1->activePage().toStdString(), "CityPlus");
    // The three inner notebooks each keep a page of their own, apart from the outer Notebook1 that
    // the radio group switches.
    for (TTabbedNotebook *nb : {w->TabbedNotebookCP, w->TabbedNotebookCW, w->TabbedNotebookKombi})
        EXPECT_EQ(nb->pageIndex(), 0);
    EXPECT_EQ(w->TabbedNotebookCW->pages(),
              (QStringList{"&CityWeekend", "&Zahlen zu CityWeekend", "&Empfehlung"}));

    w->RGWelcherTarif->setItemIndex(1);
    EXPECT_EQ(w->Notebook1->activePage().toStdString(), "CityWeekend");
    // Leaves this tariff on its third tab. The Kombination notebook must not follow, and coming
    // back to CityWeekend must find the third tab still in front.
    w->TabbedNotebookCW->setPageIndex(2);
    w->RGWelcherTarif->setItemIndex(2);
    EXPECT_EQ(w->Notebook1->activePage().toStdString(), "Kombination");
    EXPECT_EQ(w->TabbedNotebookKombi->pageIndex(), 0);
    w->RGWelcherTarif->setItemIndex(1);
    EXPECT_EQ(w->TabbedNotebookCW->pageIndex(), 2);
    delete w;

    // A new opening starts again on the CityPlus description.
    auto *neu = new TFInfoCity(&opener);
    EXPECT_EQ(neu->Notebook1->activePage().toStdString(), "CityPlus");
    EXPECT_EQ(neu->TabbedNotebookCW->pageIndex(), 0);
    delete neu;
}

TEST_F(InfoWindows, TheCityWindowTakesTheFocusOnItsFirstTariff)
{
    auto *w = new TFInfoCity(&opener);
    ModalRecorder modal([&](QDialog &) {
        // Focus can be looked at only during the showing, and only once the window is the active
        // one.
        QApplication::setActiveWindow(w);
        EXPECT_EQ(QApplication::focusWidget(), w->RGWelcherTarif->button(0));
        return int(mrOk);
    });
    w->ShowModal();
    flushDeletes();
    EXPECT_EQ(FInfoCity, nullptr);
}

} // namespace
} // namespace qb::test
