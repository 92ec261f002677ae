/*
 * Shows a modal information window with an animated header, three tabbed pages and, up to a
 * closing date, a button that opens the prize-draw window. The constructor builds all controls at
 * fixed pixel positions and attaches the handlers; FormShow sizes and centres the window and
 * starts the animation. From there the running labels drive each other through their step and end
 * events: the product name starts the maker's line, which in turn reveals the logo. Choosing a tab
 * turns the page, and the last page has running lines of its own. InfoZeigen owns the window and
 * destroys it after it closes.
 */
#include "counter/info.h"
#include "platform/ui/control.h"

#include <memory>
#include <QPlainTextEdit>
#include <QPushButton>
#include "controls/bmscroll.h"
#include "controls/crlabel.h"
#include "counter/fhaupt.h"
#include "counter/gewinn.h"
#include "platform/core/datetime.h"
#include "platform/ui/colors.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/slots.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/stayontop.h"
#include "platform/ui/tabset.h"
#include "tariff/logo.h"
#include "tariff/werkzeug.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

// Set by InfoZeigen while its window exists, and null again once the destructor has run.
TFInfo *FInfo = nullptr;

namespace {

// Index of the partner page both in the tab set and in the notebook. It must follow if the order
// of the tabs changes.
constexpr int partnerSeite = 2;

QString u(const char *text) { return QString::fromUtf8(text); }

bool hauptfensterOben() { return FMain && FMain->MImVordergrund->checked(); }

TFont schrift(int pixels, TFontStyles style, TColor color, const char *name = "MS Sans Serif")
{
    // The size of 8 is replaced at once by the pixel height, which keeps the text in proportion to
    // the fixed pixel layout.
    TFont f(u(name), 8, style, color);
    f.setPixelHeight(pixels);
    return f;
}

// Creates a running label that stands still: the handlers call Start later. An empty text is
// allowed, as for LProduktName, which gets its text in FormShow.
TRunLabel *laufschrift(QWidget *parent, const char *name, int x, int y, int w, int h,
                       const TFont &font, TRDirection direction, const char *text)
{
    auto *l = named(new TRunLabel(parent), name);
    l->setGeometry(x, y, w, h);
    l->setLabelStyle(rlLowered);
    l->setDirection(direction);
    l->setRFont(font);
    l->setRText(u(text));
    return l;
}

QPlainTextEdit *lesetext(QWidget *page, const char *name, const char *text)
{
    auto *t = named(new QPlainTextEdit(page), name);
    // Takes the page's size as it is now, so the page must have been resized before this call.
    t->setGeometry(0, 0, page->width(), page->height());
    t->setReadOnly(true);
    t->setPlainText(u(text));
    return t;
}

TLabel *zeile(QWidget *parent, const char *name, const char *caption, int x, int y)
{
    auto *l = named(new TLabel(parent), name);
    l->setCaption(u(caption));
    l->move(x, y);
    return l;
}

// The state of the tariffs is named here and again in FormShow, where it is added to
// LStandDerDaten; change both together. The text also refers to the "Lumo" tab by its caption.
const char *const haftungText =
    "Haftungsausschluß\n"
    "\n"
    "Die Angaben zu den Telefonkosten wurden mit großer Sorgfalt nach den Tarifen "
    "der Telekom (Stand März 1997) zusammengestellt. Für ihre Richtigkeit und "
    "Vollständigkeit kann jedoch keine Gewähr übernommen werden; maßgeblich ist "
    "allein die Rechnung der Telekom.\n"
    "\n"
    "Es wird auch keine Gewähr dafür übernommen, daß das Programm auf Ihrem System "
    "fehlerfrei läuft. Für Schäden, die unmittelbar oder mittelbar durch die "
    "Benutzung des Programmes entstehen, wird keine Haftung übernommen.\n"
    "\n"
    "Sollten Sie Probleme mit dem Programm haben, teilen Sie diese bitte schriftlich "
    "dem Autor mit. Die Anschrift finden Sie im Register \"Lumo\".";

// The program version also appears in FormShow and in ILumoDblClick, so a new version has to be
// entered in all three places.
const char *const lumoText =
    "Quorbis 2.0\n"
    "Ein Programm des Lumo-Teams\n"
    "\n"
    "Lumo Software\n"
    "Postfach 12 34\n"
    "12345 Musterstadt\n"
    "\n"
    "Telefon: 0123 / 45 67 80\n"
    "Telefax: 0123 / 45 67 81\n"
    "Mailbox: 0123 / 45 67 82 (bis 28.800 bps)\n"
    "E-Mail: quorbis@lumo.example\n"
    "WWW: http://www.lumo.example/\n"
    "\n"
    "Fehlermeldungen, Fragen und Anregungen erreichen uns auf jedem dieser Wege.\n"
    "\n"
    "© 1997 Lumo Software. Alle Rechte vorbehalten.\n"
    "\n"
    "Quorbis läuft auf Linux-Systemen mit grafischer Oberfläche.\n"
    "\n"
    "Die dreidimensionale Darstellung der Fenster beruht auf dem "
    "Fensterbaukasten Form3D.";

} // namespace

TFInfo::TFInfo(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FInfo"));
    setCaption(u("Informationen zum Programm"));
    setBorderStyle(bsDialog);
    setBorderIcons(biSystemMenu);
    applyColor(this, clSilver);
    applyFont(this, schrift(13, {}, clWindowText));
    // FormKeyUp has to see the keys even while a text field or a button has the focus.
    KeyPreview = true;

    Panel1 = named(new TPanel(this), "Panel1");
    Panel1->setGeometry(2, 2, 360, 307);
    Panel1->setBorderStyle(TBorderStyle::bsSingle);

    BMSQuorban = named(new TBMScroll(Panel1), "BMSQuorban");
    BMSQuorban->setGeometry(5, 5, 64, 64);
    BMSQuorban->setBorderStyle(TBorderStyle::bsNone);
    BMSQuorban->setClickScroll(false);
    BMSQuorban->setColor(clBtnFace);
    BMSQuorban->setBitmap(QPixmap::fromImage(programmLogo(64, 64)));
    BMSQuorban->setScrollIt(true);

    LProduktName = laufschrift(Panel1, "LProduktName", 72, 8, 281, 20,
                               schrift(16, {.Bold = true}, clRed), rdTopToBottom, "");
    LHerstellerZeile = laufschrift(Panel1, "LHerstellerZeile", 132, 44, 141, 20,
                                   schrift(11, {.Bold = true}, clBlack), rdBottomToTop,
                                   "Lumo Software");

    ILumo = named(new TImage(Panel1), "ILumo");
    // Begins right of the maker's line, which ends at 132 + 141 = 273, so the two do not overlap
    // when the logo appears.
    ILumo->setGeometry(274, 28, 80, 35);
    ILumo->setCenter(true);
    ILumo->setPicture(transparentGlyph(markenLogo(80, 35)));
    // Hidden until LHerstellerZeileStep shows it at the end of the header animation.
    ILumo->hide();

    // The tabs stand right above the pages, below the header.
    TabSet = named(new TTabSet(Panel1), "TabSet");
    TabSet->setShape(QTabBar::RoundedNorth);
    // These captions and the pages added below must keep the same order, because a tab index is
    // used directly as a page index.
    TabSet->setTabs({u("Haftung"), u("Lumo"), u("Muster")});
    TabSet->setGeometry(6, 86, 345, 22);
    Notebook1 = named(new TNotebook(Panel1), "Notebook1");
    Notebook1->setGeometry(6, 108, 345, 189);
    QWidget *seiten[3];
    for (const char *name : {"Haftung", "Lumo", "Muster"}) {
        QWidget *page = Notebook1->addPage(u(name));
        // lesetext copies the page's width and height, so the page gets its 345 by 189 pixels
        // before any text is put on it.
        page->resize(Notebook1->size());
        // The page just added is the last one, so its index is the page count less one: 0, 1 and 2
        // for the three names.
        seiten[Notebook1->pages().size() - 1] = page;
    }
    MemoHaftung = lesetext(seiten[0], "MemoHaftung", haftungText);
    MemoLumo = lesetext(seiten[1], "MemoLumo", lumoText);

    // The partner firm's page.
    QWidget *partner = seiten[partnerSeite];
    IPartner = named(new TImage(partner), "IPartner");
    IPartner->setGeometry(8, 8, 64, 48);
    IPartner->setPicture(QPixmap::fromImage(partnerLogo(64, 48)));
    LPartnerName = zeile(partner, "LPartnerName", "Muster Datentechnik GmbH", 84, 10);
    applyFont(LPartnerName, schrift(13, {.Bold = true}, clNavy));
    LPartnerStrasse = zeile(partner, "LPartnerStrasse", "Musterweg 2", 84, 28);
    LPartnerOrt = zeile(partner, "LPartnerOrt", "12345 Musterstadt", 84, 44);
    LPartnerTelefon = zeile(partner, "LPartnerTelefon", "Tel.: 0123 / 98 76 50", 8, 76);
    LPartnerFax = zeile(partner, "LPartnerFax", "Fax: 0123 / 98 76 51", 8, 96);
    LPartnerEMail = zeile(partner, "LPartnerEMail", "E-Mail: info@muster.example", 8, 140);
    LPartnerWWW = zeile(partner, "LPartnerWWW", "WWW: http://www.muster.example/", 8, 160);
    RLSlogan = laufschrift(partner, "RLSlogan", 184, 72, 153, 20, schrift(13, {}, clBlack, "System"),
                           rdRightToLeft, "Ihr Partner für Datentechnik");
    RLSlogan->setSteps(26);
    const char *zweige[] = {"Hardware", "Software", "Schulungen"};
    // Addresses of the member pointers, so that the loop fills the members themselves, which
    // TabSetChange and RLZweig1Step use later.
    TRunLabel **zweigLabels[] = {&RLZweig1, &RLZweig2, &RLZweig3};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "RLZweig" + std::to_string(i + 1);
        *zweigLabels[i] = laufschrift(partner, name.c_str(), 184, 96 + 17 * i, 153, 17,
                                      schrift(11, {.Bold = true}, i == 1 ? clRed : clBlack),
                                      rdRightToLeft, zweige[i]);
        (*zweigLabels[i])->setSteps(2);
    }
    for (TRunLabel *l : {RLSlogan, RLZweig1, RLZweig2, RLZweig3})
        l->setColor(clSilver);

    LStandDerDaten = named(new TLabel(this), "LStandDerDaten");
    LStandDerDaten->setAutoSize(false);
    LStandDerDaten->setGeometry(10, 327, 351, 14);
    LStandDerDaten->setCaption(u("Stand der Daten zu den Telefonkosten:"));
    applyFont(LStandDerDaten, schrift(11, {}, clMaroon));

    ButtonGewinn = named(new QPushButton(u("&Gewinnspiel"), this), "ButtonGewinn");
    ButtonGewinn->setGeometry(0, 344, 113, 25);
    ButtonGewinn->setAutoDefault(false);
    // FormCreate shows it again if the closing date has not passed.
    ButtonGewinn->hide();
    ButtonOk = named(new QPushButton(u("&OK"), this), "ButtonOk");
    ButtonOk->setGeometry(297, 344, 65, 25);
    setCancelButton(ButtonOk);

    OnCreate = [this] { FormCreate(this); };
    OnShow = [this] { FormShow(this); };
    OnKeyUp = [this](int &Key, TShiftState Shift) { FormKeyUp(this, Key, Shift); };
    // Attached only after the tabs and pages exist: setTabs above ran while Notebook1 was still
    // null, and TabSetChange uses it unchecked.
    TabSet->OnChange = [this](QObject *s, int NewTab, bool &Allow) { TabSetChange(s, NewTab, Allow); };
    LProduktName->OnStep = [this](QObject *s) { LProduktNameStep(s); };
    LHerstellerZeile->OnStep = [this](QObject *s) { LHerstellerZeileStep(s); };
    RLSlogan->OnEnd = [this](QObject *s) { RLSloganEnd(s); };
    RLZweig1->OnStep = [this](QObject *s) { RLZweig1Step(s); };
    ILumo->OnDblClick = [this](QObject *s) { ILumoDblClick(s); };
    connectGuarded(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(ButtonOk); });
    connectGuarded(ButtonGewinn, &QPushButton::clicked, this, [this] { ButtonGewinnClick(ButtonGewinn); });

    setStayOnTop(this, true);
    // Comes after the handlers are attached and the buttons exist, since FormCreate uses
    // ButtonGewinn.
    DoCreate();
}

TFInfo::~TFInfo()
{
    DoDestroy();
    // Leaves the pointer alone if it already refers to another window.
    if (FInfo == this)
        FInfo = nullptr;
}

void TFInfo::FormCreate(QObject *)
{
    // Date() carries no time of day, so the closing day itself still counts in full.
    if (Date() <= GewinnspielEnde)
        ButtonGewinn->show();
}

void TFInfo::FormShow(QObject *)
{
    // The window is cut to its contents before it is centred: 344 + 25 + 2 = 371 high and 2 + 360
    // + 2 = 364 wide.
    setClientHeight(ButtonOk->y() + ButtonOk->height() + 2);
    setClientWidth(Panel1->x() + Panel1->width() + 2);
    if (FMain) {
        setTop(ZentriertTop(*this, *FMain));
        setLeft(ZentriertLeft(*this, *FMain));
    }
    LProduktName->setRText(u("Quorbis 2.0"));
    LProduktName->setSpeed(200);
    LHerstellerZeile->setSpeed(LProduktName->Speed());
    // Half the label's height of 20 gives 10 steps. The step handlers stop at half of these, so
    // each header line halts at step 5.
    LProduktName->setSteps(LProduktName->height() / 2);
    LHerstellerZeile->setSteps(LHerstellerZeile->height() / 2);
    LProduktName->Start(0);
    // Brings the page in line with the tab InfoZeigen chose before showing the window, whether or
    // not that choice raised OnChange.
    Notebook1->setPageIndex(TabSet->tabIndex());
    // Adds to the existing caption, so this handler may run only once per window. InfoZeigen
    // creates a new window for each call.
    LStandDerDaten->setCaption(LStandDerDaten->caption() + " " + u("März 1997"));
    FensterImVordergrund(this, hauptfensterOben());
}

void TFInfo::LProduktNameStep(QObject *)
{
    // With 10 steps, steps 0 to 4 return here; step 5 freezes the name halfway through its run and
    // hands over to the maker's line.
    if (LProduktName->CurrentStep() < LProduktName->Steps() / 2)
        return;
    LProduktName->Stop();
    LHerstellerZeile->Start(0);
}

void TFInfo::LHerstellerZeileStep(QObject *)
{
    // Same halfway stop as for the product name; the logo is the last link of the chain.
    if (LHerstellerZeile->CurrentStep() < LHerstellerZeile->Steps() / 2)
        return;
    LHerstellerZeile->Stop();
    ILumo->show();
}

void TFInfo::TabSetChange(QObject *, int NewTab, bool &)
{
    Notebook1->setPageIndex(NewTab);
    if (NewTab != partnerSeite)
        return;
    RLSlogan->Start(0); // ignored while it still runs from an earlier choice
    // The lines that the first one stops take their step before it.
    RLZweig3->Start(0);
    RLZweig2->Start(0);
    RLZweig1->Start(0);
}

// Restarting at each end keeps the slogan running for as long as the window lives, even after
// another tab is chosen.
void TFInfo::RLSloganEnd(QObject *) { RLSlogan->Start(0); }

void TFInfo::RLZweig1Step(QObject *)
{
    // RLZweig1 leads the group: its step handler stops all three lines, and the other two have
    // none. With Steps at 2 the limit is 1, so they halt as soon as its step count reaches 1.
    if (RLZweig1->CurrentStep() < RLZweig1->Steps() / 2)
        return;
    for (TRunLabel *l : {RLZweig1, RLZweig2, RLZweig3})
        l->Stop();
}

void TFInfo::FormKeyUp(QObject *, int &Key, TShiftState Shift)
{
    // The modifiers are compared as a whole set, so Tab together with Ctrl and Alt, for example,
    // is passed over.
    if (Key != Qt::Key_Tab || (Shift != ssCtrl && Shift != (ssShift | ssCtrl)))
        return;
    // Highest valid tab index, 2 for the three tabs. NaechsterReiter picks the new tab from the
    // modifiers, the current tab and this limit.
    const auto letzter = static_cast<std::int16_t>(TabSet->count() - 1);
    TabSet->setTabIndex(NaechsterReiter(Shift, static_cast<std::int16_t>(TabSet->tabIndex()), letzter));
}

void TFInfo::ILumoDblClick(QObject *)
{
    // The window gives up staying on top while the message is open, so that it cannot cover it;
    // afterwards the main window's setting applies again.
    FensterImVordergrund(this, false);
    MessageDlgPos(u("Quorbis\rInterne Versionsnummer: 2.00"), mtInformation, mbOK, 0, Left(), Top() + 150);
    FensterImVordergrund(this, hauptfensterOben());
}

void TFInfo::ButtonGewinnClick(QObject *)
{
    GewinnZeigen(this);
    // GewinnZeigen leaves it to its caller to restore the stay-on-top setting.
    FensterImVordergrund(this, hauptfensterOben());
}

void TFInfo::ButtonOkClick(QObject *) { Close(); }

void InfoZeigen()
{
    // Closing only ends ShowModal here; the window remains valid until the reset below. FMain is
    // also its Qt parent, but a widget deleted first leaves its parent's child list, so it is not
    // deleted twice.
    auto fenster = std::make_unique<TFInfo>(FMain);
    FInfo = fenster.get();
    fenster->TabSet->setTabIndex(0);
    fenster->ShowModal();
    // Destroys the window, which also clears FInfo, before the main window gets its stay-on-top
    // setting back.
    fenster.reset();
    if (FMain)
        FensterImVordergrund(FMain, FMain->MImVordergrund->checked());
}

} // namespace qb
