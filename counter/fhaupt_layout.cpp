// Panels, slides, menu bar, the date panel's two looks, the two system menus
// and the application's events (first message, minimise, restore).
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QWindow>
#include "counter/fhaupt.h"
#include "tariff/logo.h"
#include "platform/core/format.h"
#include "platform/ui/application.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/tabset.h"

namespace qb {

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }

// The platform's own commands of a system menu.
enum : int {
    SC_SIZE = 0xF000,
    SC_MOVE = 0xF010,
    SC_MINIMIZE = 0xF020,
    SC_MAXIMIZE = 0xF030,
    SC_CLOSE = 0xF060,
    SC_RESTORE = 0xF120,
};

// A message of the queue that is no system command.
constexpr int KeinSystemBefehl = -1;

// A step below 1 (only a hand-edited settings file gives one) would never end
// a slide: it is taken as 1.
int schritt(int i)
{
    return std::max<int>(1, GleitSchritte[static_cast<std::size_t>(i)]);
}

QAction *eintragMit(QMenu *menu, int befehl)
{
    if (!menu)
        return nullptr;
    for (QAction *a : menu->actions())
        if (a->data().toInt() == befehl)
            return a;
    return nullptr;
}

void setzeMarke(QMenu *menu, int befehl, bool an)
{
    if (auto *m = qobject_cast<TMenuItem *>(eintragMit(menu, befehl)))
        m->setChecked(an);
}

} // namespace

// --- the date panel's two looks ---------------------------------------------------------

void TFMain::OldstyleAnwenden()
{
    // Each call moves the panel once: the creation calls it once, every
    // toggle once more.
    if (PMErscheinungsbildOldstyle->checked()) {
        PDatumZeit->setBevelInner(TPanelBevel::bvNone);
        PDatumZeit->setBorderStyle(TBorderStyle::bsNone);
        PDatumZeit->setColor(PHaupt->color());
        PDatumZeit->move(PDatumZeit->x(), PDatumZeit->y() + PDatumZeit->bevelWidth());
    } else {
        PDatumZeit->setBevelInner(PInfo->bevelInner());
        PDatumZeit->setBorderStyle(PInfo->borderStyle());
        PDatumZeit->setColor(DatumHintergrund);
        PDatumZeit->move(PDatumZeit->x(), PDatumZeit->y() - PDatumZeit->bevelWidth());
    }
}

void TFMain::PMErscheinungsbildOldstyleClick(QObject *)
{
    PMErscheinungsbildOldstyle->setChecked(!PMErscheinungsbildOldstyle->checked());
    OldstyleAnwenden();
}

// --- panels and slides -----------------------------------------------------------------------

// The three panels stand one below the other from the top, as panels aligned
// to the top do: the main panel follows the tool bar's height, the tariff
// panel the main panel (it is shown or hidden by the window's height alone).
void TFMain::panelsAusrichten(int symbolHoehe)
{
    const int oben = visibleFlag(PSymbol) ? std::max(0, symbolHoehe) : 0;
    PSymbol->setGeometry(0, 0, PSymbol->width(), std::max(0, symbolHoehe));
    PHaupt->move(0, oben);
    PTarife->move(0, oben + PHaupt->height());
}

void TFMain::SymbolleisteSchieben()
{
    const int basis = visibleFlag(ButtonArrowDown) ? PHaupt->height()
                                                   : PHaupt->height() + PTarife->height();
    const int voll = 2 * (SpeedNational->y() + 1) + SpeedNational->height();
    // Every round resizes at once and paints; no event is taken meanwhile, so
    // no tick runs in the middle of a slide.
    if (!visibleFlag(PSymbol)) {
        PSymbol->setGeometry(0, 0, PSymbol->width(), 0);
        PSymbol->setVisible(true);
        panelsAusrichten(0);
        if (GleitAnimation[2]) {
            const int s = schritt(2);
            int h = 0;
            do {
                setClientHeight(ClientHeight() + s);
                h += s;
                panelsAusrichten(h);
                repaint();
            } while (h < voll);
        }
        panelsAusrichten(voll);
        setClientHeight(basis + voll);
    } else {
        panelsAusrichten(voll);
        if (GleitAnimation[3]) {
            const int s = schritt(3);
            int h = voll;
            do {
                setClientHeight(ClientHeight() - s);
                h -= s;
                panelsAusrichten(h);
                repaint();
            } while (h > 0);
        }
        panelsAusrichten(0);
        setClientHeight(basis);
        PSymbol->setVisible(false);
        panelsAusrichten(0);
    }
}

void TFMain::TarifbereicheEinfahren()
{
    if (!visibleFlag(ButtonArrowUp))
        return;
    const int ziel = PHaupt->height() + (visibleFlag(PSymbol) ? PSymbol->height() : 0);
    if (GleitAnimation[1]) {
        const int s = schritt(1);
        do {
            setClientHeight(ClientHeight() - s);
            repaint();
        } while (ClientHeight() > ziel);
    }
    setClientHeight(ziel);
    PTarife->move(0, ziel);
    ButtonArrowUp->setVisible(false);
    ButtonArrowDown->setVisible(true);
    ButtonArrowDown->setFocus();
    MTarifbereichzeigen->setChecked(!MTarifbereichzeigen->checked());
}

void TFMain::TarifbereicheAusfahren()
{
    if (TabSet->tabIndex() == 0)
        MOnlineZuschlag->setEnabled(true);
    if (!visibleFlag(ButtonArrowDown))
        return;
    const int ziel = PHaupt->height() + PTarife->height() +
                     (visibleFlag(PSymbol) ? PSymbol->height() : 0);
    if (GleitAnimation[0]) {
        const int s = schritt(0);
        do {
            setClientHeight(ClientHeight() + s);
            repaint();
        } while (ClientHeight() < ziel);
    }
    setClientHeight(ziel);
    PTarife->move(0, ziel - PTarife->height());
    ButtonArrowUp->setVisible(true);
    ButtonArrowUp->setFocus();
    ButtonArrowDown->setVisible(false);
    MTarifbereichzeigen->setChecked(!MTarifbereichzeigen->checked());
}

void TFMain::TarifbereicheUmschalten()
{
    if (visibleFlag(ButtonArrowUp))
        TarifbereicheEinfahren();
    else
        TarifbereicheAusfahren();
}

// The commands that show and hide the panels and the menu bar.

void TFMain::ButtonBereicheClick(QObject *) { TarifbereicheUmschalten(); }

void TFMain::MSymbolleisteClick(QObject *)
{
    MSymbolleiste->setChecked(!MSymbolleiste->checked());
    MSymbolleisteanzeigen->setCaption(MSymbolleiste->checked() ? u("S&ymbolleiste verbergen")
                                                               : u("S&ymbolleiste zeigen"));
    SymbolleisteSchieben();
}

void TFMain::MenueleisteZeigenClick(QObject *)
{
    MenueAnzeigen(!MDatei->menuAction()->isVisible());
}

// --- the menu bar -----------------------------------------------------------------------------

void TFMain::MenueAnzeigen(bool Show)
{
    for (QMenu *m : {MDatei, MGebhrenrechner, MInformationen, MExtras, MHilfe})
        m->menuAction()->setVisible(Show);
    MenueSichtbar = Show;
    // A bar without items takes no room, as the window loses its menu line.
    MainMenu->setVisible(Show);
    // The panels keep their size while the frame loses or gains the menu bar.
    int h = PHaupt->height();
    if (MTarifbereichzeigen->checked())
        h += PTarife->height();
    if (MSymbolleiste->checked())
        h += PSymbol->height();
    setClientHeight(h);
    const QString text = Show ? u("&Menü verbergen") : u("&Menü anzeigen");
    setSystemMenuCaption(FensterSystemMenue, SC_MENUE, text);
    MenueleisteZeigen->setCaption(text);
}

void TFMain::setSystemMenuCaption(QMenu *menu, int command, const QString &caption)
{
    QAction *a = eintragMit(menu, command);
    if (!a || a->isSeparator())
        return;
    if (auto *m = qobject_cast<TMenuItem *>(a))
        m->setCaption(caption);
    else
        a->setText(caption);
}

// --- the system menus ----------------------------------------------------------------------

void TFMain::systemMenuesAnlegen()
{
    if (FensterSystemMenue)
        return;
    auto befehl = [this](QMenu *menu, int wert, const char *caption, bool frei = true) {
        auto *m = new TMenuItem(u(caption), menu);
        m->setData(wert);
        m->setEnabled(frei);
        m->OnClick = [this, wert](QObject *) { SystemBefehl(wert); };
        menu->addAction(m);
        return m;
    };
    auto trenner = [](QMenu *menu, int wert) { menu->addSeparator()->setData(wert); };
    // The platform's part of both menus, as a window with a fixed frame and a
    // minimise box has it.
    auto plattform = [&](QMenu *menu, int groesse) {
        befehl(menu, SC_RESTORE, "&Wiederherstellen");
        befehl(menu, SC_MOVE, "&Verschieben");
        befehl(menu, groesse, "&Größe ändern", false);
        befehl(menu, SC_MINIMIZE, "Mi&nimieren");
        befehl(menu, SC_MAXIMIZE, "Ma&ximieren", false);
        menu->addSeparator();
        befehl(menu, SC_CLOSE, "&Schließen")->setShortCutText(u("Alt+F4"));
    };

    AppSystemMenue = new QMenu(this);
    AppSystemMenue->setObjectName(u("AppSystemMenue"));
    plattform(AppSystemMenue, SC_SIZE);
    trenner(AppSystemMenue, SC_TRENNER);
    befehl(AppSystemMenue, SC_EINSTELLUNGEN, "Aktuelle Einstellungen sind:", false);
    // Empty and choosable until the first minimise fills them.
    befehl(AppSystemMenue, SC_BEREICH, "");
    befehl(AppSystemMenue, SC_EINHEITENLAENGE, "");
    trenner(AppSystemMenue, SC_TRENNER);
    befehl(AppSystemMenue, SC_ZAEHLER, "&Zähler starten");

    // The window cannot be resized: the size command gives way to a greyed
    // item that carries no command.
    FensterSystemMenue = new QMenu(this);
    FensterSystemMenue->setObjectName(u("FensterSystemMenue"));
    plattform(FensterSystemMenue, 0);
    trenner(FensterSystemMenue, SC_TRENNER);
    befehl(FensterSystemMenue, SC_MENUE, "&Menü verbergen");
    trenner(FensterSystemMenue, SC_TRENNER);
    befehl(FensterSystemMenue, SC_ZAEHLER, "&Zähler starten");
    if (zaehltGerade()) {
        setSystemMenuCaption(AppSystemMenue, SC_ZAEHLER, u("&Zähler stoppen"));
        setSystemMenuCaption(FensterSystemMenue, SC_ZAEHLER, u("&Zähler stoppen"));
    }

    // What may be chosen follows the window's state.
    for (QMenu *menu : {AppSystemMenue, FensterSystemMenue}) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            const bool klein = isMinimized();
            eintragMit(menu, SC_RESTORE)->setEnabled(klein);
            eintragMit(menu, SC_MOVE)->setEnabled(!klein);
            eintragMit(menu, SC_MINIMIZE)->setEnabled(!klein);
        });
    }

    // The window menu opens with Alt+Space at the window's corner.
    auto *alt = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    alt->setObjectName(u("FensterSystemMenueTaste"));
    connect(alt, &QShortcut::activated, this,
            [this] { systemMenueZeigen(FensterSystemMenue, mapToGlobal(QPoint(0, 0))); });

    // The application menu is the task button's: a tray icon's menu where the
    // desktop has a tray, else the window's own context menu (the window menu
    // then opens by its key alone).
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        TrayIcon = new QSystemTrayIcon(QIcon(transparentGlyph(markenLogo(36, 24))), this);
        TrayIcon->setObjectName(u("TrayIcon"));
        TrayIcon->setContextMenu(AppSystemMenue);
        TrayIcon->setToolTip(application().Title());
        connect(TrayIcon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason grund) {
                    if (grund != QSystemTrayIcon::Trigger && grund != QSystemTrayIcon::DoubleClick)
                        return;
                    if (isMinimized())
                        SystemBefehl(SC_RESTORE);
                    else {
                        raise();
                        activateWindow();
                    }
                });
        TrayIcon->show();
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        systemMenueZeigen(TrayIcon ? FensterSystemMenue : AppSystemMenue, mapToGlobal(pos));
    });
}

void TFMain::systemMenueZeigen(QMenu *menu, const QPoint &pos)
{
    if (menu && !QApplication::activeModalWidget())
        menu->popup(pos);
}

void TFMain::SystemBefehl(int Befehl)
{
    // As a system command is a message of the queue, it is carried out when
    // the loop takes it; while a modal window is open it is dropped, as the
    // platform would not let the other windows take it.
    QMetaObject::invokeMethod(
        this,
        [this, Befehl] {
            if (QApplication::activeModalWidget())
                return;
            guarded([this, Befehl] {
                bool handled = false;
                AppMessage(Befehl, handled);
                if (!handled)
                    standardBefehl(Befehl);
            });
        },
        Qt::QueuedConnection);
}

void TFMain::standardBefehl(int Befehl)
{
    switch (Befehl) {
    case SC_RESTORE:
        application().Restore();
        break;
    case SC_MOVE:
        if (windowHandle())
            windowHandle()->startSystemMove();
        break;
    case SC_MINIMIZE:
        application().Minimize();
        break;
    case SC_CLOSE:
        close();
        break;
    default:
        break;
    }
}

void TFMain::AppMessage(int SystemBefehl, bool &Handled)
{
    switch (SystemBefehl) {
    case SC_ZAEHLER:
        ButtonStartClick(ButtonStart);
        break;
    case SC_MENUE:
        MenueSichtbar = !MenueSichtbar;
        MenueAnzeigen(MenueSichtbar);
        break;
    case SC_TONLINE_NUR:
        setzeMarke(AppSystemMenue, SC_TONLINE_NUR, true);
        setzeMarke(AppSystemMenue, SC_TONLINE_BTX, false);
        setzeMarke(AppSystemMenue, SC_TONLINE_INTERNET, false);
        KBtxPlus->setChecked(false);
        KInternet->setChecked(false);
        break;
    case SC_TONLINE_BTX:
        setzeMarke(AppSystemMenue, SC_TONLINE_NUR, false);
        setzeMarke(AppSystemMenue, SC_TONLINE_BTX, true);
        setzeMarke(AppSystemMenue, SC_TONLINE_INTERNET, false);
        KBtxPlus->setChecked(true);
        KInternet->setChecked(false);
        break;
    case SC_TONLINE_INTERNET:
        setzeMarke(AppSystemMenue, SC_TONLINE_NUR, false);
        setzeMarke(AppSystemMenue, SC_TONLINE_BTX, false);
        setzeMarke(AppSystemMenue, SC_TONLINE_INTERNET, true);
        KBtxPlus->setChecked(false);
        KInternet->setChecked(true);
        break;
    default:
        break;
    }
    // A program that starts as an icon minimises itself at its first message.
    if (ErsteNachricht) {
        ErsteNachricht = false;
        if (StartAlsSymbol)
            application().Minimize();
    }
    Handled = false;
}

void TFMain::anwendungsEreignisseSetzen()
{
    TApplication &app = application();
    app.setMainForm(this);
    app.OnMinimize = [this] {
        // The task button shows the program's title while it is an icon.
        m_fensterTitel = windowTitle();
        if (!application().Title().isEmpty())
            setWindowTitle(application().Title());
        AppOnMinimize(this);
    };
    app.OnRestore = [this] {
        setWindowTitle(m_fensterTitel);
        AppOnRestore(this);
    };
    connect(&app, &TApplication::titleChanged, this, [this](const QString &titel) {
        if (TrayIcon)
            TrayIcon->setToolTip(titel);
        if (application().isMinimized())
            setWindowTitle(titel);
    });
    // The first message the loop takes from the queue.
    QMetaObject::invokeMethod(
        this,
        [this] {
            guarded([this] {
                bool handled = false;
                AppMessage(KeinSystemBefehl, handled);
            });
        },
        Qt::QueuedConnection);
}

void TFMain::AppOnMinimize(QObject *)
{
    if (!AppSystemMenue)
        return;
    if (Tarifart == 5 && !eintragMit(AppSystemMenue, SC_TONLINE_TITEL)) {
        AppSystemMenue->addSeparator()->setData(SC_TONLINE_TRENNER);
        auto befehl = [this](int wert, const QString &caption, bool frei = true) {
            auto *m = new TMenuItem(caption, AppSystemMenue);
            m->setData(wert);
            m->setEnabled(frei);
            m->OnClick = [this, wert](QObject *) { SystemBefehl(wert); };
            AppSystemMenue->addAction(m);
        };
        const long double basis = TOnlineZuschlagBasis;
        auto pf = [](long double v) { return q(FormatFloat("0", v)); };
        befehl(SC_TONLINE_TITEL, u("Wählen Sie den T-Online Zuschlag:"), false);
        befehl(SC_TONLINE_NUR, u("Nur &T-Online ( + ") + pf(basis) + u(" Pf/ Min.)"));
        befehl(SC_TONLINE_BTX, u("&BTX plus ( + ") + u(" ") + pf(basis + BtxPlusZuschlag) + u(" Pf/ Min.)"));
        befehl(SC_TONLINE_INTERNET,
               u("&Internet ( + ") + u(" ") + pf(basis + InternetZuschlag) + u(" Pf/ Min.)"));
        setzeMarke(AppSystemMenue, SC_TONLINE_NUR, !KBtxPlus->checked() && !KInternet->checked());
        setzeMarke(AppSystemMenue, SC_TONLINE_BTX, KBtxPlus->checked());
        setzeMarke(AppSystemMenue, SC_TONLINE_INTERNET, KInternet->checked());
    }
    setSystemMenuCaption(AppSystemMenue, SC_BEREICH, u("Bereich -> ") + Bereichsname);
    eintragMit(AppSystemMenue, SC_BEREICH)->setEnabled(false);
    setSystemMenuCaption(AppSystemMenue, SC_EINHEITENLAENGE,
                         u("Einheitenlänge -> ") + q(FormatFloat("0.##", Einheitenlaenge)) + u(" Sek"));
    eintragMit(AppSystemMenue, SC_EINHEITENLAENGE)->setEnabled(false);
    MainMenu->update();
}

void TFMain::AppOnRestore(QObject *)
{
    if (!AppSystemMenue)
        return;
    // The T-Online lines live from a minimise on the T-Online tab to the next
    // restore; the area and unit-length lines keep their last texts.
    for (int wert : {SC_TONLINE_TRENNER, SC_TONLINE_TITEL, SC_TONLINE_NUR, SC_TONLINE_BTX,
                     SC_TONLINE_INTERNET}) {
        if (QAction *a = eintragMit(AppSystemMenue, wert)) {
            AppSystemMenue->removeAction(a);
            a->deleteLater();
        }
    }
    MainMenu->update();
}

} // namespace qb
