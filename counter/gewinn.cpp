/*
 * Builds a modal dialog of two framed boxes of wrapped text and a close button, sized to whatever
 * height the text needs. The constructor works from top to bottom: absatz adds a paragraph and
 * moves a running y, the box is cut to that y, and what follows is placed below it, so the order
 * of these steps must stay. The form's handlers then fit the window to the result, centre it over
 * the main window and take over its stay-on-top setting. GewinnZeigen is the way in, and FGewinn
 * points to the window until its destructor clears it.
 */
#include "counter/gewinn.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include "counter/fhaupt.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/slots.h"
#include "platform/ui/stayontop.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

TFGewinn *FGewinn = nullptr;

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }

constexpr int rand = 10;   // pixels between a group box's frame and its lines
constexpr int abstand = 6; // pixels between two paragraphs

// A paragraph wrapped to the group box's width, its height fitted to its
// lines; y moves on below it.
TLabel *absatz(QGroupBox *box, const char *name, const char *text, int &y, int einzug = 0)
{
    auto *l = new TLabel(box);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    // The width has to be final before adjustBounds, which fits the height to the wrapped lines;
    // the height of 1 is only a placeholder. In a box 385 wide with an indent of 8, the paragraph
    // starts at x = 18 and is 385 - 20 - 8 = 357 wide.
    l->setGeometry(rand + einzug, y, box->width() - 2 * rand - einzug, 1);
    l->setCaption(u(text));
    l->adjustBounds();
    y += l->height() + abstand;
    return l;
}

} // namespace

TFGewinn::TFGewinn(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FGewinn"));
    setCaption(u("Lumo - Gewinnspiel bis 7.9.1997"));
    setBorderStyle(bsDialog);
    setBorderIcons(biSystemMenu);
    applyColor(this, clSilver);
    applyFont(this, TFont(u("MS Sans Serif"), 8));

    // The boxes grow with their lines, so that no line is cut in the machine's font.
    GroupBox1 = new QGroupBox(u("Preise"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // absatz needs only the width, so the height stays 0 until the paragraphs are in and the
    // resize below sets it.
    GroupBox1->setGeometry(8, 4, 385, 0);
    int y = 20;
    LPreise = absatz(GroupBox1, "LPreise", "Es gibt drei Multimedia-CD-ROMs zu gewinnen:", y);
    LPreis1 = absatz(GroupBox1, "LPreis1",
                     "1. Preis: \"Sternenhimmel interaktiv\" (Musterhaus Verlag), Wert 79 DM", y, 8);
    LPreis2 = absatz(GroupBox1, "LPreis2",
                     "2. Preis: \"Die Welt der Instrumente\" (Beispiel Medien), Wert 69 DM", y, 8);
    LPreis3 = absatz(GroupBox1, "LPreis3",
                     "3. Preis: \"Kochen rund ums Jahr\" (Edition Muster), Wert 49 DM", y, 8);
    // y already includes the gap after the last paragraph. That gap is taken back and the frame
    // margin added, so the box ends at y + 10 - 6 = y + 4.
    GroupBox1->resize(GroupBox1->width(), y + rand - abstand);

    GroupBox2 = new QGroupBox(u("Teilnahmebedingungen"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(8, GroupBox1->y() + GroupBox1->height() + 6, 385, 0);
    y = 20;
    LTeilnahme = absatz(GroupBox2, "LTeilnahme", "Teilnehmen können Sie, indem Sie mir mitteilen:", y);
    LFrage1 = absatz(GroupBox2, "LFrage1",
                     "1. Woher Sie dieses Programmes kennen   (Feunde, Zeitschrift [inkl. Ausgabe],"
                     "       Mailbox [Name, Tel.Nr.]  etc.).",
                     y, 8);
    LFrage2 = absatz(GroupBox2, "LFrage2",
                     "2. Welches Betriebssystem Sie z.Zt. einsetzen bzw. in Zukunft einsetzen"
                     "       wollen.",
                     y, 8);
    LWege = absatz(GroupBox2, "LWege",
                   "Nutzen Sie einen der im Informationsfenster, Register \"Lumo\" angebotenen "
                   "Kommunikationswege.",
                   y);
    LVertraulich = absatz(GroupBox2, "LVertraulich",
                          "Ihre Angaben werden selbstverständlich vertraulich behandelt und keinem "
                          "Dritten zugänglich gemacht.",
                          y);
    LRegeln = absatz(GroupBox2, "LRegeln",
                     "Einsendeschluß ist der 6.9.97. Die Ziehung der Gewinner erfolgt am 7.9.97 vor "
                     "Zeugen. Der Rechtsweg ist ausgeschlossen. Die Umwandlung der Sachpreise in "
                     "Bargeld ist nicht möglich. Die Gewinner erhalten ihre Gewinne per Post.",
                     y);
    GroupBox2->resize(GroupBox2->width(), y + rand - abstand);

    ButtonOk = new QPushButton(u("&Schließen"), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(GroupBox2->x() + GroupBox2->width() - 90,
                          GroupBox2->y() + GroupBox2->height() + 6, 90, 25);
    setDefaultButton(ButtonOk);

    OnCreate = [this] { FormCreate(this); };
    OnShow = [this] { FormShow(this); };
    OnClose = [this](CloseAction &Action) { FormClose(this, Action); };
    connectGuarded(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(ButtonOk); });

    setStayOnTop(this, true);
    // Stays last, because FormCreate reads the geometry of ButtonOk and GroupBox2.
    DoCreate();
}

TFGewinn::~TFGewinn()
{
    DoDestroy();
    // A window created later may already have taken the pointer over; its entry must survive the
    // end of this one.
    if (FGewinn == this)
        FGewinn = nullptr;
}

void TFGewinn::FormCreate(QObject *)
{
    // The size is set first, so that the centring below works with the final one. The width
    // repeats the left margin on the right: 2 * 8 + 385 = 401.
    setClientHeight(ButtonOk->y() + ButtonOk->height() + 2);
    setClientWidth(2 * GroupBox2->x() + GroupBox2->width());
    if (FMain) {
        setTop(ZentriertTop(*this, *FMain));
        setLeft(ZentriertLeft(*this, *FMain));
    }
}

void TFGewinn::FormShow(QObject *)
{
    // Without a main window the dialog does not stay on top.
    FensterImVordergrund(this, FMain && FMain->MImVordergrund->checked());
}

void TFGewinn::FormClose(QObject *, CloseAction &Action)
{
    // The form deletes itself, which is why GewinnZeigen has no delete and must not use the
    // pointer once ShowModal has returned.
    Action = caFree;
}

void TFGewinn::ButtonOkClick(QObject *) { Close(); }

void GewinnZeigen(QWidget *parent)
{
    FGewinn = new TFGewinn(parent);
    FGewinn->ShowModal();
}

} // namespace qb
