// The controls of the main window at their designed places and states.
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include "counter/fhaupt.h"
#include "platform/ui/control.h"
#include "tariff/logo.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/gauge.h"
#include "platform/ui/hints.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/tabset.h"
#include "platform/ui/timer.h"

namespace qb {

namespace {

// Captions hold umlauts as UTF-8 bytes, so the text goes through fromUtf8; a Latin-1 conversion
// would turn "Zähler" into two wrong characters where the ä stands. The source has to stay saved
// as UTF-8 for this to hold.
QString u(const char *text) { return QString::fromUtf8(text); }

// Base helper for the panels, with x and y counted from the parent's top-left corner. No layout is
// involved, so a moved or resized parent does not rearrange its children. The parent given here
// also owns the panel and deletes it.
TPanel *panel(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *p = named(new TPanel(parent), name);
    p->setGeometry(x, y, w, h);
    return p;
}

// A counter display: sunk, bold, in the pale yellow of the defaults.
TPanel *anzeige(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    TPanel *p = panel(parent, name, x, y, w, h);
    p->setBevelOuter(TPanelBevel::bvLowered);
    p->setBorderStyle(TBorderStyle::bsSingle);
    // The number is read as blue, green, red from the high byte down, the VCL order: blue is E8
    // and green and red are FF, which gives pale yellow. Read as red, green, blue it would be a
    // pale cyan. The same order applies to the other hex colours passed to setColor and TFont
    // here.
    p->setColor(0xE8FFFF);
    applyFont(p, TFont(u("MS Sans Serif"), 10, TFontStyles{true}, clBlack));
    return p;
}

// Builds a group of choices with the first one selected. An item's index is its place in the
// braces, so reordering the texts changes what an index means to code that reads it. The
// ampersands mark the Alt keys.
TRadioGroup *radios(QWidget *parent, const char *name, const char *caption,
                    std::initializer_list<const char *> items, int x, int y, int w, int h)
{
    auto *rg = named(new TRadioGroup(parent), name);
    rg->setCaption(u(caption));
    QStringList list;
    for (const char *i : items)
        list << u(i);
    rg->setItems(list);
    rg->setGeometry(x, y, w, h);
    // Comes after setItems, because index 0 refers to an item that has to exist first. Without
    // this line the group would depend on the class's own default selection.
    rg->setItemIndex(0);
    return rg;
}

// The height defaults to 17; the boxes that sit on the bevelled 28 pixel panels pass 18. The
// ticked state is not set here, so a box keeps the default of its class.
TCheckBox *box(QWidget *parent, const char *name, const char *caption, int x, int y, int w,
               int h = 17)
{
    auto *cb = named(new TCheckBox(parent), name);
    cb->setCaption(u(caption));
    cb->setGeometry(x, y, w, h);
    return cb;
}

QPushButton *knopf(QWidget *parent, const char *name, const char *caption, int x, int y, int w,
                   int h)
{
    auto *b = named(new QPushButton(u(caption), parent), name);
    b->setGeometry(x, y, w, h);
    // In a dialog, Qt lets the Enter key press an auto-default button. Switching it off keeps a
    // button from reacting to Enter merely because it has the focus.
    b->setAutoDefault(false);
    return b;
}

// Creates a menu entry and appends it, so the order of the calls is the order on the screen. The
// menu is passed as parent because QMenu::addAction(QAction *) takes no ownership. No handler is
// connected here; the caller gets the pointer back to keep.
TMenuItem *item(QMenu *menu, const char *name, const char *caption,
                const QKeySequence &key = {})
{
    auto *m = named(new TMenuItem(u(caption), menu), name);
    // Without a key argument the sequence is empty and setShortCut is not called, so the entry
    // keeps whatever state it was created with.
    if (!key.isEmpty())
        m->setShortCut(key);
    menu->addAction(m);
    return m;
}

// Like item, but the entry can carry a check mark. It starts unchecked, Qt's default, and no group
// is formed, so entries made here do not clear one another.
TMenuItem *schalter(QMenu *menu, const char *name, const char *caption,
                    const QKeySequence &key = {})
{
    TMenuItem *m = item(menu, name, caption, key);
    m->setCheckable(true);
    return m;
}

// Serves three uses: a submenu when parent is given, and a menu bar entry or a free right-click
// menu when parent is null. The owner is separate from the parent menu because addMenu does not
// take ownership.
QMenu *untermenue(QWidget *owner, QMenu *parent, const char *name, const char *caption)
{
    auto *m = named(new QMenu(u(caption), owner), name);
    // A QMenu appears in its parent through a separate QAction. Giving that action the same name
    // lets it be found by name too; since menu and action then share one name, a lookup has to
    // tell them apart by type.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    if (parent)
        parent->addMenu(m);
    return m;
}

// The tool bar's pictures: 16 x 16, drawn here, on a teal background that the
// button makes transparent (its bottom-left pixel).
QImage bildchen(int art)
{
    // RGB32 has no usable alpha, so transparency rests on the teal background alone. The pictures
    // below leave column 0 untouched, which keeps the bottom-left pixel (0,15) teal; a new picture
    // has to do the same.
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 128));
    QPainter p(&img);
    // Smoothed edges would blend the teal into the drawing and leave mixed pixels that no longer
    // equal the background colour, visible as a fringe around the picture.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor schwarz(0, 0, 0), weiss(255, 255, 255), rot(192, 0, 0), blau(0, 0, 160),
        gelb(255, 255, 0), grau(128, 128, 128), gruen(0, 128, 0), hell(192, 192, 192);
    // Shared body of pictures 0 to 5, which differ in the display colour. It captures the painter
    // by reference and leaves the pen black, so a case that draws more lines afterwards starts
    // with that pen.
    auto rechner = [&](const QColor &feld) {
        // a pocket calculator with a coloured display
        p.fillRect(3, 1, 10, 14, hell);
        p.setPen(schwarz);
        // With a one pixel pen drawRect covers one pixel more than its width and height: 9 by 13
        // outlines columns 3 to 12 and rows 1 to 14, exactly the 10 by 14 area filled above.
        p.drawRect(3, 1, 9, 13);
        p.fillRect(5, 3, 6, 3, feld);
        // Nine single-pixel keys at columns 5, 7, 9 and rows 8, 10, 12, below the display, which
        // ends at row 5.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.fillRect(5 + c * 2, 8 + r * 2, 1, 1, schwarz);
    };
    // The number is the button's place in the table knoepfe in buildControls, so both have to be
    // changed together. A number outside 0 to 14 matches no case and returns a plain teal square.
    switch (art) {
    case 0: rechner(gruen); break;                 // national
    // The aerial is painted after the calculator because it lies over its upper right edge,
    // columns 12 to 14 and rows 0 to 5.
    case 1: rechner(blau); p.fillRect(12, 0, 3, 6, schwarz); break; // mobile: aerial
    case 2: rechner(gelb); break;                  // 0137/0138
    // This display colour is deliberately distinct from the background teal (0,128,128) in value;
    // an equal colour would count as background and become transparent as well.
    case 3: rechner(QColor(0, 160, 160)); break;   // 0180x
    case 4: rechner(rot); break;                   // 0190x
    case 5: rechner(QColor(255, 0, 255)); break;   // T-Online
    case 6:                                        // Europe: a blue flag with stars
        p.fillRect(1, 3, 14, 10, blau);
        p.setPen(gelb);
        // Eight points in a ring around (8,8), clockwise from the top: i = 0 gives (8,4), i = 2
        // gives (12,8), i = 4 gives (8,12). They stay inside the flag, which covers rows 3 to 12.
        for (int i = 0; i < 8; ++i) {
            static const int xs[] = {8, 11, 12, 11, 8, 5, 4, 5};
            static const int ys[] = {4, 5, 8, 11, 12, 11, 8, 5};
            p.drawPoint(xs[i], ys[i]);
        }
        break;
    case 7:                                        // world: a globe
        p.setBrush(QColor(0, 128, 255));
        p.setPen(schwarz);
        p.drawEllipse(1, 1, 13, 13);
        p.fillRect(4, 4, 4, 3, gruen);
        p.fillRect(8, 8, 4, 4, gruen);
        break;
    case 8:                                        // personal tariffs: a person
        p.setBrush(QColor(255, 200, 160));
        p.setPen(schwarz);
        p.drawEllipse(5, 1, 5, 5);
        p.fillRect(3, 8, 10, 7, rot);
        break;
    case 9:                                        // CityPlus + CityWeekend: houses
        p.fillRect(1, 6, 6, 9, rot);
        p.fillRect(8, 3, 7, 12, grau);
        p.fillRect(10, 5, 1, 1, gelb);
        p.fillRect(12, 5, 1, 1, gelb);
        p.fillRect(10, 8, 1, 1, gelb);
        p.fillRect(12, 8, 1, 1, gelb);
        break;
    case 10:                                       // cost overview: coins
        p.setPen(schwarz);
        p.setBrush(gelb);
        p.drawEllipse(1, 8, 8, 6);
        p.drawEllipse(6, 2, 8, 6);
        break;
    case 11:                                       // log: a sheet with lines
        p.fillRect(3, 1, 10, 14, weiss);
        p.setPen(schwarz);
        p.drawRect(3, 1, 9, 13);
        // Text lines at rows 4, 6, 8, 10 and 12, inside the frame whose lower edge is row 14.
        for (int y = 4; y < 14; y += 2)
            p.drawLine(5, y, 10, y);
        break;
    case 12:                                       // options: sliders
        p.setPen(schwarz);
        for (int y : {3, 8, 13})
            p.drawLine(1, y, 14, y);
        // The knobs are 5 pixels high and centred on their tracks: rows 1 to 5 around track 3, 6
        // to 10 around 8, 11 to 15 around 13. They are drawn after the tracks so as to cover them.
        p.fillRect(4, 1, 3, 5, blau);
        p.fillRect(10, 6, 3, 5, blau);
        p.fillRect(6, 11, 3, 5, blau);
        break;
    case 13:                                       // information: an "i"
        p.setBrush(blau);
        p.setPen(schwarz);
        p.drawEllipse(1, 1, 13, 13);
        p.fillRect(7, 3, 2, 2, weiss);
        p.fillRect(7, 6, 2, 6, weiss);
        break;
    case 14:                                       // program end: an open door
        p.fillRect(2, 1, 9, 14, QColor(128, 64, 0));
        // The light area runs to the right edge of the brown one, column 10, so brown remains on
        // the left, above and below. The red arrow then starts at column 11 and has its tip at
        // (15,8).
        p.fillRect(4, 2, 7, 12, QColor(255, 255, 192));
        p.fillRect(8, 7, 1, 2, schwarz);
        p.setPen(rot);
        p.drawLine(11, 8, 15, 8);
        p.drawLine(13, 6, 15, 8);
        p.drawLine(13, 10, 15, 8);
        break;
    }
    return img;
}

// Less room beside a tab's text than the style gives.
class EngeReiter : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override
    {
        // This metric is the extra width the style adds to a tab beyond its text and icon, both
        // sides together, so 10 means about 5 pixels on each side. Other metrics go on to the base
        // style, which keeps the tabs' look.
        if (m == PM_TabBarTabHSpace)
            return 10;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

} // namespace

// Creates the widgets from the outside in, as a child needs its parent's pointer. It has to run
// before buildMenus, which uses PTarife, PHaupt, the counter panels and others as targets of the
// right-click menus. Positions are fixed pixels, so moving one control means checking its
// neighbours by hand.
void TFMain::buildControls()
{
    // Common parent of the three stacked strips: tool bar from y = 0 to 33, main panel 33 to 201,
    // tariff panel 201 to 338. A change in one strip's height shifts the start of those below it.
    m_client = named(new QWidget(this), "Client");

    // --- tool bar -----------------------------------------------------------
    PSymbol = panel(m_client, "PSymbol", 0, 0, 430, 33);
    // One row of the tool bar table. The button field points to the window's member pointer, not
    // to a button, so the loop can store the newly created button in the right member.
    struct Knopf {
        TSpeedButton **button;
        const char *name;
        // By the VCL convention the bar divides a hint into a short text for the popup and a long
        // text after it. These hints end with the bar, so their long part is empty.
        const char *hint;
    };
    // The row number does triple duty: it selects the picture in bildchen, the position in the bar
    // and the gaps between the groups. Inserting a row therefore also means changing the loop's
    // count of 15, its group numbers and the cases in bildchen.
    const Knopf knoepfe[] = {
        // Each button's hint names what its menu item opens.
        {&SpeedNational, "SpeedNational", "Rechner Deutschland|"},
        {&SpeedMobil, "SpeedMobil", "Rechner Mobilfunk|"},
        {&Speed0137, "Speed0137", "Rechner 0137 u. 0138|"},
        {&Speed0180, "Speed0180", "Rechner 0180x|"},
        {&Speed0190, "Speed0190", "Rechner 0190x|"},
        {&SpeedTOnline, "SpeedTOnline", "Rechner T-Online|"},
        {&SpeedEuropa, "SpeedEuropa", "Rechner Europa|"},
        {&SpeedWelt, "SpeedWelt", "Rechner Welt|"},
        {&SpeedMeinTarif, "SpeedMeinTarif", "Rechner Persönliche Tarife|"},
        {&SpeedCityTarife, "SpeedCityTarife", "Rechner CityPlus + CityWeekend|"},
        {&SpeedButtonKosten, "SpeedButtonKosten", "Kostenübersicht betrachten|"},
        {&SpeedProtokoll, "SpeedProtokoll", "Protokoll betrachten|"},
        {&SpeedButtonOptionen, "SpeedButtonOptionen", "Optionen|"},
        {&SpeedInfo, "SpeedInfo", "Informationen|"},
        {&SpeedExit, "SpeedExit", "Programmende|"},
    };
    // Left edge of the next button. Buttons 0 to 9 stand at 4, 29 and so on to 229; the gap puts
    // 10 and 11 at 264 and 289, the next gap puts 12 and 13 at 324 and 349, and the last is set to
    // 400, ending at 425 on the 430 wide bar.
    int x = 4;
    for (int i = 0; i < 15; ++i) {
        // groups: calculators, cost and log, options and information; the
        // exit button at the right end
        if (i == 10 || i == 12)
            x += 10;
        else if (i == 14)
            x = 400;
        auto *b = named(new TSpeedButton(PSymbol), knoepfe[i].name);
        b->setGeometry(x, 3, 25, 25);
        b->setGlyph(bildchen(i));
        if (knoepfe[i].hint)
            b->setHint(u(knoepfe[i].hint));
        *knoepfe[i].button = b;
        x += 25;
    }

    // --- main panel -----------------------------------------------------------
    PHaupt = panel(m_client, "PHaupt", 0, 33, 430, 168);

    // The rows on PHaupt are 4 pixels apart: this one ends at 30 and PInfo starts at 34, PInfo
    // ends at 56 and Panel6 starts at 60, Panel6 ends at 74 and the counters start at 78. Making
    // one row higher means moving the rows below.
    PDatumZeit = panel(PHaupt, "PDatumZeit", 4, 6, 422, 24);
    PDatumZeit->setBevelOuter(TPanelBevel::bvNone);
    PDatumZeit->setBevelInner(TPanelBevel::bvLowered);
    PDatumZeit->setBorderStyle(TBorderStyle::bsSingle);
    PDatumZeit->setBevelWidth(2);
    PDatumZeit->setColor(0xE8FFFF);
    LDatum = named(new TLabel(PDatumZeit), "LDatum");
    // Lets the panel's own colour show behind the text, so a new panel colour needs no matching
    // change on the two labels.
    LDatum->setTransparent(true);
    LDatum->move(7, 4);
    LTime = named(new TLabel(PDatumZeit), "LTime");
    LTime->setTransparent(true);
    // With a fixed width and right alignment the time keeps its right edge at 332 + 82 = 414
    // however wide the digits are. LDatum is merely placed at its left corner.
    LTime->setAutoSize(false);
    LTime->setAlignment(TAlignment::taRightJustify);
    LTime->setGeometry(332, 4, 82, 16);
    ImageProtokollAnzeige = named(new TImage(PDatumZeit), "ImageProtokollAnzeige");
    ImageProtokollAnzeige->setGeometry(312, 4, 16, 16);
    // The same picture as on the tool bar's log button, number 11. As an image it has no button to
    // remove the teal, so transparentGlyph is applied first. It fits between the date and the
    // time, 4 pixels before LTime.
    ImageProtokollAnzeige->setPicture(transparentGlyph(bildchen(11)));
    ImageProtokollAnzeige->hide();

    PInfo = panel(PHaupt, "PInfo", 4, 34, 422, 22);
    PInfo->setBevelOuter(TPanelBevel::bvNone);
    PInfo->setBevelInner(TPanelBevel::bvLowered);
    PInfo->setBorderStyle(TBorderStyle::bsSingle);
    PInfo->setColor(0xE8FFFF);

    Panel6 = panel(PHaupt, "Panel6", 4, 60, 422, 14);
    Panel6->setBevelOuter(TPanelBevel::bvLowered);
    Gauge1 = named(new TGauge(Panel6), "Gauge1");
    // Leaves one pixel free on each side of the 422 by 14 panel, where the panel's lowered bevel
    // is drawn. The gauge has no border of its own for that reason.
    Gauge1->setGeometry(1, 1, 420, 12);
    Gauge1->setBorderStyle(TBorderStyle::bsNone);
    Gauge1->setBackColor(0xE8FFFF);
    Gauge1->setForeColor(clLime);

    // The counters form two columns, 4 to 213 and 217 to 426. In the second row the logo and
    // PEinheiten share the left column: 47 + 166 is again 213.
    PRestzeit = anzeige(PHaupt, "PRestzeit", 4, 78, 209, 28);
    PVerbindungsDauer = anzeige(PHaupt, "PVerbindungsDauer", 217, 78, 209, 28);
    ILumo = named(new TImage(PHaupt), "ILumo");
    ILumo->setGeometry(4, 110, 40, 28);
    ILumo->setCenter(true);
    // The logo is asked for at 36 by 24 and centred in a 40 by 28 image, which leaves a margin of
    // 2 pixels on each side.
    ILumo->setPicture(transparentGlyph(markenLogo(36, 24)));
    ILumo->setHint(u("Doppelklick zeigt den\rBegrüßungsschirm|"));
    PEinheiten = anzeige(PHaupt, "PEinheiten", 47, 110, 166, 28);
    PSummeDM = anzeige(PHaupt, "PSummeDM", 217, 110, 209, 28);
    PEinheiten->setHint(u("Anzahl der in Rechnung\rgestellten Einheiten"));
    // Zero values in the formats of a fresh counter, so that the panels are not blank before the
    // first count. PRestzeit is given no text in this method.
    PVerbindungsDauer->setCaption(u("00:00:00"));
    PEinheiten->setCaption(u("0"));
    PSummeDM->setCaption(u("0,00 DM"));

    ButtonStart = knopf(PHaupt, "ButtonStart", "Zähler &starten", 4, 142, 209, 24);
    ButtonStart->setIconSize(QSize(24, 24));
    ButtonArrowDown = knopf(PHaupt, "ButtonArrowDown", "&Tarifbereiche", 217, 142, 160, 24);
    // Lies exactly on ButtonArrowDown and has the same Alt+T. One of the two has to be hidden at
    // any time: with both visible this later one covers the other, and Qt treats the shared key as
    // ambiguous.
    ButtonArrowUp = knopf(PHaupt, "ButtonArrowUp", "&Tarifbereiche", 217, 142, 160, 24);
    ButtonArrowDown->setIcon(pfeil(true));
    ButtonArrowUp->setIcon(pfeil(false));
    ButtonArrowUp->hide();

    PLED = panel(PHaupt, "PLED", 390, 147, 14, 14);
    PLED->setBevelOuter(TPanelBevel::bvLowered);
    // The dim, unlit colours: 0x004000 is dark green and, with blue in the high byte, the 0x000040
    // of PWarnLED is dark red.
    PLED->setColor(0x004000);
    PWarnLED = panel(PHaupt, "PWarnLED", 410, 147, 14, 14);
    PWarnLED->setBevelOuter(TPanelBevel::bvLowered);
    PWarnLED->setColor(0x000040);

    // --- tariff panel ---------------------------------------------------------
    PTarife = panel(m_client, "PTarife", 0, 201, 430, 137);

    // Holds eight pages in one place, with the tabs in the separate TabSet below. It ends at x =
    // 276 and y = 110; the two group boxes start at 280 and the tabs at y = 112.
    Notebook1 = named(new TNotebook(PTarife), "Notebook1");
    Notebook1->setGeometry(4, 4, 272, 106);
    // Used twice, for the pages here and for the tabs further down, so that page i and tab i
    // belong together. The controls below address the pages by the same index, for instance
    // seite[5] for T-Online; a changed order has to be carried through there.
    static const char *seiten[] = {"Deutschland", "Mobilfunk", "0137/8", "0180x",
                                   "0190x",       "T-Online",  "Europa", "Welt"};
    QWidget *seite[8];
    for (int i = 0; i < 8; ++i) {
        seite[i] = Notebook1->addPage(u(seiten[i]));
        // Gives the pages the names Seite0 to Seite7, which depend on the index and not on the
        // visible title.
        seite[i]->setObjectName(QString::fromLatin1("Seite") + QString::number(i));
    }

    // Deutschland
    RGZoneNational = radios(seite[0], "RGZoneNational", "T&arifbereich",
                            {"&City", "R &50", "R &200", "&Fern"}, 0, 0, 104, 106);
    // Starts hidden, and hiding it hides its cover as well. Once it is shown, the cover appears
    // with it, as the cover is not hidden itself: first the grey caption, and after hiding just
    // the cover the dark red one below it.
    PPCityWeekend = panel(seite[0], "PPCityWeekend", 108, 6, 164, 28);
    PPCityWeekend->setBevelOuter(TPanelBevel::bvLowered);
    PPCityWeekend->setCaption(u("CityWeekend"));
    applyFont(PPCityWeekend, TFont(u("MS Sans Serif"), 8, TFontStyles{true}, 0x000080));
    PPCityWeekend->hide();
    // The cover lies on the CityWeekend panel: CityWeekend not in use hides both.
    PAbdeckungCityWeekend = panel(PPCityWeekend, "PAbdeckungCityWeekend", 0, 0, 164, 28);
    PAbdeckungCityWeekend->setBevelOuter(TPanelBevel::bvLowered);
    PAbdeckungCityWeekend->setCaption(u("CityWeekend"));
    applyFont(PAbdeckungCityWeekend, TFont(u("MS Sans Serif"), 8, TFontStyles{true}, 0x5F5F5F));
    PPCityPlus = panel(seite[0], "PPCityPlus", 108, 40, 164, 28);
    PPCityPlus->setBevelOuter(TPanelBevel::bvLowered);
    // The caption goes to the right because the check box takes the left part, from 6 to 80. The
    // space at the end of the caption keeps the text off the bevel.
    PPCityPlus->setAlignment(TAlignment::taRightJustify);
    PPCityPlus->setCaption(u("CityPlus=400 "));
    applyFont(PPCityPlus, TFont(u("MS Sans Serif"), 8, TFontStyles{}, 0x5F5F5F));
    PPCityPlus->hide();
    CBCityPlus = box(PPCityPlus, "CBCityPlus", "City&Plus", 6, 5, 74, 18);
    PPOnline = panel(seite[0], "PPOnline", 108, 74, 164, 28);
    PPOnline->setBevelOuter(TPanelBevel::bvLowered);
    PPOnline->hide();
    CBOnlineZuschlag = box(PPOnline, "CBOnlineZuschlag", "&Online", 6, 5, 120, 18);
    qb::setShowHint(CBOnlineZuschlag, false);

    // Mobilfunk, 0137/8, 0180x, 0190x
    RGZoneMobil = radios(seite[1], "RGZoneMobil", "&Mobilfunknetz",
                         {"&D1", "D&2", "&E-Plus", "&C-Netz"}, 0, 0, 120, 106);
    RGZone0137 = radios(seite[2], "RGZone0137", "T&EV und TED", {"013&7 (TEV)", "013&8 (TED)"},
                        0, 0, 120, 66);
    ButtonInfo0137 = knopf(seite[2], "ButtonInfo0137", "I&nfo...", 130, 74, 80, 24);
    RGZone0180 = radios(seite[3], "RGZone0180", "Ser&vice 0180x", {"0180&2", "0180&3", "0180&5"},
                        0, 0, 120, 86);
    RGZone0190 = radios(seite[4], "RGZone0190", "Ser&vice 0190x",
                        {"0190&1", "0190&2", "0190&3", "0190&4", "0190&5", "0190&6", "0190&7",
                         "0190&8", "0190&9"},
                        0, 0, 200, 106);
    // Nine choices would be too tight in one column of 106 pixels, the height that other groups
    // use for four, so they are split over two.
    RGZone0190->setColumns(2);

    // T-Online
    auto *tonline = named(new QGroupBox(u("T-Online Zuschlag"), seite[5]), "GroupBoxTOnline");
    // The group box is kept in a local variable and not in a member; it lives on through its
    // parent, the page, and can be reached by its object name.
    tonline->setGeometry(0, 0, 140, 106);
    KBtxPlus = box(tonline, "KBtxPlus", "&Btx plus", 10, 20, 120);
    KInternet = box(tonline, "KInternet", "&Internet", 10, 40, 120);
    LZuschlag = named(new TLabel(tonline), "LZuschlag");
    LZuschlag->move(12, 72);
    // The T-Online page has its own CityPlus panel and check box, separate objects from those on
    // page 0. Nothing in this method ties the two boxes together, so a change of one does not
    // reach the other from here.
    PPCityPlusTOnline = panel(seite[5], "PPCityPlusTOnline", 150, 6, 110, 28);
    PPCityPlusTOnline->setBevelOuter(TPanelBevel::bvLowered);
    applyFont(PPCityPlusTOnline, TFont(u("MS Sans Serif"), 8, TFontStyles{}, 0x5F5F5F));
    PPCityPlusTOnline->hide();
    CBCityPlusTOnline = box(PPCityPlusTOnline, "CBCityPlusTOnline", "C&P", 6, 5, 60, 18);

    // Europa, Welt
    RGZoneEuro = radios(seite[6], "RGZoneEuro", "T&arifbereich",
                        {"Euro &1", "Euro &2", "Euro &City"}, 0, 0, 120, 86);
    KBis20Uhr = box(seite[6], "KBis20Uhr", "bis 20 Uhr", 130, 12, 110);
    ButtonInfoEuro = knopf(seite[6], "ButtonInfoEuro", "&Länder...", 130, 74, 80, 24);
    RGZoneWelt = radios(seite[7], "RGZoneWelt", "T&arifbereich",
                        {"Welt &1", "Welt &2", "Welt &3", "Welt &4"}, 0, 0, 120, 106);
    // Has the same caption and Alt key as ButtonInfoEuro. The two stand on different notebook
    // pages, so they are not on view together and the key stays unambiguous.
    ButtonInfoWelt = knopf(seite[7], "ButtonInfoWelt", "&Länder...", 130, 74, 80, 24);

    TabSet = named(new TTabSet(PTarife), "TabSet");
    // The eight tabs fit side by side, as the old tab set drew them.
    auto *enger = new EngeReiter;
    // QWidget::setStyle does not take ownership of a style. Making the tab set the parent ensures
    // that the style is deleted with it and not before.
    enger->setParent(TabSet);
    TabSet->setStyle(enger);
    // Without scroll buttons a tab that does not fit could not be scrolled into view, so the
    // narrow style above and the bar's width of 422 have to leave room for the eight titles.
    TabSet->setUsesScrollButtons(false);
    TabSet->setExpanding(false);
    QStringList tabs;
    for (const char *s : seiten)
        tabs << u(s);
    TabSet->setTabs(tabs);
    TabSet->setGeometry(4, 112, 422, 21);
    // Nothing in this method links the tabs with the notebook. Both are therefore set to 0 one
    // after the other, so that the highlighted tab and the visible page agree from the start.
    TabSet->setTabIndex(0);
    Notebook1->setPageIndex(0);

    GroupBox1 = named(new QGroupBox(u("Tarifzeit"), PTarife), "GroupBox1");
    GroupBox1->setGeometry(280, 0, 146, 54);
    LTarifbezeichnung = named(new TLabel(GroupBox1), "LTarifbezeichnung");
    // The label keeps its 132 by 34 pixels inside the group box and wraps longer names instead of
    // growing over the frame. LEinheitenlaenge below is set up in the same way.
    LTarifbezeichnung->setAutoSize(false);
    LTarifbezeichnung->setWordWrap(true);
    LTarifbezeichnung->setGeometry(8, 16, 132, 34);
    GroupBox2 = named(new QGroupBox(u("Einheitenlänge"), PTarife), "GroupBox2");
    GroupBox2->setGeometry(280, 56, 146, 54);
    LEinheitenlaenge = named(new TLabel(GroupBox2), "LEinheitenlaenge");
    LEinheitenlaenge->setAutoSize(false);
    LEinheitenlaenge->setWordWrap(true);
    LEinheitenlaenge->setGeometry(8, 16, 132, 34);

    // --- timers -------------------------------------------------------------
    Timer1 = named(new TTimer(this), "Timer1");
    TimerLED = named(new TTimer(this), "TimerLED");
    // Comes before setInterval, so that the timer is already off when its period is set and does
    // not tick before something enables it.
    TimerLED->setEnabled(false);
    TimerLED->setInterval(500);
    TimerWarnLED = named(new TTimer(this), "TimerWarnLED");
    TimerWarnLED->setEnabled(false);
    // Milliseconds, a quarter of a second: this timer ticks twice as often as TimerLED with its
    // 500.
    TimerWarnLED->setInterval(250);
    TimerTOnline = named(new TTimer(this), "TimerTOnline");
    TimerTOnline->setEnabled(false);
    // 60000 milliseconds, one tick a minute once enabled.
    TimerTOnline->setInterval(60000);
}

// Builds the menu bar and the right-click menus, then attaches the latter to their controls. The
// controls must exist already, since the table at the end copies their pointers and uses them at
// once. Apart from opening those menus nothing is connected here, and check marks are left unset.
void TFMain::buildMenus()
{
    MainMenu = named(new QMenuBar(this), "MainMenu");
    // Keeps the bar inside the window on platforms where Qt would otherwise move it to the
    // desktop's global menu bar, such as macOS.
    MainMenu->setNativeMenuBar(false);
    setMenuBar(MainMenu);

    // Datei
    MDatei = untermenue(this, nullptr, "MDatei", "&Datei");
    MainMenu->addMenu(MDatei);
    MZaehlerstarten = item(MDatei, "MZaehlerstarten", "Zähler &starten", QKeySequence("Ctrl+S"));
    MDatei->addSeparator();
    MGespraechsinformationeneingeben =
        untermenue(this, MDatei, "MGespraechsinformationeneingeben", "&Verbindungsinformationen");
    MInfoKeine = schalter(MGespraechsinformationeneingeben, "MInfoKeine",
                          "&Keine Informationen eingeben");
    // These three choices are checkable but share no QActionGroup, so Qt does not clear the others
    // when one is checked; that is left to the code that sets the marks.
    MInfoBeiGespraechsende = schalter(MGespraechsinformationeneingeben, "MInfoBeiGespraechsende",
                                      "&Nach Verbindungsende");
    // The object name repeats the member's spelling letter by letter, as elsewhere in this method.
    // A lookup by name has to use exactly this form.
    MInofZuGespraechsbeginn = schalter(MGespraechsinformationeneingeben,
                                       "MInofZuGespraechsbeginn", "Zu &Verbindungsbeginn");
    MGespraechsinformationeneingeben->addSeparator();
    MVerbindugnsInfoVerwalten =
        item(MGespraechsinformationeneingeben, "MVerbindugnsInfoVerwalten", "Verwalten...");
    Protokollverwaltung1 = item(MDatei, "Protokollverwaltung1", "&Protokollverwaltung...");
    MProtokollBetrachten =
        item(MDatei, "MProtokollBetrachten", "Pr&otokoll betrachten...", QKeySequence("Ctrl+P"));
    Gesamtkostenbetrachten1 = item(MDatei, "Gesamtkostenbetrachten1",
                                   "&Kostenübersicht betrachten...", QKeySequence("Ctrl+U"));
    MDatei->addSeparator();
    Beenden1 = item(MDatei, "Beenden1", "&Beenden");
    // Handed over as text and not as a key sequence like the shortcuts above. On Windows Alt+F4 is
    // already the system's own key for closing a window.
    Beenden1->setShortCutText(u("Alt+F4"));

    // Rechner
    MGebhrenrechner = untermenue(this, nullptr, "MGebhrenrechner", "&Rechner");
    MainMenu->addMenu(MGebhrenrechner);
    // Ctrl+F1 to Ctrl+F10 follow the order of the first ten tool bar buttons: button 0 matches
    // Ctrl+F1 and button 9, CityPlus and CityWeekend, matches Ctrl+F10.
    MNational = item(MGebhrenrechner, "MNational", "&Deutschland...", QKeySequence("Ctrl+F1"));
    MMobilfunk = item(MGebhrenrechner, "MMobilfunk", "&Mobilfunk...", QKeySequence("Ctrl+F2"));
    M0137 = item(MGebhrenrechner, "M0137", "013&7 u. 0138...", QKeySequence("Ctrl+F3"));
    M0180x = item(MGebhrenrechner, "M0180x", "01&80x...", QKeySequence("Ctrl+F4"));
    M0190x = item(MGebhrenrechner, "M0190x", "01&90x...", QKeySequence("Ctrl+F5"));
    MTOnline = item(MGebhrenrechner, "MTOnline", "&T-Online (01910 )...", QKeySequence("Ctrl+F6"));
    MEuropa = item(MGebhrenrechner, "MEuropa", "&Europa...", QKeySequence("Ctrl+F7"));
    MWelt = item(MGebhrenrechner, "MWelt", "&Welt...", QKeySequence("Ctrl+F8"));
    MPersnlicherTarif = item(MGebhrenrechner, "MPersnlicherTarif", "&Persönliche Tarife...",
                             QKeySequence("Ctrl+F9"));
    MGebhrenrechner->addSeparator();
    MCityPlusundCityWeenkend = item(MGebhrenrechner, "MCityPlusundCityWeenkend",
                                    "&CityPlus + CityWeekend...", QKeySequence("Ctrl+F10"));

    // Informationen
    MInformationen = untermenue(this, nullptr, "MInformationen", "I&nformationen");
    MainMenu->addMenu(MInformationen);
    MTelekomdienste = untermenue(this, MInformationen, "MTelekomdienste", "Tele&komdienste");
    MInlandsauskunft = item(MTelekomdienste, "MInlandsauskunft", "&Standardauskunft...");
    MKomfortauskunft2 = item(MTelekomdienste, "MKomfortauskunft2", "&Komfortauskunft...");
    MAuslandsauskunft = item(MTelekomdienste, "MAuslandsauskunft", "&Auslandsauskunft...");
    MAnmeldunghandvermittelterVerbindungen1 =
        item(MTelekomdienste, "MAnmeldunghandvermittelterVerbindungen1",
             "Anmeldung &handvermittelter Verbindungen...");
    MStoerungsannahme = item(MTelekomdienste, "MStoerungsannahme", "Störungsa&nnahme...");
    MTelegrammaufnahme = item(MTelekomdienste, "MTelegrammaufnahme", "&Telegrammaufnahme...");
    MTelefonzellen = item(MTelekomdienste, "MTelefonzellen", "Telefon&zellen...");
    MGebuehrenimpuls = item(MTelekomdienste, "MGebuehrenimpuls", "Zählim&puls...");
    MEinzelverbindungsuebersicht = item(MTelekomdienste, "MEinzelverbindungsuebersicht",
                                        "&Einzelverbindungsübersicht...");
    MSonstige = untermenue(this, MInformationen, "MSonstige", "&Sonstige");
    MFunkrufNetze = item(MSonstige, "MFunkrufNetze", "&Funkrufnetze...");
    M130 = item(MSonstige, "M130", "01&30...");
    MSeelsorge = item(MSonstige, "MSeelsorge", "&Telefonseelsorge...");
    // A doubled ampersand appears as one literal "&"; a single one would be taken as the mark of
    // an Alt key.
    MNotruf = item(MSonstige, "MNotruf", "&Notruf (110 && 112)...");
    MInformationen->addSeparator();
    MCityPlusundCityWeekend =
        item(MInformationen, "MCityPlusundCityWeekend", "&CityPlus und CityWeekend...");
    MISDN = item(MInformationen, "MISDN", "&ISDN-Informationen...");
    Anrufweiterschaltung1 = item(MInformationen, "Anrufweiterschaltung1", "&Anrufweiterschaltung...");
    MDreierkonferenz = item(MInformationen, "MDreierkonferenz", "&Dreierkonferenz...");

    // Extras
    MExtras = untermenue(this, nullptr, "MExtras", "E&xtras");
    MainMenu->addMenu(MExtras);
    Optionen1 = item(MExtras, "Optionen1", "&Optionen...", QKeySequence("Ctrl+O"));
    MExtras->addSeparator();
    MenueVerbergen = item(MExtras, "MenueVerbergen", "&Menü verbergen", QKeySequence("Ctrl+M"));
    // Checkable entries show a state, while the plain ones in this menu, such as MenueVerbergen,
    // are commands. The marks start off and have to be set from the actual state of the window.
    MSymbolleiste = schalter(MExtras, "MSymbolleiste", "Symbolleiste &zeigen", QKeySequence("Ctrl+L"));
    MTarifbereichzeigen = schalter(MExtras, "MTarifbereichzeigen", "&Tarifbereiche zeigen",
                                   QKeySequence("Ctrl+T"));
    MProtokollsymbol = schalter(MExtras, "MProtokollsymbol", "&Protokollsymbol zeigen");
    MExtras->addSeparator();
    MImVordergrund = schalter(MExtras, "MImVordergrund", "Im &Vordergrund", QKeySequence("Ctrl+V"));
    MSignaltoene = schalter(MExtras, "MSignaltoene", "A&kustische Signale", QKeySequence("Ctrl+G"));
    MAutostartfunktion = schalter(MExtras, "MAutostartfunktion", "&Autostartfunktion",
                                  QKeySequence("Ctrl+A"));
    MStartalsSymbol = schalter(MExtras, "MStartalsSymbol", "Start als S&ymbol", QKeySequence("Ctrl+Y"));
    MFensterSpeichern = schalter(MExtras, "MFensterSpeichern", "&Fensterposition speichern",
                                 QKeySequence("Ctrl+F"));
    MNurEineInstanz = schalter(MExtras, "MNurEineInstanz", "&Nur eine Instanz");

    // Hilfe
    MHilfe = untermenue(this, nullptr, "MHilfe", "&Hilfe");
    MainMenu->addMenu(MHilfe);
    MMausinfoZeigen = schalter(MHilfe, "MMausinfoZeigen", "&Mausinfo im Fenster");
    MMausinfobeiSymbolleiste = schalter(MHilfe, "MMausinfobeiSymbolleiste", "Mausinfo bei S&ymbolleiste");
    RechteMaustaste1 = item(MHilfe, "RechteMaustaste1", "&Rechte Maustaste...");
    MHilfe->addSeparator();
    MInfo = item(MHilfe, "MInfo", "Inf&ormationen...");
    // A dash as caption is the VCL way to write a separator line. It is made as a named item with
    // its own member, not by addSeparator, so that it can be shown and hidden together with
    // MGewinnspiel; otherwise a stray line could remain at the end of the menu.
    MGewinnspielStrich = named(new TMenuItem(u("-"), MHilfe), "MGewinnspielStrich");
    MHilfe->addAction(MGewinnspielStrich);
    MGewinnspielStrich->setVisible(false);
    MGewinnspiel = item(MHilfe, "MGewinnspiel", "&Gewinnspiel...");
    MGewinnspiel->setVisible(false);

    // Tariff choice: on the tariff panel and on the counter area.
    PopupMenuTarifWahl = untermenue(this, nullptr, "PopupMenuTarifWahl", "");
    MTarifbereichwhlen = item(PopupMenuTarifWahl, "MTarifbereichwhlen", "Tarifbereiche:");
    PopupMenuTarifWahl->addSeparator();
    MCity = item(PopupMenuTarifWahl, "MCity", "&City");
    MRegion50 = item(PopupMenuTarifWahl, "MRegion50", "Region &50");
    MRegion200 = item(PopupMenuTarifWahl, "MRegion200", "Region &200");
    MFern = item(PopupMenuTarifWahl, "MFern", "&Fern");
    PopUpCityPlus = item(PopupMenuTarifWahl, "PopUpCityPlus", "City&Plus");
    // Hidden at first, just as the panel PPCityPlus is; MOnlineZuschlag likewise matches the
    // hidden PPOnline. A hidden action keeps its place in the menu, so showing it later does not
    // change the order.
    PopUpCityPlus->setVisible(false);
    MOnlineZuschlag = schalter(PopupMenuTarifWahl, "MOnlineZuschlag", "+ &Online Zuschlag");
    MOnlineZuschlag->setVisible(false);
    PopupMenuTarifWahl->addSeparator();
    // A separate item from MTOnline in the menu bar. It has no shortcut, as the entries of this
    // popup have none; the same key on two active actions would be ambiguous in Qt.
    MTOnline2 = item(PopupMenuTarifWahl, "MTOnline2", "&T-Online");
    MMeinTarif = untermenue(this, PopupMenuTarifWahl, "MMeinTarif", "P&ersönliche Tarife");
    UMeinTarif1 = item(MMeinTarif, "UMeinTarif1", "Mein Tarif &1");
    UMeinTarif2 = item(MMeinTarif, "UMeinTarif2", "Mein Tarif &2");
    UMeinTarif3 = item(MMeinTarif, "UMeinTarif3", "Mein Tarif &3");
    UMeinTarif4 = item(MMeinTarif, "UMeinTarif4", "Mein Tarif &4");
    MMobilfunk2 = untermenue(this, PopupMenuTarifWahl, "MMobilfunk2", "&Mobilfunk");
    D1 = item(MMobilfunk2, "D1", "&D1");
    D2 = item(MMobilfunk2, "D2", "D&2");
    EPlus1 = item(MMobilfunk2, "EPlus1", "&E-Plus");
    CNetz1 = item(MMobilfunk2, "CNetz1", "&C-Netz");
    MAndere = untermenue(this, PopupMenuTarifWahl, "MAndere", "&Andere");
    MKomfortauskunft1 = item(MAndere, "MKomfortauskunft1", "&Komfortauskunft");
    N013781 = untermenue(this, MAndere, "N013781", "013&7/8");
    N01371 = item(N013781, "N01371", "013&7");
    N01381 = item(N013781, "N01381", "013&8");
    N0180x1 = untermenue(this, MAndere, "N0180x1", "01&80x");
    N01802 = item(N0180x1, "N01802", "0180&2");
    N018031 = item(N0180x1, "N018031", "0180&3");
    N018051 = item(N0180x1, "N018051", "0180&5");
    N0190x1 = untermenue(this, MAndere, "N0190x1", "01&90x");
    // Index i stands for the final digit i + 1: i = 0 gives the name N01901 with the caption
    // 0190&1, i = 8 gives N01909 with 0190&9. Code that turns the index into a number has to add
    // one.
    for (int i = 0; i < 9; ++i) {
        // Both byte arrays are local variables so that the pointers from constData stay valid
        // throughout the call of item.
        const QByteArray name = "N0190" + QByteArray::number(i + 1);
        const QByteArray caption = "0190&" + QByteArray::number(i + 1);
        N0190[i] = item(N0190x1, name.constData(), caption.constData());
    }
    Euro1 = untermenue(this, PopupMenuTarifWahl, "Euro1", "&Europa");
    Euro11 = item(Euro1, "Euro11", "Euro &1");
    Euro21 = item(Euro1, "Euro21", "Euro &2");
    MEuroCity1 = item(Euro1, "MEuroCity1", "Euro &City");
    Welt1 = untermenue(this, PopupMenuTarifWahl, "Welt1", "&Welt");
    Welt11 = item(Welt1, "Welt11", "Welt &1");
    Welt21 = item(Welt1, "Welt21", "Welt &2");
    Welt31 = item(Welt1, "Welt31", "Welt &3");
    Welt41 = item(Welt1, "Welt41", "Welt &4");

    // On the four counter panels.
    PopupMenuSekunden = untermenue(this, nullptr, "PopupMenuSekunden", "");
    // One menu serves four counter panels. It is opened with a position and nothing else, so the
    // entries do not learn from this code which panel was clicked.
    Schriftformatieren1 = item(PopupMenuSekunden, "Schriftformatieren1", "&Schrift formatieren...");
    Hintergrundfarbe1 = item(PopupMenuSekunden, "Hintergrundfarbe1", "&Hintergrundfarbe ändern...");
    Startschalterformatieren1 =
        untermenue(this, PopupMenuSekunden, "Startschalterformatieren1", "St&artschalter formatieren");
    MPUSchriftfarbewennaus = item(Startschalterformatieren1, "MPUSchriftfarbewennaus",
                                  "Schriftfarbe, wenn &gestoppt...");
    MPUSchriftfarbewennein = item(Startschalterformatieren1, "MPUSchriftfarbewennein",
                                  "Schriftfarbe beim &Zählen...");
    MRestzeitanzeigeformatieren = untermenue(this, PopupMenuSekunden, "MRestzeitanzeigeformatieren",
                                             "&Restzeitanzeige formatieren");
    // Two ways to write the same time: 00:04:00 is 4 x 60 = 240 seconds. They are alternatives in
    // meaning, but no group makes them exclusive, so both marks have to be kept in step.
    PopUp000400 = schalter(MRestzeitanzeigeformatieren, "PopUp000400", "00:0&4:00");
    PopUp240Sek = schalter(MRestzeitanzeigeformatieren, "PopUp240Sek", "&240 Sek.");

    // On the gauge's frame.
    PopupMenuGauge = untermenue(this, nullptr, "PopupMenuGauge", "");
    Farbendern1 = untermenue(this, PopupMenuGauge, "Farbendern1", "&Balkenfarbe ändern");
    // Five bands of 20 percent without gaps or overlaps for whole numbers: 1 to 20, 21 to 40 and
    // so on to 100. The extra spaces in this caption make up for the missing digit and roughly
    // align the column.
    bis20 = item(Farbendern1, "bis20", "Von   &1 bis 20 % ...");
    bis40 = item(Farbendern1, "bis40", "Von &21 bis 40 % ...");
    bis60 = item(Farbendern1, "bis60", "Von &41 bis 60 % ...");
    bis80 = item(Farbendern1, "bis80", "Von &61 bis 80 % ...");
    bis100 = item(Farbendern1, "bis100", "Von &81 bis 100 % ...");
    HintergrundBalkenFarbe =
        item(PopupMenuGauge, "HintergrundBalkenFarbe", "&Hintergrundfarbe ändern...");

    // On the tariff line.
    PopupMenuTarifAnzeige = untermenue(this, nullptr, "PopupMenuTarifAnzeige", "");
    PopSchriftformatieren =
        item(PopupMenuTarifAnzeige, "PopSchriftformatieren", "&Schrift formatieren...");
    PopMenuHintergrundfarbe =
        item(PopupMenuTarifAnzeige, "PopMenuHintergrundfarbe", "&Hintergrundfarbe ändern...");

    // On the date panel.
    PopupMenuDatum = untermenue(this, nullptr, "PopupMenuDatum", "");
    // Stands in the date panel's right-click menu, so it can be reached even while the menu bar is
    // hidden. The caption fits a visible bar; for a hidden one it has to be changed.
    MenueleisteZeigen = item(PopupMenuDatum, "MenueleisteZeigen", "&Menü verbergen");
    MSymbolleisteanzeigen = item(PopupMenuDatum, "MSymbolleisteanzeigen", "S&ymbolleiste zeigen");
    PopupMenuDatum->addSeparator();
    MSchriftDatumWerktags =
        item(PopupMenuDatum, "MSchriftDatumWerktags", "Schrift Datum, &werktags...");
    MSchriftDatumSonntags =
        item(PopupMenuDatum, "MSchriftDatumSonntags", "Schrift Datum, &sonn- u. feiertags...");
    MSchriftUhrzeit = item(PopupMenuDatum, "MSchriftUhrzeit", "Schrift &Uhrzeit...");
    PMDatumHintergrundfarbe =
        item(PopupMenuDatum, "PMDatumHintergrundfarbe", "&Hintergrundfarbe ändern...");
    PopupMenuDatum->addSeparator();
    PMErscheinungsbildOldstyle =
        schalter(PopupMenuDatum, "PMErscheinungsbildOldstyle", "&Erscheinungsbild Oldstyle");

    // On the tool bar.
    PopupMenuSymbol = untermenue(this, nullptr, "PopupMenuSymbol", "");
    Symbolleisteentfernen1 =
        item(PopupMenuSymbol, "Symbolleisteentfernen1", "S&ymbolleiste verbergen");

    // On the log symbol.
    PopupMenuProtokollSymbol = untermenue(this, nullptr, "PopupMenuProtokollSymbol", "");
    MPopUpProtokollName = item(PopupMenuProtokollSymbol, "MPopUpProtokollName", "");
    // This line and the path below serve as information, not as commands: disabled entries can be
    // read but not chosen. Both are created with an empty text.
    MPopUpProtokollName->setEnabled(false);
    MPopUpProtokollPfad = item(PopupMenuProtokollSymbol, "MPopUpProtokollPfad", "");
    MPopUpProtokollPfad->setEnabled(false);
    PopupMenuProtokollSymbol->addSeparator();
    PopUpProtokollbetrachten =
        item(PopupMenuProtokollSymbol, "PopUpProtokollbetrachten", "Pr&otokoll betrachten...");
    MPopUpProtokollsymbolverbergen1 = item(PopupMenuProtokollSymbol,
                                           "MPopUpProtokollsymbolverbergen1",
                                           "Protokollsymbol &verbergen");

    // Which control opens which popup (right mouse button).
    const std::pair<QWidget *, QMenu *> popups[] = {
        {PTarife, PopupMenuTarifWahl},        {PHaupt, PopupMenuTarifWahl},
        {PRestzeit, PopupMenuSekunden},       {PVerbindungsDauer, PopupMenuSekunden},
        {PEinheiten, PopupMenuSekunden},      {PSummeDM, PopupMenuSekunden},
        {Panel6, PopupMenuGauge},             {Gauge1, PopupMenuGauge},
        {PInfo, PopupMenuTarifAnzeige},       {PDatumZeit, PopupMenuDatum},
        {LDatum, PopupMenuDatum},             {LTime, PopupMenuDatum},
        {PSymbol, PopupMenuSymbol},           {ImageProtokollAnzeige, PopupMenuProtokollSymbol},
    };
    // The counters have entries of their own although they lie on PHaupt, because otherwise their
    // clicks would pass on to the parent and open the tariff menu. Gauge1 covers nearly all of
    // Panel6, hence an entry for each.
    for (const auto &[w, menu] : popups) {
        // Qt emits customContextMenuRequested under this policy alone; without the line the
        // connection below would never fire.
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // Plain copies of the pair's two parts, since a lambda cannot capture structured bindings
        // in C++17. Being pointers captured by value, they remain valid after the local table is
        // gone.
        QMenu *m = menu;
        QWidget *on = w;
        // The signal reports a position within the widget, while popup expects screen coordinates:
        // for a panel at (100,50) on the screen, a click at (5,3) opens the menu at (105,53). With
        // the window as context object the connection ends when the window is destroyed.
        connect(w, &QWidget::customContextMenuRequested, this,
                [m, on](const QPoint &pos) { m->popup(on->mapToGlobal(pos)); });
    }
}

// The arrow of the two tariff-panel buttons: down shows the panel, up hides it.
QIcon TFMain::pfeil(bool nachUnten)
{
    QImage img(11, 7, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it has to be cleared before drawing. Here real alpha
    // makes the background transparent, unlike the tool bar pictures with their teal.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0, 0, 0));
    // Six rows, each shorter by one pixel at both ends: row 0 runs from 0 to 10, row 3 from 3 to
    // 7, and row 5 is the single pixel at column 5.
    for (int i = 0; i < 6; ++i) {
        // Decides where the tip lies: pointing down, the widest line is at y = 0 and the tip at y
        // = 5; pointing up, i = 0 gives y = 5 and the tip is at 0. The image's last row, 6, stays
        // empty in both cases.
        const int y = nachUnten ? i : 5 - i;
        p.drawLine(i, y, 10 - i, y);
    }
    return QIcon(QPixmap::fromImage(img));
}

} // namespace qb
