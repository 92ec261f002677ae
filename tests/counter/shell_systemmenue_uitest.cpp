// The two system menus: their items and command values, the commands carried
// out as the message loop takes them (and dropped while a modal window is
// open), Alt+Space and the window's context; the lines of the minimised
// program with the T-Online surcharge choice; start as an icon at the first
// message; the title on the task button while minimised.
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <vector>
#include "counterfixture.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/tabset.h"

namespace qb::testing {
namespace {

class SystemMenue : public CounterWindowTest {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
    }
    void TearDown() override
    {
        CounterWindowTest::TearDown();
        application().setTitle(QString());
    }

    // One line per item: its text, " (grau)" when it cannot be chosen, " [x]"
    // with a check mark, and its command value; a separator as "-".
    static std::vector<std::string> zeilen(QMenu *menu)
    {
        // What may be chosen is set as the menu opens.
        emit menu->aboutToShow();
        std::vector<std::string> z;
        for (QAction *a : menu->actions()) {
            std::string s = a->isSeparator() ? "-" : a->text().toStdString();
            if (!a->isSeparator() && !a->isEnabled())
                s += " (grau)";
            if (a->isChecked())
                s += " [x]";
            s += " " + QString::number(a->data().toInt(), 16).toUpper().toStdString();
            z.push_back(s);
        }
        return z;
    }

    static QAction *befehl(QMenu *menu, int wert)
    {
        for (QAction *a : menu->actions())
            if (a->data().toInt() == wert && !a->isSeparator())
                return a;
        return nullptr;
    }

    // Chooses an item; its command runs when the loop takes it.
    static void waehlen(QMenu *menu, int wert)
    {
        QAction *a = befehl(menu, wert);
        ASSERT_NE(a, nullptr);
        a->trigger();
        QCoreApplication::processEvents();
    }
};

const std::vector<std::string> plattform = {
    "&Wiederherstellen (grau) F120", "&Verschieben F010", "&Größe ändern (grau) 0",
    "Mi&nimieren F020", "Ma&ximieren (grau) F030", "- 0", "&Schließen\tAlt+F4 F060"};

std::vector<std::string> und(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SystemMenue, BothMenusCarryTheirItemsAndCommandValues)
{
    TFMain &w = open();
    EXPECT_EQ(zeilen(w.FensterSystemMenue),
              und(plattform, {"- EFFF", "&Menü verbergen EFFA", "- EFFF", "&Zähler starten EFFE"}));
    std::vector<std::string> app = und(plattform, {"- EFFF", "Aktuelle Einstellungen sind: (grau) EFFB",
                                                   " EFFD", " EFFC", "- EFFF", "&Zähler starten EFFE"});
    app[2] = "&Größe ändern (grau) F000"; // the application's own size command
    EXPECT_EQ(zeilen(w.AppSystemMenue), app);
}

TEST_F(SystemMenue, TheCommandsRunWhenTheLoopTakesThem)
{
    TFMain &w = open();
    QAction *menue = befehl(w.FensterSystemMenue, SC_MENUE);
    menue->trigger();
    EXPECT_TRUE(MenueSichtbar); // not yet: the command waits in the queue
    QCoreApplication::processEvents();
    EXPECT_FALSE(MenueSichtbar);
    EXPECT_FALSE(w.MainMenu->isVisible());
    EXPECT_EQ(menue->text().toStdString(), "&Menü anzeigen");
    waehlen(w.FensterSystemMenue, SC_MENUE);
    EXPECT_TRUE(MenueSichtbar);
    EXPECT_EQ(menue->text().toStdString(), "&Menü verbergen");

    waehlen(w.AppSystemMenue, SC_ZAEHLER);
    EXPECT_TRUE(w.zaehltGerade());
    EXPECT_EQ(befehl(w.AppSystemMenue, SC_ZAEHLER)->text().toStdString(), "&Zähler stoppen");
    EXPECT_EQ(befehl(w.FensterSystemMenue, SC_ZAEHLER)->text().toStdString(), "&Zähler stoppen");
    waehlen(w.FensterSystemMenue, SC_ZAEHLER);
    EXPECT_FALSE(w.zaehltGerade());
    EXPECT_EQ(befehl(w.AppSystemMenue, SC_ZAEHLER)->text().toStdString(), "&Zähler starten");

    waehlen(w.FensterSystemMenue, 0xF020); // the platform's minimise
    EXPECT_TRUE(w.isMinimized());
    EXPECT_EQ(zeilen(w.AppSystemMenue).front(), "&Wiederherstellen F120");
    waehlen(w.AppSystemMenue, 0xF120);
    EXPECT_FALSE(w.isMinimized());

    waehlen(w.FensterSystemMenue, 0xF060); // the platform's close
    EXPECT_TRUE(w.isHidden());
}

TEST_F(SystemMenue, ACommandWhileAModalWindowIsOpenIsDropped)
{
    TFMain &w = open();
    QDialog modal;
    modal.setModal(true);
    modal.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    waehlen(w.AppSystemMenue, SC_ZAEHLER);
    waehlen(w.FensterSystemMenue, SC_MENUE);
    EXPECT_FALSE(w.zaehltGerade());
    EXPECT_TRUE(MenueSichtbar);
    modal.hide();
    waehlen(w.AppSystemMenue, SC_ZAEHLER);
    EXPECT_TRUE(w.zaehltGerade());
    w.ButtonStart->click();
}

TEST_F(SystemMenue, AltSpaceOpensTheWindowMenuAndTheContextTheApplicationMenu)
{
    TFMain &w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(w.FensterSystemMenue->isVisible());
    w.FensterSystemMenue->hide();

    // No tray here: the application menu is the window's own context menu
    // (on the menu bar, where no control has a popup of its own).
    ASSERT_EQ(w.TrayIcon, nullptr);
    const QPoint p(200, 5);
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, w.MainMenu->mapToGlobal(p));
    QApplication::sendEvent(w.MainMenu, &e);
    EXPECT_TRUE(w.AppSystemMenue->isVisible());
    EXPECT_FALSE(w.FensterSystemMenue->isVisible());
    w.AppSystemMenue->hide();
}

// --- the minimised program ------------------------------------------------------------

TEST_F(SystemMenue, MinimisedOnTheTOnlineTabTheSurchargeCanBeChosen)
{
    TFMain &w = open();
    w.TabSet->setTabIndex(5);
    w.KBtxPlus->setChecked(true);
    ASSERT_EQ(static_cast<long double>(TOnlineZuschlagBasis), 6.0L); // workday, 10 o'clock
    const auto vorher = zeilen(w.AppSystemMenue);

    w.showMinimized();

    // Below the platform's items (which follow the minimised state).
    const auto z = zeilen(w.AppSystemMenue);
    EXPECT_EQ(std::vector<std::string>(z.begin() + 7, z.end()),
              und({"- EFFF", "Aktuelle Einstellungen sind: (grau) EFFB"},
                  {"Bereich -> T-Online (grau) EFFD", "Einheitenlänge -> 90 Sek (grau) EFFC", "- EFFF",
                   "&Zähler starten EFFE", "- EFF6", "Wählen Sie den T-Online Zuschlag: (grau) EFF5",
                   "Nur &T-Online ( + 6 Pf/ Min.) EFF9", "&BTX plus ( +  13 Pf/ Min.) [x] EFF8",
                   "&Internet ( +  11 Pf/ Min.) EFF7"}));

    waehlen(w.AppSystemMenue, SC_TONLINE_INTERNET);
    EXPECT_TRUE(w.KInternet->checked());
    EXPECT_FALSE(w.KBtxPlus->checked());
    EXPECT_FALSE(befehl(w.AppSystemMenue, SC_TONLINE_BTX)->isChecked());
    EXPECT_TRUE(befehl(w.AppSystemMenue, SC_TONLINE_INTERNET)->isChecked());
    EXPECT_EQ(w.LZuschlag->caption().toStdString(), "11 Pf/ Min.");

    waehlen(w.AppSystemMenue, SC_TONLINE_NUR);
    EXPECT_FALSE(w.KInternet->checked());
    EXPECT_FALSE(w.KBtxPlus->checked());
    EXPECT_TRUE(befehl(w.AppSystemMenue, SC_TONLINE_NUR)->isChecked());
    EXPECT_FALSE(befehl(w.AppSystemMenue, SC_TONLINE_INTERNET)->isChecked());

    waehlen(w.AppSystemMenue, SC_TONLINE_BTX);
    EXPECT_TRUE(w.KBtxPlus->checked());
    EXPECT_TRUE(befehl(w.AppSystemMenue, SC_TONLINE_BTX)->isChecked());

    w.showNormal();

    // The five lines go; area and unit length keep their last texts.
    const auto danach = zeilen(w.AppSystemMenue);
    ASSERT_EQ(danach.size(), vorher.size());
    EXPECT_EQ(danach[9], "Bereich -> T-Online (grau) EFFD");
    EXPECT_EQ(danach[10], "Einheitenlänge -> 90 Sek (grau) EFFC");
}

TEST_F(SystemMenue, MinimisedOnAnotherTabOnlyTheTwoLinesChange)
{
    TFMain &w = open();
    PersTarifName[2] = QString::fromUtf8("Büro");
    PersTarifTakt[2] = 22.5L;
    struct Row {
        const char *name;
        TMenuItem *item;
        const char *laenge;
    };
    for (const Row &row : {Row{"0138", w.N01381, "Einheitenlänge -> 20 Sek (grau) EFFC"},
                           Row{"personal_tariff", w.UMeinTarif2, "Einheitenlänge -> 22,5 Sek (grau) EFFC"},
                           Row{"01802_without_units", w.N01802, "Einheitenlänge -> 0 Sek (grau) EFFC"}}) {
        SCOPED_TRACE(row.name);
        row.item->trigger();
        const std::size_t anzahl = w.AppSystemMenue->actions().size();
        w.showMinimized();
        const auto z = zeilen(w.AppSystemMenue);
        ASSERT_EQ(z.size(), anzahl);
        EXPECT_EQ(z[9], "Bereich -> " + Bereichsname.toStdString() + " (grau) EFFD");
        EXPECT_FALSE(Bereichsname.isEmpty());
        EXPECT_EQ(z[10], row.laenge);
        w.showNormal();
        EXPECT_EQ(w.AppSystemMenue->actions().size(), anzahl);
    }
}

TEST_F(SystemMenue, TheTaskButtonShowsTheTitleWhileMinimised)
{
    TFMain &w = open();
    ASSERT_EQ(w.windowTitle().toStdString(), "Quorbis 2.0");
    w.showMinimized();
    application().setTitle(QString::fromUtf8("0,36 DM"));
    EXPECT_EQ(w.windowTitle().toStdString(), "0,36 DM");
    w.showNormal();
    EXPECT_EQ(w.windowTitle().toStdString(), "Quorbis 2.0");
    application().setTitle(QString::fromUtf8("0,48 DM"));
    EXPECT_EQ(w.windowTitle().toStdString(), "Quorbis 2.0");
}

// --- start as an icon -----------------------------------------------------------------

TEST_F(SystemMenue, StartAsIconMinimisesAtTheFirstMessageAndOnlyThen)
{
    writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n[Extras]\nStart=Ja\n");
    window = std::make_unique<TFMain>();
    window->Show();
    EXPECT_FALSE(window->isMinimized()); // created and shown, no message taken yet
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMinimized());
    EXPECT_TRUE(application().isMinimized());

    window->showNormal();
    waehlen(window->FensterSystemMenue, SC_MENUE);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(SystemMenue, WithoutStartAsIconTheFirstMessageChangesNothing)
{
    window = std::make_unique<TFMain>();
    window->Show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(ErsteNachricht);
}

} // namespace
} // namespace qb::testing
