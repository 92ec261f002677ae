/*
 * Builds the intro window and plays its running labels as a chain of events. The constructor
 * creates the controls, wires each label's step event to its handler and centres the window;
 * FormShow then starts the first two labels. From there each handler waits until its label reaches
 * the middle, where amZiel stops it, and then starts the next one through starten. LFrage and
 * LMitDem run twice, and their tags tell the handlers which run is under way. The last label
 * switches on a timer that closes the window, and SplashZeigen owns the window for the whole modal
 * run.
 */
#include "counter/splash.h"

#include <memory>
#include <QPainter>
#include <QScreen>
#include "controls/bmscroll.h"
#include "controls/crlabel.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/stayontop.h"
#include "platform/ui/timer.h"
#include "tariff/logo.h"

namespace qb {

TFSplash *FSplash = nullptr;

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }

// One row of the label table in the constructor. A label comes to rest at half its steps, so the
// time it takes to get there is steps / 2 * speed: 60 steps at 50 ms give 30 * 50 = 1500 ms.
struct Lauf {
    const char *name;
    int x, y, w, h;
    int steps;
    int speed;      // ms per step
    int pixels;     // character height
    bool bold;
    TColor color;
    TRDirection direction;
    const char *text;
    // False for LJa1 and LKeineMark, which stay hidden until starten shows them. LKeineMark has
    // the same rectangle as LFrage, so the two must not be visible together.
    bool shown;
};

TRunLabel *laufschrift(QWidget *parent, const Lauf &l)
{
    auto *label = new TRunLabel(parent);
    label->setObjectName(QString::fromLatin1(l.name));
    label->setGeometry(l.x, l.y, l.w, l.h);
    label->setSteps(l.steps);
    label->setSpeed(l.speed);
    label->setLabelStyle(rlLowered);
    label->setDirection(l.direction);
    TFont font(u("MS Sans Serif"), 8, TFontStyles{.Bold = l.bold}, l.color);
    // Sets the character height in pixels, as the label rectangles are in pixels too.
    font.setPixelHeight(l.pixels);
    label->setRFont(font);
    label->setRText(u(l.text));
    label->setVisible(l.shown);
    return label;
}

// The maker's logo on the panel's grey: the scrolling picture copies its
// bitmap as it is, teal and all.
QPixmap logoAufGrau(int width, int height)
{
    QPixmap bild(width, height);
    // A new QPixmap has undefined content, so the grey must be laid down before the logo is drawn
    // with its transparent parts.
    bild.fill(toQColor(clSilver));
    QPainter p(&bild);
    p.drawPixmap(0, 0, transparentGlyph(markenLogo(width, height)));
    return bild;
}

} // namespace

TFSplash::TFSplash(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FSplash"));
    setBorderStyle(bsNone);
    setBorderIcons(0);
    applyColor(this, clSilver);
    applyFont(this, [] {
        TFont f(u("MS Sans Serif"), 10, TFontStyles{.Bold = true});
        f.setPixelHeight(13);
        return f;
    }());
    setClientSize(432, 384);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 432, 384);
    Panel1->setBevelOuter(TPanelBevel::bvRaised);
    Panel1->setBevelWidth(2);
    Panel1->setBorderWidth(1);
    Panel1->setBorderStyle(TBorderStyle::bsSingle);

    // name, left, top, width, height, steps, ms per step, pixels, bold, colour, direction, text, shown
    const Lauf laeufe[] = {
        {"LFrage", 8, 6, 412, 80, 60, 50, 21, true, clBlack, rdBottomToTop, "Sparen - Sparen - Sparen", true},
        {"LJa1", 8, 60, 197, 25, 25, 100, 21, true, clBlack, rdLeftToRight, "Sparen nervt!", false},
        {"LJa2", 192, 60, 229, 25, 25, 100, 21, true, clBlack, rdRightToLeft, "Warum bei mir?", true},
        {"LMitDem", 8, 92, 412, 25, 25, 150, 21, true, clBlack, rdTopToBottom, "Weil es so einfach ist...", true},
        {"LProgName", 8, 118, 412, 31, 31, 150, 24, true, clMaroon, rdBottomToTop, "", true},
        {"LKeineMark", 8, 6, 412, 80, 60, 50, 21, true, clBlack, rdTopToBottom,
         "Hier kommt das bessere Sparpaket !", false},
        {"LText11", 9, 152, 412, 20, 20, 150, 13, true, clBlack, rdTopToBottom,
         "...führt Protokoll über jede Ihrer Verbindungen", true},
        {"LText12", 9, 172, 412, 20, 20, 150, 13, true, clBlack, rdTopToBottom,
         "...bietet jederzeit eine exakte Kostenübersicht", true},
        {"LText13", 9, 191, 412, 20, 20, 150, 13, true, clBlack, rdTopToBottom,
         "...läßt Sie mit voller Kostenkontrolle im Internet surfen ", true},
        {"LText14", 9, 210, 412, 20, 20, 100, 13, true, clBlack, rdTopToBottom,
         "...überwacht für Sie die neuen City-Rabatte der Telekom", true},
        {"LText21", 8, 234, 412, 20, 100, 50, 13, true, clMaroon, rdRightToLeft, "", true},
        {"LText22", 8, 251, 412, 20, 100, 50, 13, true, clMaroon, rdLeftToRight, "", true},
        {"LText23", 8, 270, 412, 18, 20, 150, 11, false, clMaroon, rdBottomToTop, "", true},
        {"LText31", 9, 292, 412, 20, 100, 60, 13, true, clBlack, rdRightToLeft, "Lumo-Quorbis...", true},
        {"LText32", 9, 314, 412, 20, 100, 60, 13, true, clBlack, rdRightToLeft,
         "... DEN gibt der Telekom-Mitarbeiter seiner Familie!", true},
        {"LDargebracht1", 63, 354, 138, 19, 76, 50, 13, false, clBlack, rdRightToLeft, "Dieses Programm wird", true},
        {"LDargebracht2", 202, 354, 129, 19, 75, 50, 13, false, clBlack, rdLeftToRight, "Ihnen präsentiert von", true},
    };
    // Must list the members in the same order as the rows of laeufe. The static_assert compares
    // only the counts: two swapped entries would still compile and give each label the other's
    // place and text.
    TRunLabel **ziele[] = {&LFrage,  &LJa1,    &LJa2,    &LMitDem, &LProgName, &LKeineMark,
                           &LText11, &LText12, &LText13, &LText14, &LText21,   &LText22,
                           &LText23, &LText31, &LText32, &LDargebracht1, &LDargebracht2};
    static_assert(std::size(laeufe) == std::size(ziele));
    for (std::size_t i = 0; i < std::size(laeufe); ++i)
        *ziele[i] = laufschrift(Panel1, laeufe[i]);

    BMLumo = new TBMScroll(Panel1);
    BMLumo->setObjectName(QStringLiteral("BMLumo"));
    BMLumo->setGeometry(334, 338, 83, 35);
    BMLumo->setBorderStyle(TBorderStyle::bsNone);
    BMLumo->setClickScroll(false);
    BMLumo->setSoundLoop(false);
    BMLumo->setBitmap(logoAufGrau(83, 35));
    BMLumo->setScrollIt(true);
    BMLumo->hide();

    SplashTimer = new TTimer(this);
    SplashTimer->setObjectName(QStringLiteral("SplashTimer"));
    // Stays off until LText32Step enables it, so the 6000 ms count from the moment the last line
    // stands still.
    SplashTimer->setEnabled(false);
    SplashTimer->setInterval(6000);
    SplashTimer->setOnTimer([this] { SplashTimerTimer(SplashTimer); });

    OnShow = [this] { FormShow(this); };
    LDargebracht1->OnStep = [this](QObject *s) { LDargebracht1Step(s); };
    LDargebracht2->OnStep = [this](QObject *s) { LDargebracht2Step(s); };
    LFrage->OnStep = [this](QObject *s) { LFrageStep(s); };
    LFrage->OnEnd = [this](QObject *s) { LFrageEnd(s); };
    LJa1->OnStep = [this](QObject *s) { LJa1Step(s); };
    LJa2->OnStep = [this](QObject *s) { LJa2Step(s); };
    LMitDem->OnStep = [this](QObject *s) { LMitDemStep(s); };
    LProgName->OnStep = [this](QObject *s) { LProgNameStep(s); };
    LKeineMark->OnStep = [this](QObject *s) { LKeineMarkStep(s); };
    LText11->OnStep = [this](QObject *s) { LText11Step(s); };
    LText12->OnStep = [this](QObject *s) { LText12Step(s); };
    LText13->OnStep = [this](QObject *s) { LText13Step(s); };
    LText14->OnStep = [this](QObject *s) { LText14Step(s); };
    LText21->OnStep = [this](QObject *s) { LText21Step(s); };
    LText22->OnStep = [this](QObject *s) { LText22Step(s); };
    LText23->OnStep = [this](QObject *s) { LText23Step(s); };
    LText31->OnStep = [this](QObject *s) { LText31Step(s); };
    LText32->OnStep = [this](QObject *s) { LText32Step(s); };
    BMLumo->OnDblClick = [this](QObject *s) { BMLumoDblClick(s); };

    // In the middle of the screen, above every other window.
    if (const QScreen *s = screen()) {
        // Adds the screen's own origin, so this also works on a second monitor. With a width of
        // 432, a screen 1920 wide starting at x = 1920 gives 1920 + (1920 - 432) / 2 = 2664.
        const QRect r = s->geometry();
        setLeft(r.x() + (r.width() - Width()) / 2);
        setTop(r.y() + (r.height() - Height()) / 2);
    }
    setStayOnTop(this, true);
    DoCreate();
}

// Clears the global pointer only if it still refers to this window, so that destroying one window
// never drops the pointer to another.
TFSplash::~TFSplash()
{
    DoDestroy();
    if (FSplash == this)
        FSplash = nullptr;
}

// The layer's stay-on-top does nothing while the state stays: raising the
// window (without activating it) covers again a topmost window that came in
// front of it meanwhile.
void TFSplash::obenHalten() { raiseOnTop(this); }

// Tests for the middle or beyond, not for the exact step. The halving rounds down: 25 steps stop
// at 12, 75 at 37. Callers start the next label only on true, so the Stop here is also what keeps
// a label from starting its successor again on later steps.
bool TFSplash::amZiel(TRunLabel *label)
{
    if (label->CurrentStep() < label->Steps() / 2)
        return false;
    label->Stop();
    obenHalten();
    return true;
}

void TFSplash::starten(TRunLabel *label, int fromStep)
{
    label->show();
    label->Start(fromStep);
}

void TFSplash::FormShow(QObject *)
{
    obenHalten();
    // The three places are worked out from right to left, each from the one just set, so the order
    // matters. With the constructor's widths the logo goes to 432 - 83 - 10 = 339, LDargebracht2
    // to 339 - 129 - 10 = 200 and LDargebracht1 to 200 - 138 = 62.
    BMLumo->move(Panel1->width() - BMLumo->width() - 10, BMLumo->y());
    LDargebracht2->move(BMLumo->x() - LDargebracht2->width() - 10, LDargebracht2->y());
    LDargebracht1->move(LDargebracht2->x() - LDargebracht1->width(), LDargebracht1->y());
    starten(LDargebracht1);
    starten(LDargebracht2);
    // The table leaves this text empty; it has to be set before LMitDemStep starts the label.
    LProgName->setRText(u("Quorbis 2.0"));
}

// Only stops its label; LDargebracht1, started together with it, carries the sequence on.
void TFSplash::LDargebracht2Step(QObject *) { amZiel(LDargebracht2); }

void TFSplash::LDargebracht1Step(QObject *)
{
    if (!amZiel(LDargebracht1))
        return;
    BMLumo->show(); // and it starts scrolling
    starten(LFrage);
}

void TFSplash::LFrageStep(QObject *)
{
    // The second run, from the middle out at the top, goes on unstopped.
    if (LFrage->tag() == 0 && amZiel(LFrage))
        starten(LJa1);
}

void TFSplash::LJa1Step(QObject *)
{
    if (amZiel(LJa1))
        starten(LJa2);
}

void TFSplash::LJa2Step(QObject *)
{
    if (amZiel(LJa2))
        starten(LMitDem);
}

void TFSplash::LMitDemStep(QObject *)
{
    if (!amZiel(LMitDem))
        return;
    // Tag 0 is the first run, which leads to the program name; tag 1 is the second, which leads to
    // the descriptive lines.
    if (LMitDem->tag() == 0)
        starten(LProgName);
    else if (LMitDem->tag() == 1)
        starten(LText11);
}

void TFSplash::LProgNameStep(QObject *)
{
    if (!amZiel(LProgName))
        return;
    // The tag must be set before the restart. LFrage stands at step 30 of 60, so with tag 0 its
    // next step would count as arrival again, stop it and start LJa1 a second time.
    LFrage->setTag(1);
    starten(LFrage, LFrage->CurrentStep());
}

// Reached only by the second run, since the first is stopped halfway. LJa1 and LJa2 are hidden as
// well because they lie partly inside the area LKeineMark now uses: they begin at y = 60, and it
// reaches down to 86.
void TFSplash::LFrageEnd(QObject *)
{
    obenHalten();
    LFrage->hide();
    LJa1->hide();
    LJa2->hide();
    starten(LKeineMark);
}

void TFSplash::LKeineMarkStep(QObject *)
{
    if (!amZiel(LKeineMark))
        return;
    // Without the new tag LMitDemStep would start LProgName again and the sequence would circle.
    // The new word stands directly above the program name, so that the lines following below read
    // on from it as one sentence.
    LMitDem->setTag(1);
    LMitDem->setRText(u("Der"));
    starten(LMitDem);
}

void TFSplash::LText11Step(QObject *)
{
    if (amZiel(LText11))
        starten(LText12);
}

void TFSplash::LText12Step(QObject *)
{
    if (amZiel(LText12))
        starten(LText13);
}

void TFSplash::LText13Step(QObject *)
{
    if (amZiel(LText13))
        starten(LText14);
}

void TFSplash::LText14Step(QObject *)
{
    if (!amZiel(LText14))
        return;
    // Both run at once with equal steps and speed, but only LText21 leads on to LText23.
    starten(LText21);
    starten(LText22);
}

void TFSplash::LText21Step(QObject *)
{
    if (amZiel(LText21))
        starten(LText23);
}

void TFSplash::LText22Step(QObject *) { amZiel(LText22); }

void TFSplash::LText23Step(QObject *)
{
    if (amZiel(LText23))
        starten(LText31);
}

void TFSplash::LText31Step(QObject *)
{
    if (amZiel(LText31))
        starten(LText32);
}

void TFSplash::LText32Step(QObject *)
{
    if (amZiel(LText32))
        SplashTimer->setEnabled(true);
}

void TFSplash::SplashTimerTimer(QObject *) { Close(); }

void TFSplash::BMLumoDblClick(QObject *) { Close(); }

void SplashZeigen()
{
    auto fenster = std::make_unique<TFSplash>();
    // Set once the constructor is done and cleared by the destructor. ShowModal returns only after
    // the window has closed, and the unique_ptr then frees it, also when an exception leaves the
    // function.
    FSplash = fenster.get();
    fenster->ShowModal();
}

} // namespace qb
