// The window openers of the main window, the calculator open flags, the
// fixed messages about Telekom services, the log menu commands and the two
// program-end commands.
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include "calculators/calc0137.h"
#include "calculators/calc0180.h"
#include "calculators/calc0190.h"
#include "calculators/calceuro.h"
#include "calculators/calchost.h"
#include "calculators/calcmobl.h"
#include "calculators/calcnati.h"
#include "calculators/calcopen.h"
#include "calculators/calcpers.h"
#include "calculators/calcplus.h"
#include "calculators/calcwelt.h"
#include "calculators/tonline.h"
#include "calllog/calloghost.h"
#include "calllog/fkosten.h"
#include "calllog/fprotkol_def.h"
#include "calllog/fproview.h"
#include "calllog/fnummer.h"
#include "counter/fhaupt.h"
#include "counter/state/logsettings.h"
#include "platform/core/errors.h"
#include "platform/ui/beep.h"
#include "platform/ui/image.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/slots.h"
#include "platform/ui/speedbutton.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

namespace {

// Reads the literal as UTF-8, which carries the umlauts and the sharp s of the messages below into
// Qt's strings.
QString u(const char *text) { return QString::fromUtf8(text); }

// What the calculator windows take from the main window.
class Rechnerwirt final : public CalculatorHost {
public:
    // FMain is looked up at every call and not stored, so this object can exist before the main
    // window does. Without a window the caller gets null.
    QWidget *mainWindow() const override { return FMain; }
    // Without a main window the answer is false. The menu item's check mark is the setting itself;
    // no second copy is kept here.
    bool stayOnTop() const override { return FMain && FMain->MImVordergrund->checked(); }
    // The national calculator's City button.
    void openCityCalculator(QObject *sender) override
    {
        // Takes the same path as the menu item and the tool button. The handler ignores its
        // argument, so the calculator's sender has no effect on what opens.
        if (FMain)
            FMain->SpeedCityTarifeClick(sender);
    }
    // The City comparison calculator's "Mehr Informationen".
    void openCityInformation(QObject *sender) override
    {
        // The information window is modal: this call comes back after it is closed, when the main
        // window has taken its stay-on-top setting again.
        if (FMain)
            FMain->MCityPlusundCityWeekendClick(sender);
    }
};

// Holds no state of its own. Its address is what menuesVerbinden registers and what
// rechnerSchliessen compares, so it has to outlive the main window, which an object at namespace
// scope does.
Rechnerwirt rechnerwirt;

// What the call log takes from the main window.
class Protokollwirt final : public CallLogHost {
public:
    TForm3D *mainWindow() const override { return FMain; }
    bool stayOnTop() const override { return FMain && FMain->MImVordergrund->checked(); }
    bool signalTones() const override { return FMain && FMain->MSignaltoene->checked(); }
    void showLogName(const QString &fileName) override
    {
        // The caption of the popup item is also the store: shownLogName reads the name back from
        // there. A caption changed for display alone would change the name that the log gets.
        if (FMain)
            FMain->MPopUpProtokollName->setCaption(fileName);
    }
    void showLogFolder(const QString &folder) override
    {
        if (FMain)
            FMain->MPopUpProtokollPfad->setCaption(folder);
    }
    void reportWriteFailure(const QString &text) override
    {
        if (FMain)
            FMain->Schreibfehler(text);
    }
    void saveAllSettings() override { EinstellungenSpeichern(); }
    void showInfoMode(int mode) override
    {
        if (!FMain)
            return;
        // The three marks are kept exclusive by hand. Mode 1 marks the end of the call and 2 its
        // beginning; whatever else comes, such as 0 or 3, marks MInfoKeine, so exactly one mark is
        // set. InfoModus is not written here, unlike in the click handlers.
        FMain->MInfoBeiGespraechsende->setChecked(mode == 1);
        FMain->MInofZuGespraechsbeginn->setChecked(mode == 2);
        FMain->MInfoKeine->setChecked(mode != 1 && mode != 2);
    }
    bool logSymbolChosen() const override { return FMain && FMain->MProtokollsymbol->checked(); }
    void setLogSymbolChosen(bool chosen) override
    {
        if (!FMain)
            return;
        FMain->MProtokollsymbol->setChecked(chosen);
        // The picture needs both conditions. With ProtokollModus 0 and chosen true the menu item
        // is ticked but the picture stays hidden; with ProtokollModus 1 the same call shows it.
        FMain->ImageProtokollAnzeige->setVisible(ProtokollModus >= 1 && chosen);
    }
    void updateLogControls() override
    {
        if (FMain)
            FMain->ProtokollSymbolAktualisieren();
    }
    QString shownLogName() const override
    {
        // Gives back what showLogName last put into the caption, or the item's initial caption if
        // nothing has been shown yet. Without a main window the string is empty.
        return FMain ? FMain->MPopUpProtokollName->caption() : QString();
    }
    QString shownLogFolder() const override
    {
        return FMain ? FMain->MPopUpProtokollPfad->caption() : QString();
    }
};

Protokollwirt protokollwirt;

// Keeps a control greyed whatever enables it later (the log mode, a parent
// enabled again): a command without its window must never take a click.
class GreyLock final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends this event after the state has changed, so isEnabled already tells the new one.
        // Greying the control again sends a second event, which finds it disabled and does
        // nothing; the recursion ends there.
        if (event->type() == QEvent::EnabledChange) {
            auto *w = qobject_cast<QWidget *>(watched);
            if (w && w->isEnabled())
                w->setEnabled(false);
        }
        // The event is watched, not consumed: the control must still get it to repaint itself in
        // its new state.
        return false;
    }
};

// Name of the dynamic property that marks a push button as connected. Tool buttons and menu items
// can be asked for their OnClick; a push button's signal connection offers no such public test, so
// knopfVerbinden leaves this mark for hatKlickHandler.
const char *const KlickHandler = "quorbisClickHandler";


} // namespace

// Must run when the menus and buttons exist, since it uses them without a null check, and before
// befehleOhneFensterSperren, which greys out for good whatever has no handler by then. Shortcuts
// are collected once at the end, so an action that gets its key later has to be added to the
// window separately.
void TFMain::menuesVerbinden()
{
    setCalculatorHost(&rechnerwirt);
    setCallLogHost(&protokollwirt);

    // The member pointer is captured by value, because the parameter is gone when the click comes.
    // The handler receives the Sender that the item reports.
    auto bind = [this](TMenuItem *item, void (TFMain::*handler)(QObject *)) {
        item->OnClick = [this, handler](QObject *Sender) { (this->*handler)(Sender); };
    };
    auto bindSpeed = [this](TSpeedButton *b, void (TFMain::*handler)(QObject *)) {
        b->OnClick = [this, handler](QObject *Sender) { (this->*handler)(Sender); };
    };

    // Calculators: each by its menu item and its tool button.
    auto bindOpener = [&](TMenuItem *item, TSpeedButton *b, void (TFMain::*handler)(QObject *)) {
        // Both controls get the same handler, so a command behaves alike from either place:
        // MNational and SpeedNational both end in openCalculator(FRechnerNational).
        bind(item, handler);
        bindSpeed(b, handler);
    };
    bindOpener(MNational, SpeedNational, &TFMain::MNationalClick);
    bindOpener(MMobilfunk, SpeedMobil, &TFMain::MMobilfunkClick);
    bindOpener(M0137, Speed0137, &TFMain::M0137Click);
    bindOpener(M0180x, Speed0180, &TFMain::M0180xClick);
    bindOpener(M0190x, Speed0190, &TFMain::M0190xClick);
    bindOpener(MTOnline, SpeedTOnline, &TFMain::MTOnlineClick);
    bindOpener(MEuropa, SpeedEuropa, &TFMain::MEuropaClick);
    bindOpener(MWelt, SpeedWelt, &TFMain::MWeltClick);
    bindOpener(MPersnlicherTarif, SpeedMeinTarif, &TFMain::MPersnlicherTarifClick);
    // Mind the spelling: MCityPlusundCityWeenkend opens the calculator, while
    // MCityPlusundCityWeekend, bound further down, opens the information window. Exchanging the
    // two still compiles.
    bindOpener(MCityPlusundCityWeenkend, SpeedCityTarife, &TFMain::SpeedCityTarifeClick);

    // Modal windows.
    bind(Gesamtkostenbetrachten1, &TFMain::MGesamtkostenbetrachten1Click);
    bindSpeed(SpeedButtonKosten, &TFMain::MGesamtkostenbetrachten1Click);
    bind(MVerbindugnsInfoVerwalten, &TFMain::MVerbindugnsInfoVerwaltenClick);
    bind(MInfo, &TFMain::SpeedInfoClick);
    bindSpeed(SpeedInfo, &TFMain::SpeedInfoClick);
    bind(MGewinnspiel, &TFMain::MGewinnspielClick);
    bind(Optionen1, &TFMain::Optionen1Click);
    bindSpeed(SpeedButtonOptionen, &TFMain::Optionen1Click);
    ILumo->OnDblClick = [this](QObject *Sender) { ILumoDblClick(Sender); };

    // Information windows.
    bind(MFunkrufNetze, &TFMain::MFunkrufNetzeClick);
    bind(Anrufweiterschaltung1, &TFMain::Anrufweiterschaltung1Click);
    bind(MISDN, &TFMain::MISDNClick);
    bind(MDreierkonferenz, &TFMain::MDreierkonferenzClick);
    bind(MCityPlusundCityWeekend, &TFMain::MCityPlusundCityWeekendClick);
    // Push buttons go through knopfVerbinden and not through a plain connect, as they need the
    // mark that keeps them from being greyed out.
    knopfVerbinden(ButtonInfoEuro, &TFMain::ButtonInfoEuroClick);
    knopfVerbinden(ButtonInfoWelt, &TFMain::ButtonInfoWeltClick);

    // Log windows.
    bind(Protokollverwaltung1, &TFMain::MProtokollverwaltungClick);
    // Two menu items, the tool button and a double click on the log picture all lead to
    // SpeedProtokollClick.
    for (TMenuItem *m : {MProtokollBetrachten, PopUpProtokollbetrachten})
        bind(m, &TFMain::SpeedProtokollClick);
    bindSpeed(SpeedProtokoll, &TFMain::SpeedProtokollClick);
    ImageProtokollAnzeige->OnDblClick = [this](QObject *Sender) { SpeedProtokollClick(Sender); };

    // Fixed messages.
    knopfVerbinden(ButtonInfo0137, &TFMain::ButtonInfo0137Click);
    bind(MInlandsauskunft, &TFMain::MInlandsauskunftClick);
    bind(MKomfortauskunft2, &TFMain::MKomfortauskunft2Click);
    bind(MAuslandsauskunft, &TFMain::MAuslandsauskunftClick);
    bind(MAnmeldunghandvermittelterVerbindungen1,
         &TFMain::MAnmeldunghandvermittelterVerbindungen1Click);
    bind(MStoerungsannahme, &TFMain::MStoerungsannahmeClick);
    bind(MTelegrammaufnahme, &TFMain::MTelegrammaufnahmeClick);
    bind(MTelefonzellen, &TFMain::MTelefonzellenClick);
    bind(MGebuehrenimpuls, &TFMain::MGebuehrenimpulsClick);
    bind(MEinzelverbindungsuebersicht, &TFMain::MEinzelverbindungsuebersichtClick);
    bind(M130, &TFMain::M130Click);
    bind(MSeelsorge, &TFMain::MSeelsorgeClick);
    bind(MNotruf, &TFMain::MNotrufClick);
    bind(RechteMaustaste1, &TFMain::RechteMaustaste1Click);

    // Log commands.
    bind(MInfoKeine, &TFMain::MInfoKeineClick);
    bind(MInfoBeiGespraechsende, &TFMain::MInfoBeiGespraechsendeClick);
    bind(MInofZuGespraechsbeginn, &TFMain::MInofZuGespraechsbeginnClick);
    bind(MProtokollsymbol, &TFMain::MProtokollsymbolClick);
    bind(MPopUpProtokollsymbolverbergen1, &TFMain::MPopUpProtokollsymbolverbergen1Click);

    // Program end.
    bindSpeed(SpeedExit, &TFMain::SpeedExitClick);
    bind(Beenden1, &TFMain::Beenden1Click);

    // The panels and the menu bar.
    for (TMenuItem *m : {MenueVerbergen, MenueleisteZeigen})
        bind(m, &TFMain::MenueleisteZeigenClick);
    // The handler flips MSymbolleiste whichever of the three items was clicked, so that item alone
    // holds the state and the others are mere triggers.
    for (TMenuItem *m : {MSymbolleiste, MSymbolleisteanzeigen, Symbolleisteentfernen1})
        bind(m, &TFMain::MSymbolleisteClick);
    // These items and the two arrow buttons share one toggle. It decides by the arrow that is
    // visible, not by the sender, so each of them can both open and close the tariff panel.
    for (TMenuItem *m : {MTarifbereichzeigen, MTarifbereichwhlen})
        bind(m, &TFMain::ButtonBereicheClick);
    for (QPushButton *b : {ButtonArrowDown, ButtonArrowUp})
        knopfVerbinden(b, &TFMain::ButtonBereicheClick);
    bind(PMErscheinungsbildOldstyle, &TFMain::PMErscheinungsbildOldstyleClick);

    // The window takes the menu keys itself too, so they keep working while
    // the menu bar is hidden.
    for (QAction *a : findChildren<QAction *>())
        if (!a->shortcut().isEmpty())
            addAction(a);
}

void TFMain::knopfVerbinden(QPushButton *b, void (TFMain::*handler)(QObject *))
{
    // The clicked signal does not name its button, so b is captured and handed to the handler as
    // the Sender.
    connectGuarded(b, &QPushButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
    b->setProperty(KlickHandler, true);
}

// A property that was never set reads as false. A button connected by other means than
// knopfVerbinden therefore counts as having no handler.
bool TFMain::hatKlickHandler(const QPushButton *b) { return b->property(KlickHandler).toBool(); }

// Menu items, tool buttons and push buttons whose windows this version of the
// program does not have yet are greyed out for good, so that none of them
// takes a click and does nothing, whatever would enable it later.
void TFMain::befehleOhneFensterSperren()
{
    for (TMenuItem *m : findChildren<TMenuItem *>()) {
        // Separators carry no command, and an item with a submenu must stay enabled, or the
        // commands below it could not be reached.
        if (m->isSeparator() || m->menu() || m->OnClick)
            continue;
        m->setEnabled(false);
        // The inner setEnabled emits the signal once more, this time with false, so it stops after
        // one round. With m as the context the connection ends together with the item.
        QObject::connect(m, &QAction::enabledChanged, m, [m](bool an) {
            if (an)
                m->setEnabled(false);
        });
    }
    // One filter serves all locked buttons. As a child of the main window it lives as long as the
    // window and needs no delete.
    auto *sperre = new GreyLock(this);
    auto sperren = [sperre](QWidget *w) {
        w->setEnabled(false);
        w->installEventFilter(sperre);
    };
    for (TSpeedButton *b : findChildren<TSpeedButton *>())
        if (!b->OnClick)
            sperren(b);
    // The search goes through all levels of children, so buttons of any window already parented to
    // this one would be locked as well. Windows created later are not touched.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (!hatKlickHandler(b))
            sperren(b);
}

// --- calculators ------------------------------------------------------------------------

void TFMain::MNationalClick(QObject *)
{
    openCalculator(FRechnerNational);
}

void TFMain::MMobilfunkClick(QObject *)
{
    openCalculator(FRechnerMobil);
}

void TFMain::M0137Click(QObject *)
{
    openCalculator(FRechner0137);
}

void TFMain::M0180xClick(QObject *)
{
    openCalculator(FRechner0180);
}

void TFMain::M0190xClick(QObject *)
{
    openCalculator(FRechner0190);
}

void TFMain::MTOnlineClick(QObject *)
{
    openCalculator(FRechnerTOnline);
}

void TFMain::MEuropaClick(QObject *)
{
    openCalculator(FRechnerEuro);
}

void TFMain::MWeltClick(QObject *)
{
    openCalculator(FRechnerWelt);
}

void TFMain::MPersnlicherTarifClick(QObject *)
{
    openCalculator(FRechnerPers);
}

// Also reached from the national calculator, through the host's openCityCalculator.
void TFMain::SpeedCityTarifeClick(QObject *)
{
    openCalculator(FRechnerCity);
}

void TFMain::rechnerSchliessen()
{
    // Open calculators are destroyed before the main window, so that they save.
    destroyOpenCalculators();
    // Comes after the destruction, so that calculators still have their host while they save and
    // close. The comparison leaves a host alone that someone else has registered in the meantime.
    if (calculatorHost() == &rechnerwirt)
        setCalculatorHost(nullptr);
}

// --- modal windows -------------------------------------------------------------------------

void TFMain::MGesamtkostenbetrachten1Click(QObject *)
{
    KostenAnzeigeZeigen();
}

void TFMain::MVerbindugnsInfoVerwaltenClick(QObject *)
{
    VerbindungsInfoZeigen(u("&Ok"));
}

void TFMain::MProtokollverwaltungClick(QObject *)
{
    ProtokollverwaltungZeigen();
}

void TFMain::SpeedProtokollClick(QObject *)
{
    ProtokollViewZeigen();
}

// --- fixed messages ----------------------------------------------------------------------------

void TFMain::hinweisZeigen(std::initializer_list<const char *> texte, bool mitTon)
{
    // The window gives up its stay-on-top state while the boxes are open, so that it does not
    // cover them.
    FensterImVordergrund(this, false);
    // Sounds once before the first box, not once per text, and depends on the signal tone setting.
    if (mitTon)
        SignalTon(MSignaltoene->checked(), MB_ICONASTERISK, 1);
    for (const char *text : texte)
        meldung(u(text));
    // Read from the menu item again and not from a value saved before the boxes, so the current
    // setting counts.
    FensterImVordergrund(this, MImVordergrund->checked());
}

void TFMain::ButtonInfo0137Click(QObject *)
{
    // The 0137/0138 calculator's info button shows the same message.
    Info0137Zeigen(*this, MImVordergrund->checked());
}

void TFMain::MInlandsauskunftClick(QObject *)
{
    // Neighbouring literals join into one text, with \r as the line break. A comma between them
    // would start a second message box instead.
    hinweisZeigen({"Die Verbindung zur Standardauskunft (01188) wird mit 0,60 DM berechnet. \r"
                   "Es werden maximal zwei Telefonnummern mitgeteilt."});
}

void TFMain::MKomfortauskunft2Click(QObject *)
{
    // The second box comes only after the first is confirmed.
    hinweisZeigen({"Unter 01189 erhalten Sie beliebig viele Telefonnummern, Adressen und PLZ.\r"
                   "Sie können auch Informationen zu Notdiensten von Ärzten und Apotheken,\r"
                   "zu Wetter, Sport, Umwelt u.a.m. erhalten (auch per Fax, Brief oder eMail).\r"
                   "Eine Minute kostet 1,92 DM.",
                   "Nutzen Sie den speziellen Tarif des Zählers zur Kontrolle.\r"
                   "Sie finden ihn unter \"Tarifbereiche-Andere-Komfortauskunft\" (rechte Maustaste)."});
}

void TFMain::MAuslandsauskunftClick(QObject *)
{
    hinweisZeigen({"Für den Anruf bei der Auslandsauskunft (00118)\rwerden 0,96 DM berechnet."});
}

void TFMain::MAnmeldunghandvermittelterVerbindungen1Click(QObject *)
{
    hinweisZeigen({"Die Anmeldung handvermittelter Verbindungen ist kostenlos."});
}

void TFMain::MStoerungsannahmeClick(QObject *)
{
    hinweisZeigen({"Anrufe bei der Störungsannahme (01171) sind kostenlos."});
}

void TFMain::MTelegrammaufnahmeClick(QObject *)
{
    hinweisZeigen({"Anrufe bei der Telegrammaufnahme sind kostenlos."});
}

void TFMain::MTelefonzellenClick(QObject *)
{
    hinweisZeigen({"An öffentlichen Fernsprechern gelten dieselben Zeiteinheiten wie an privaten Anschlüssen.\r"
                   "Bei Verwendung von Münzen bzw. einer 12 DM Telefonkarte: 20 Pf pro Tarifeinheit.\r"
                   "Bei Verwendung einer 50 DM Telefonkarte: 19 Pf pro Tarifeinheit."});
}

void TFMain::MGebuehrenimpulsClick(QObject *)
{
    hinweisZeigen({"Die Einrichtung des Zählimpulses kostet im Normalfall einmalig 19 DM.\r"
                   "In den Folgemonaten werden 0,99 DM pro Monat berechnet."});
}

void TFMain::MEinzelverbindungsuebersichtClick(QObject *)
{
    hinweisZeigen({"Die Einrichtung der EVÜ kostet im Normalfall einmalig 19 DM.\r"
                   "Es fallen keine weiteren Kosten an."});
}

void TFMain::M130Click(QObject *)
{
    hinweisZeigen({"Anrufe bei Telefonnummern, die mit \"0130\" beginnen,\rsind kostenlos."});
}

void TFMain::MSeelsorgeClick(QObject *)
{
    hinweisZeigen({"Für die Telefonnummern 11101 (evangelisch), 11102 (katholisch) und 11103 (Wohlfahrtspflege) wird eine Gebühreneinheit berechnet.\r"
                   "Die Umstellung auf kostenfreie Anrufmöglichkeit ist geplant."});
}

void TFMain::MNotrufClick(QObject *)
{
    hinweisZeigen({"Anrufe bei Polizei (110) und Feuerwehr (112) sind kostenlos."});
}

void TFMain::RechteMaustaste1Click(QObject *)
{
    // The closing true asks for the signal tone, which the other messages here do without.
    hinweisZeigen({"Zur Änderung von Eigenschaften bzw. zur schnellen\r"
                   "Tarifbereichswahl erreichen Sie auf vielen Objekten\r"
                   "mit der rechten Maustaste ein Kontextmenü."}, true);
}

// --- log commands ------------------------------------------------------------------------------

void TFMain::MInfoKeineClick(QObject *)
{
    // Marks and InfoModus have to change together: 0 is none, 1 the end of the call, 2 its
    // beginning. showInfoMode uses the same numbers when the log sets the marks.
    MInfoKeine->setChecked(true);
    MInfoBeiGespraechsende->setChecked(false);
    MInofZuGespraechsbeginn->setChecked(false);
    InfoModus = 0;
}

void TFMain::MInfoBeiGespraechsendeClick(QObject *)
{
    MInfoKeine->setChecked(false);
    MInfoBeiGespraechsende->setChecked(true);
    MInofZuGespraechsbeginn->setChecked(false);
    InfoModus = 1;
}

void TFMain::MInofZuGespraechsbeginnClick(QObject *)
{
    MInfoKeine->setChecked(false);
    MInfoBeiGespraechsende->setChecked(false);
    MInofZuGespraechsbeginn->setChecked(true);
    InfoModus = 2;
}

void TFMain::MProtokollsymbolClick(QObject *)
{
    // The handler flips the mark itself, so the item must not flip on its own at a click too, or
    // the two changes would cancel out.
    MProtokollsymbol->setChecked(!MProtokollsymbol->checked());
    ProtokollSymbolAktualisieren();
}

void TFMain::MPopUpProtokollsymbolverbergen1Click(QObject *)
{
    // Clears the mark and does not toggle it, so a repeated call leaves the picture hidden.
    // MProtokollsymbol brings it back.
    MProtokollsymbol->setChecked(false);
    ProtokollSymbolAktualisieren();
}

// --- program end ---------------------------------------------------------------------------------

void TFMain::SpeedExitClick(QObject *) { close(); }

// Both end commands go through close(), as the system menu's close command does, so the window's
// close handling runs the same way for all three.
void TFMain::Beenden1Click(QObject *) { close(); }

} // namespace qb
