// The personal-tariff, mobile, 0190, 0180 and 0137/0138 calculator windows
// as a user meets them: their controls, captions, items and hints, no caption
// cut, the computation on their labels and gauge, the personal names taken at
// creation and the unit length at every computation, the mobile day chosen
// from today, 01802's one unit, the 0137/0138 charging message.
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "calculators/calc0137.h"
#include "calculators/calc0180.h"
#include "calculators/calc0190.h"
#include "calculators/calcmobl.h"
#include "calculators/calcopen.h"
#include "calculators/calcpers.h"
#include "controls/timeedit.h"
#include "counter/state/mainstate.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/label.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stayontop.h"
#include "calctest.h"
#include "support/captionfit.h"

using namespace qb;
using namespace qb::test;

namespace {

// Shared by all the window tests. These write globals such as PersTarifTakt, PersTarifName and
// WarnBetragRechner directly, and a leftover value would change the amounts in a later test, hence
// the reset before and after each one.
class ServiceWindows : public CalculatorFixture {
protected:
    // gtest does not call the base version of an override, so it is called here, ahead of the
    // reset.
    void SetUp() override
    {
        CalculatorFixture::SetUp();
        resetFhaupt();
    }
    void TearDown() override
    {
        CalculatorFixture::TearDown();
        resetFhaupt();
    }
    // A template so that the caller keeps the window's own type and can reach members such as
    // OSonntag or Button0137Info. It only makes an already opened window the active one.
    template <class W>
    static W *show(W *w)
    {
        QApplication::setActiveWindow(w);
        return w;
    }
    // Converts to UTF-8, the form in which the expected literals with umlauts are compared and in
    // which gtest prints a difference.
    static std::string text(const TLabel *l) { return l->caption().toStdString(); }
    static std::string hintOf(const QWidget *w) { return hint(w).toStdString(); }
    // Leaves w dangling, so it must come last. Tests that open the same calculator again need the
    // old window gone, because some values, such as the personal names, are read only at creation.
    void closeWindow(CalculatorFrame *w)
    {
        w->Close();
        flushDeletes();
    }
};

// What one window shows when it opens with 0 minutes and 0 seconds. The name also ends up in the
// test's name and in the file name of the picture, so it has to be unique and suit both.
struct Design {
    const char *name;
    // Each lambda returns its own window type, which converts to CalculatorFrame here; that lets
    // one table hold five different windows.
    std::function<CalculatorFrame *()> open;
    const char *caption;
    const char *zone;
    QStringList items;
    const char *zoneHint;
    // Also serves as a switch in the test below: a window with this hint is expected to have a
    // fixed label in the box and no time edit. The mobile calculator is the one without it.
    const char *tarifzeitHint; // nullptr: the box has none
    const char *tarifHint;
    const char *tarif;
    const char *dauer;
    const char *sekunden;
    const char *einheiten;
};

const QString AnyTimeHint = QStringLiteral("Der Tarif gilt zu jeder Zeit|");

// The strings are compared raw, with the "&" of the shortcut, the "\r" line breaks and the closing
// "|" of the hints. 0180 differs in its start texts: its first item, 01802, has no unit length and
// shows "0 Sekunden = " where the others report that no units were charged.
const Design designs[] = {
    {"Persoenliche_Tarife", [] { return openCalculator(FRechnerPers); }, "Persönliche Tarife (Rechner)",
     "Persönliche Tarife", {"Mein Tarif 1", "Mein Tarif 2", "Mein Tarif 3", "Mein Tarif 4"},
     "Wählen Sie Ihren Tarif.\rSie können die Tarife im Menü Extras-Optionen\rRegister \"Persönliche Tarife\" "
     "einstellen|",
     "Der Tarif hängt ausschließlich von Ihren\rEinstellungen für die Persönlichen Tarife ab!|",
     "Der Tarif gilt zu jeder Zeit|", "Tarif gilt zu jeder Zeit!", "Einheitenlänge: 0 Sek.", "Keine Einheiten",
     "berechnet!"},
    {"Mobilfunk", [] { return openCalculator(FRechnerMobil); }, "Mobilfunk (Rechner)", "&Mobilfunknetz",
     {"&D1", "D&2", "&E-Plus", "&C-Netz"}, "Verbindung aus dem Festnetz\rin ein Funknetz|", nullptr,
     "Tarifbezeichnung und Zeitpunkt, an dem \rdie Länge der Tarifeinheit  wieder wechselt|",
     "Vormittagstarif: 9-18 Uhr", "Einheitenlänge: 5,4 Sek.", "Keine Einheiten", "berechnet!"},
    {"Service0190", [] { return openCalculator(FRechner0190); }, "0190 (Rechner)", "Ser&vice 0190x",
     {"0190&1", "0190&2", "0190&3", "0190&4", "0190&5", "0190&6", "0190&7", "0190&8", "0190&9"},
     "Die 5. Ziffer einer 0190-Nummer\rbestimmt die Verbindungskosten!|",
     "Die Tarifzeit spielt bei diesen\rVerbindungen keine Rolle|", "Der Tarif gilt zu jeder Zeit|",
     "Tarif gilt zu jeder Zeit!", "Einheitenlänge: 6 Sek.", "Keine Einheiten", "berechnet!"},
    {"Service0180", [] { return openCalculator(FRechner0180); }, "0180 (Rechner)", "Ser&vice 0180x",
     {"0180&2", "0180&3", "0180&5"}, "Die 5. Ziffer einer 0180-Nummer\rbestimmt die Verbindungskosten!|",
     "Die Tarifzeit spielt bei diesen\rVerbindungen keine Rolle|", "Der Tarif gilt zu jeder Zeit|",
     "Tarif gilt zu jeder Zeit!", "Einheitenlänge: unbegrenzt", "0 Sekunden = ", "0,00 Einheiten"},
    {"Service0137", [] { return openCalculator(FRechner0137); }, "0137/0138 (Rechner)", "T&EV und TED",
     {"013&7 (TEV)", "013&8 (TED)"}, "Televotumdienst (TEV) und\rTeledialogdienst (TED)|",
     "Die Tarifzeit spielt bei diesen \rVerbindungen keine Rolle|", "Der Tarif gilt zu jeder Zeit|",
     "Tarif gilt zu jeder Zeit", "Einheitenlänge: 20 Sek.", "Keine Einheiten", "berechnet!"},
};

// ServiceWindows is already a gtest fixture for the TEST_F cases, so only the parameter interface
// is added. TestWithParam would bring in a second Test base.
class ServiceDesign : public ServiceWindows, public ::testing::WithParamInterface<Design> {};

// Goes from the untouched window to the longest duration and then to a picture. The start values
// have to be checked first, since every later step changes the labels.
TEST_P(ServiceDesign, OpensWithItsControlsAndComputesTheStartValues)
{
    const Design &d = GetParam();
    CalculatorFrame *w = show(d.open());

    EXPECT_EQ(w->Caption().toStdString(), d.caption);
    EXPECT_TRUE(isStayOnTop(w));
    EXPECT_EQ(w->ClientWidth(), 295);
    EXPECT_EQ(w->ClientHeight(), 257);
    EXPECT_EQ(w->RGZone->caption().toStdString(), d.zone);
    EXPECT_EQ(w->RGZone->items(), d.items);
    EXPECT_EQ(w->RGZone->itemIndex(), 0);
    EXPECT_EQ(hintOf(w->RGZone), d.zoneHint);
    // Turns nullptr into an empty string, as a std::string cannot be compared with a null pointer.
    EXPECT_EQ(hintOf(w->GBTarifzeit), d.tarifzeitHint ? d.tarifzeitHint : "");
    EXPECT_EQ(hintOf(w->LTarif), d.tarifHint);
    EXPECT_EQ(hintOf(w->Gauge1), "Einheitenausnutzung,\rgrafisch dargestellt|");
    EXPECT_EQ(w->LSek->focusControl(), nullptr) << "\"&Sekunden\" is bound to no control";
    EXPECT_EQ(w->LMin->focusControl(), w->SpinEditMin);
    if (d.tarifzeitHint) {
        auto *label1 = w->findChild<TLabel *>(QStringLiteral("Label1"));
        // Must be an ASSERT: the next check dereferences the label.
        ASSERT_NE(label1, nullptr);
        EXPECT_EQ(text(label1), "Tarif gilt zu jeder Zeit");
        EXPECT_EQ(w->TimeEditZeitpunkt, nullptr);
    }
    // None of these five windows offers the online surcharge.
    EXPECT_EQ(w->KDFUZuschlag, nullptr);

    EXPECT_EQ(text(w->LTarif), d.tarif);
    EXPECT_EQ(text(w->LDauer), d.dauer);
    EXPECT_EQ(text(w->LSekunden), d.sekunden);
    EXPECT_EQ(text(w->LEinheiten), d.einheiten);
    // At 0 s the gauge is hidden in all five windows, whatever the unit length of the first item.
    EXPECT_FALSE(w->Gauge1->visibleFlag());
    EXPECT_EQ(text(w->LKosten), "0,00 DM");
    EXPECT_EQ(dialogs.count(), 0);
    // Compared with an empty list instead of only counted, so that a failure prints the captions
    // that do not fit.
    EXPECT_EQ(qb::testing::clippedTexts(*w), std::vector<std::string>{});

    // The longest duration on every item: still no caption cut.
    w->SpinEditMin->setValue(9999);
    // 9999:59 is 599.999 seconds, the largest count the labels show in these tests.
    w->SpinEditSek->setValue(59);
    for (int i = 0; i < w->RGZone->items().size(); ++i) {
        SCOPED_TRACE(i);
        // Selecting an item recomputes, so each pass checks the labels with the unit length and
        // cost of another tariff.
        w->RGZone->setItemIndex(i);
        EXPECT_EQ(qb::testing::clippedTexts(*w), std::vector<std::string>{});
    }
    // For the picture: 61 s on the last item shows real figures and the gauge, not the start
    // texts.
    w->SpinEditMin->setValue(1);
    w->SpinEditSek->setValue(1);
    EXPECT_TRUE(w->grab().save(QStringLiteral(QUORBIS_BINARY_DIR "/calculator-") + QString::fromLatin1(d.name) +
                               QStringLiteral(".png")));
    closeWindow(w);
}

// Where a Part lets a value past the last item choose the last one, the
// stored zone reads as the first item all the same, as in every calculator.
TEST_P(ServiceDesign, AStoredZoneOutsideTheItemsReadsAsTheFirst)
{
    const Design &d = GetParam();
    // Opened only to learn the section name, which is copied before the window goes. It has to be
    // closed before the file is written: a calculator stores its values, and these could replace
    // the ones prepared here.
    CalculatorFrame *w = d.open();
    const std::string section = w->section();
    closeWindow(w);
    // Latin-1, as the settings file holds "Persönliche Tarife".
    const QByteArray header = QString::fromStdString("[" + section + "]\r\n").toLatin1();
    // Below the range, far above it, and not a number.
    for (const char *stored : {"-1", "99", "abc"}) {
        SCOPED_TRACE(stored);
        writeIni(header.toStdString() + "Tarifbereich=" + stored + "\r\nSekunden=1\r\n");
        w = show(d.open());
        EXPECT_EQ(w->RGZone->itemIndex(), 0);
        // Shows that the rest of the section was still read: only the bad zone falls back, the
        // stored second is kept.
        EXPECT_EQ(text(w->LSekunden), "1 Sekunden = ");
        EXPECT_EQ(dialogs.count(), 0);
        closeWindow(w);
    }
    // One past the last item.
    writeIni(header.toStdString() + "Tarifbereich=" + std::to_string(d.items.size()) + "\r\n");
    // Items count from 0, so their number is the first index outside: 4 for the personal tariffs,
    // 2 for 0137/0138.
    w = show(d.open());
    EXPECT_EQ(w->RGZone->itemIndex(), 0);
    closeWindow(w);
}

INSTANTIATE_TEST_SUITE_P(Rechner, ServiceDesign, ::testing::ValuesIn(designs),
                         [](const ::testing::TestParamInfo<Design> &i) { return std::string(i.param.name); });

// --- personal tariffs --------------------------------------------------------------

TEST_F(ServiceWindows, PersonalTariffOf2_6SecondsAt0_39IsFifteenFullUnits)
{
    // The tariff arrays count from 1 and the radio items from 0, so this sets the first item,
    // which is selected at opening.
    PersTarifTakt[1] = 2.6L;
    TFRechnerPers *w = show(openCalculator(FRechnerPers));
    w->SpinEditSek->setValue(39);
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 2,6 Sek.");
    EXPECT_EQ(text(w->LSekunden), "39 Sekunden = ");
    // 39 / 2.6 is 15 units at 12 Pf, 1,80 DM. Were the quotient taken as a little above 15, a 16th
    // unit would be charged and the cost would read 1,92 DM.
    EXPECT_EQ(text(w->LEinheiten), "15,00 Einheiten");
    EXPECT_EQ(w->Gauge1->progress(), 100);
    EXPECT_EQ(w->Gauge1->foreColor(), clLime);
    EXPECT_EQ(text(w->LKosten), "1,80 DM");
    closeWindow(w);
}

// Follows one tariff through opening, a change in the options, a change of item and reopening, to
// separate what is read once from what is read each time.
TEST_F(ServiceWindows, PersonalNamesAreTakenAtCreationTheUnitLengthAtEveryComputation)
{
    PersTarifName[2] = QStringLiteral("Büro && Co");
    PersTarifTakt[2] = 12.5L;
    // \xF6 is the Latin-1 byte for "ö". A hex escape runs on over hex digits, and it ends here
    // only because "n" is not one. Tarifbereich=1 is the second item and so index 2 of the arrays.
    writeIni("[Calculator, Pers\xF6nliche Tarife]\r\nTarifbereich=1\r\nMinuten=1\r\n");
    TFRechnerPers *w = show(openCalculator(FRechnerPers));
    EXPECT_EQ(w->RGZone->items().at(1).toStdString(), "Büro && Co");
    EXPECT_EQ(w->RGZone->itemIndex(), 1);
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 12,5 Sek.");
    // 60 s / 12.5 s is 4.8: five units begun at 12 Pf make 60 Pf, and the gauge shows the 80 per
    // cent used of the fifth.
    EXPECT_EQ(text(w->LEinheiten), "4,80 Einheiten");
    EXPECT_EQ(w->Gauge1->progress(), 80);
    EXPECT_EQ(text(w->LKosten), "0,60 DM");

    // Changed in the options while open: the name from the next opening on,
    // the unit length from the next computation.
    PersTarifName[2] = QStringLiteral("Privat");
    PersTarifTakt[2] = 30;
    // Nothing on the window changes until this computation. It picks up the new length: 90 s / 30
    // s is 3 units, 36 Pf.
    w->SpinEditSek->setValue(30);
    EXPECT_EQ(w->RGZone->items().at(1).toStdString(), "Büro && Co");
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 30 Sek.");
    EXPECT_EQ(text(w->LEinheiten), "3,00 Einheiten");
    EXPECT_EQ(text(w->LKosten), "0,36 DM");

    // The default tariff has no time units: it costs nothing.
    w->RGZone->setItemIndex(3);
    // Item 3 reads PersTarifTakt[4], which this test has not set. A length of 0 is not divided by:
    // the units stay at 0,00 and the gauge shows full because the call has begun.
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 0 Sek.");
    EXPECT_EQ(text(w->LEinheiten), "0,00 Einheiten");
    EXPECT_EQ(w->Gauge1->progress(), 100);
    EXPECT_EQ(text(w->LKosten), "0,00 DM");
    closeWindow(w);

    w = show(openCalculator(FRechnerPers));
    EXPECT_EQ(w->RGZone->items().at(1).toStdString(), "Privat");
    // The window returns to the item it was left on, now with the new name from the options.
    EXPECT_EQ(w->RGZone->itemIndex(), 3);
    closeWindow(w);
}

TEST_F(ServiceWindows, PersonalUnitLengthsTheOptionsAllowCutNoCaption)
{
    // The options take 0 to 9999 s with two decimals.
    for (const long double L : {0.01L, 0.07L, 1.11L, 9999.99L}) {
        SCOPED_TRACE(static_cast<double>(L));
        // Set before opening, so that the first computation already uses it.
        PersTarifTakt[1] = L;
        TFRechnerPers *w = show(openCalculator(FRechnerPers));
        // The longest duration, the shortest above 0 and one in between. With 0.01 s the first
        // gives 59.999.900,00 units, the widest text of this test.
        for (const auto &[minutes, seconds] : {std::pair{9999, 59}, std::pair{0, 1}, std::pair{1234, 57}}) {
            w->SpinEditMin->setValue(minutes);
            w->SpinEditSek->setValue(seconds);
            EXPECT_EQ(qb::testing::clippedTexts(*w), std::vector<std::string>{})
                << text(w->LDauer) << " / " << text(w->LEinheiten) << " / " << text(w->LKosten);
        }
        // A short count again: the units label as designed beside the gauge.
        w->SpinEditMin->setValue(0);
        // Comes after the long counts on purpose: what was done to fit a wide text must be undone
        // once a short one is back.
        w->SpinEditSek->setValue(1);
        EXPECT_EQ(w->LEinheiten->x(), w->LSekunden->x());
        // The label must start level with the seconds label again and end two pixels short of the
        // gauge.
        EXPECT_EQ(w->LEinheiten->x() + w->LEinheiten->width(), w->Gauge1->x() - 2);
        // Catches a label that is back in its place but still carries a font changed for the long
        // text.
        EXPECT_EQ(w->LEinheiten->font(), w->LSekunden->font());
        closeWindow(w);
    }
}

// With the length raised to 0.01 s, 599.999 s give 59.999.900 units at 12 Pf, 7199988,00 DM. The
// caption shows the length used, not the stored one, and no error box may appear.
TEST_F(ServiceWindows, APersonalUnitBelowAHundredthOfASecondCountsAsOne)
{
    PersTarifTakt[1] = 1e-30L; // only a hand-edited file holds this
    TFRechnerPers *w = show(openCalculator(FRechnerPers));
    w->SpinEditMin->setValue(9999);
    w->SpinEditSek->setValue(59);
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 0,01 Sek.");
    EXPECT_EQ(text(w->LKosten), "7199988,00 DM");
    EXPECT_EQ(dialogs.count(), 0);
    closeWindow(w);
}

// --- mobile --------------------------------------------------------------------------

TEST_F(ServiceWindows, MobileEPlusOnAWorkdayAt20HoursFor0_24)
{
    TFRechnerMobil *w = show(openCalculator(FRechnerMobil));
    EXPECT_TRUE(w->OWerktag->isChecked());
    // The time of day comes from the test clock at opening.
    EXPECT_EQ(w->TimeEditZeitpunkt->text().toStdString(), "10:30");
    w->RGZone->setItemIndex(2);
    w->SpinEditSek->setValue(24);
    // Taken after the item and the seconds were set, so that the difference counts only what the
    // time edit causes.
    const int before = w->computations();
    w->TimeEditZeitpunkt->setText(QStringLiteral("20:00"));
    EXPECT_EQ(w->computations() - before, 1);
    w->TimeEditZeitpunkt->setText(QStringLiteral("20:45"));
    EXPECT_EQ(w->computations() - before, 1) << "the same hour computes nothing";
    EXPECT_EQ(text(w->LTarif), "Freizeittarif: 18-9 Uhr");
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 12,8 Sek.");
    // 24 / 12.8 is 1.875 units, so two are begun and cost 24 Pf.
    EXPECT_EQ(text(w->LEinheiten), "1,87 Einheiten");
    EXPECT_EQ(text(w->LKosten), "0,24 DM");

    // The weekend column, by a click.
    w->RGZone->setItemIndex(0);
    w->TimeEditZeitpunkt->setText(QStringLiteral("10:00"));
    w->SpinEditMin->setValue(1);
    w->SpinEditSek->setValue(0);
    // D1 charges units of 5,4 s at this hour: 60 s begin 12 of them, 1,44 DM.
    EXPECT_EQ(text(w->LKosten), "1,44 DM");
    // A real click, so the path from the radio button to the new computation is tested as well.
    QTest::mouseClick(w->OSonntag, Qt::LeftButton);
    EXPECT_TRUE(w->OSonntag->isChecked());
    EXPECT_EQ(text(w->LTarif), "Mondscheintarif: 24 h");
    EXPECT_EQ(text(w->LKosten), "0,60 DM");
    closeWindow(w);
}

TEST_F(ServiceWindows, MobileHasTwoDayRadiosAndTheTimeOfDay)
{
    TFRechnerMobil *w = show(openCalculator(FRechnerMobil));
    EXPECT_EQ(w->OWerktag->text().toStdString(), "&Werktag");
    EXPECT_EQ(hintOf(w->OWerktag), "Montag bis Freitag|");
    EXPECT_EQ(w->OSonntag->text().toStdString(), "Sa., S&o., Feiertag");
    EXPECT_EQ(hintOf(w->OSonntag), "Gilt auch 24.12. u. 31.12.|");
    // Qt makes radio buttons exclusive among those with the same parent; in different parents both
    // could be checked at once.
    for (QRadioButton *r : {w->OWerktag, w->OSonntag})
        EXPECT_EQ(r->parentWidget(), w->GBTarifzeit);
    EXPECT_EQ(w->GBTarifzeit->findChildren<QRadioButton *>().size(), 2);
    ASSERT_NE(w->TimeEditZeitpunkt, nullptr);
    EXPECT_EQ(hintOf(w->TimeEditZeitpunkt), "Auf Basis dieser Uhrzeit \rerfolgen die Berechnungen|");
    ASSERT_NE(w->Label3, nullptr);
    EXPECT_EQ(text(w->Label3), "Uhr");
    // The button for the City tariffs does not belong on this window.
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("ButtonCityTarife")), nullptr);
    closeWindow(w);
}

// The mobile window has only two day radios, so holidays and the days after Christmas must fall to
// one of them. 29 December 1997 is a Monday and still takes the weekend column, unlike in the City
// comparison, where 27 to 30 December count as workdays.
TEST_F(ServiceWindows, MobileTakesTheWeekendColumnOnEveryDayButAPlainWorkday)
{
    struct Row {
        const char *name;
        TDateTime day;
        bool weekend;
    } rows[] = {
        {"wednesday", at(1997, 5, 14, 10, 0), false},
        {"saturday", at(1997, 5, 17, 10, 0), true},
        {"christmas_day_thursday", at(1997, 12, 25, 10, 0), true},
        {"monday_29_december", at(1997, 12, 29, 10, 0), true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Has to come before opening, because the day radio is chosen from the date while the
        // window is created.
        clock.clock.set(r.day);
        TFRechnerMobil *w = show(openCalculator(FRechnerMobil));
        EXPECT_EQ(w->OSonntag->isChecked(), r.weekend);
        EXPECT_EQ(w->OWerktag->isChecked(), !r.weekend);
        // One minute makes the two columns differ in price, so the cost shows that the chosen
        // radio is also used in the computation.
        w->SpinEditMin->setValue(1);
        EXPECT_EQ(text(w->LKosten), r.weekend ? "0,60 DM" : "1,44 DM"); // D1 at 10 h
        closeWindow(w);
    }
}

// --- 0190, 0180, 0137/0138 --------------------------------------------------------------

TEST_F(ServiceWindows, Service0190ShowsItsUnitLengthAndCost)
{
    TFRechner0190 *w = show(openCalculator(FRechner0190));
    // 54 s / 6 s is exactly 9 units: 1,08 DM, and a full gauge instead of an empty one.
    w->SpinEditSek->setValue(54);
    EXPECT_EQ(text(w->LEinheiten), "9,00 Einheiten");
    EXPECT_EQ(w->Gauge1->progress(), 100);
    EXPECT_EQ(text(w->LKosten), "1,08 DM");
    EXPECT_EQ(fontColorOf(w->LKosten), clNavy);

    // Button 7 is 0190 8. At 2 s per unit, 599.999 s begin 300.000 units, 36000,00 DM, far enough
    // to turn the amount red.
    QTest::mouseClick(w->RGZone->button(7), Qt::LeftButton);
    w->SpinEditMin->setValue(9999);
    w->SpinEditSek->setValue(59);
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: 2 Sek.");
    EXPECT_EQ(text(w->LKosten), "36000,00 DM");
    EXPECT_EQ(fontColorOf(w->LKosten), clRed);
    closeWindow(w);
}

TEST_F(ServiceWindows, Service01802IsOneUnitAndLeavesTheGaugeAsItWas)
{
    TFRechner0180 *w = show(openCalculator(FRechner0180));
    // Lowered to the price of a single unit, so that 01803 turns red with two units while 01802,
    // which costs just this amount, must stay navy.
    WarnBetragRechner = 0.12L;
    // 01803: the gauge shows.
    w->RGZone->setItemIndex(1);
    // 45 s are one and a half units here: two begun, 24 Pf, gauge at 50.
    w->SpinEditSek->setValue(45);
    EXPECT_TRUE(w->Gauge1->visibleFlag());
    EXPECT_EQ(w->Gauge1->progress(), 50);
    EXPECT_EQ(text(w->LKosten), "0,24 DM");
    EXPECT_EQ(fontColorOf(w->LKosten), clRed);

    // 01802: one unit, no gauge, never the warning colour; the percentage stays.
    w->RGZone->setItemIndex(0);
    EXPECT_FALSE(w->Gauge1->visibleFlag());
    EXPECT_EQ(text(w->LDauer), "Einheitenlänge: unbegrenzt");
    EXPECT_EQ(text(w->LSekunden), "45 Sekunden = ");
    EXPECT_EQ(text(w->LEinheiten), "1,00 Einheiten");
    EXPECT_EQ(text(w->LKosten), "0,12 DM");
    EXPECT_EQ(fontColorOf(w->LKosten), clNavy);
    // The stored percentage is still that of 01803: with 01802 the gauge is only hidden, its value
    // is not reset.
    EXPECT_EQ(calculatorUnit(CalculatorKind::Service0180).LetzteAusnutzung, 50);

    // Back to 01805 at 0 s: nothing shown anew, the gauge stays hidden.
    w->SpinEditSek->setValue(0);
    // The order matters: the seconds go to 0 while 01802 is still selected. The labels then hold
    // its "0 Sekunden = " and "0,00 Einheiten", and 01805 leaves them standing at 0 s.
    w->RGZone->setItemIndex(2);
    EXPECT_FALSE(w->Gauge1->visibleFlag());
    EXPECT_EQ(text(w->LSekunden), "0 Sekunden = ");
    EXPECT_EQ(text(w->LEinheiten), "0,00 Einheiten");
    EXPECT_EQ(text(w->LKosten), "0,00 DM");
    // And above 0 s it shows again.
    w->SpinEditSek->setValue(15);
    EXPECT_TRUE(w->Gauge1->visibleFlag());
    EXPECT_EQ(w->Gauge1->progress(), 100);
    closeWindow(w);
}

// Checks the set-up charge in the figures first, then the box that explains it and what the box
// does to the window's place on top.
TEST_F(ServiceWindows, Service0137ChargesTheSetUpAndExplainsIt)
{
    TFRechner0137 *w = show(openCalculator(FRechner0137));
    EXPECT_EQ(w->Button0137Info->text().toStdString(), "&TEV u. TED Info...");
    EXPECT_EQ(hintOf(w->Button0137Info), "");
    EXPECT_GE(w->Button0137Info->y(), w->RGZone->y() + w->RGZone->height()) << "below the service group";
    w->SpinEditSek->setValue(21);
    // One unit is added to 21 / 20 = 1.05, which gives 2,05. Three units are begun, 36 Pf, and the
    // gauge shows the 5 per cent used of the third.
    EXPECT_EQ(text(w->LEinheiten), "2,05 Einheiten");
    EXPECT_EQ(w->Gauge1->progress(), 5);
    EXPECT_EQ(text(w->LKosten), "0,36 DM");
    const int before = w->computations();
    QTest::mouseClick(w->RGZone->button(1), Qt::LeftButton);
    EXPECT_EQ(w->computations() - before, 1);
    EXPECT_EQ(text(w->LKosten), "0,36 DM") << "TED costs as TEV";

    for (bool mainOnTop : {false, true}) {
        SCOPED_TRACE(mainOnTop);
        host.imVordergrund = mainOnTop;
        // Empties the record of the previous pass, so that the count of 1 below holds for this
        // click alone.
        dialogs.clear();
        // Starts as true so that the check below also fails if the handler never runs.
        bool topmostDuringBox = true;
        // Looks at the window while the box is open; afterwards its state may already have been
        // restored. It captures this pass's flag by reference, so each pass sets its own handler.
        dialogs.onShow([&](const DialogRequest &) { topmostDuringBox = isStayOnTop(w); });
        QTest::mouseClick(w->Button0137Info, Qt::LeftButton);
        // An ASSERT, because the checks below read the last recorded dialog.
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().type, mtInformation);
        EXPECT_EQ(dialogs.last().buttons, mbOK);
        EXPECT_EQ(dialogs.last().text.toStdString(),
                  "Bereits die Herstellung der Verbindung kostet ZWEI Einheiten!\rAlle 20 Sek. wird eine weitere "
                  "Einheit fällig.");
        EXPECT_EQ(dialogs.last().pos, QPoint(w->Left(), w->Top() + 115));
        // The calculator has to give up its place on top meanwhile, or it could cover the box. On
        // the second pass it starts out not topmost, so there the next check shows that closing
        // the box sets the state anew.
        EXPECT_FALSE(topmostDuringBox);
        EXPECT_EQ(isStayOnTop(w), mainOnTop) << "topmost afterwards only with the main window's choice";
    }
    closeWindow(w);
}

} // namespace
