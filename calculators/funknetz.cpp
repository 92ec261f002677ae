/*
 * Shows the charges of the paging networks in a tabbed notebook. The constructor walks one table
 * and turns it into pages, boxes and price lines, stacking the boxes by their computed heights. It
 * then sets the handlers and calls DoCreate last, when the controls they use exist. Key releases
 * go on to cyclePages.
 */
#include "calculators/funknetz.h"

#include <QGroupBox>
#include <QPushButton>
#include <vector>
#include "platform/ui/label.h"
#include "platform/ui/notebook.h"

namespace qb {

TFFunknetze *FFunknetze = nullptr;

namespace {

struct Preis {
    const char *zeit, *betrag;
};

// One box with its price lines. Boxes of the same page have to stand next to each other in the
// table, because the constructor compares only with the page added last; a stray entry would open
// a second page of the same name.
struct Bereich {
    const char *seite;   // the page the box stands on
    const char *nummern; // the box caption
    std::vector<Preis> preise;
};

constexpr const char *Jederzeit = "zu jeder Zeit:";
constexpr const char *Werktags = "Werktags, 9-18 Uhr:";
constexpr const char *Uebrige = "übrige Zeit:";

const Bereich bereiche[] = {
    {"Scall", "01680+Scall.Nr. (Scall-Service-Nummer)", {{Jederzeit, "0,60 DM je Verbindung"}}},
    {"Scall", "01681+Scall-Nr. (Absenden eines \"Scalls\")",
     {{Werktags, "1,44 DM je Verbindung"}, {Uebrige, "0,96 DM je Verbindung"}}},
    {"Quix", "016500 bis 016508, 01655",
     {{Werktags, "0,12 DM je angefangene 12 Sek."}, {Uebrige, "0,12 DM je angefangene 24 Sek."}}},
    {"Quix", "01651", {{Jederzeit, "0,24 DM je Verbindung"}}},
    // The full stop after 01653 stands so on the window.
    {"Quix", "01653. 01654, 016591 bis 016593",
     {{Werktags, "1,20 DM je Verbindung"}, {Uebrige, "0,96 DM je Verbindung"}}},
    {"Quix", "01656", {{Jederzeit, "2,40 DM je Verbindung"}}},
    {"Cityruf", "0164, 01682 bis 01691 (Selbsteingabe)",
     {{Werktags, "0,12 DM je angefangene 20 Sek."}, {Uebrige, "0,12 DM je angefangene 30 Sek."}}},
    {"Cityruf", "016951, 016952 (handvermittelt)", {{Jederzeit, "0,12 DM je angefangene 5 Sek."}}},
    {"TeLMI", "01660, 01665, 01669", {{Jederzeit, "0,12 DM je angefangene 5,2 Sek."}}},
    {"TeLMI", "01661", {{Jederzeit, "0,12 DM je angefangene 1,3 Sek."}}},
};

QString u(const char *text) { return QString::fromUtf8(text); }

} // namespace

TFFunknetze::TFFunknetze(QWidget *parent)
    : InfoWindow(parent, "FFunknetze", u("Informationen zu den Funkrufnetzen"))
{
    FFunknetze = this;
    // Lets the form see keys ahead of the focused control, so that FormKeyUp gets them wherever
    // the focus is.
    KeyPreview = true;
    setClientSize(381, 258);

    Notebook1 = new TTabbedNotebook(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(0, 0, 381, 258);
    QWidget *seite = nullptr;
    int y = 0;
    for (const Bereich &b : bereiche) {
        // The test of seite comes first, so that constLast() is not asked of a notebook to which
        // no page has been added yet.
        if (!seite || Notebook1->pages().constLast() != u(b.seite)) {
            seite = Notebook1->addPage(u(b.seite));
            y = 4;
        }
        // Two price lines give 22 + 30 = 52 pixels; such a box at the top of a page, y 4, puts the
        // next one at 60.
        const int hoehe = 22 + 15 * static_cast<int>(b.preise.size());
        auto *box = new QGroupBox(u(b.nummern), seite);
        box->setGeometry(6, y, 292, hoehe);
        int zeile = 18;
        for (const Preis &p : b.preise) {
            infoLabel(box, u(p.zeit), 8, zeile);
            infoLabel(box, u(p.betrag), 120, zeile, 0, infoFont(clNavy));
            zeile += 15;
        }
        y += hoehe + 4;
    }

    // Beside the boxes, on top of the notebook.
    ButtonOk = okButton(this, "ButtonOk", 308, 225);
    // The boxes end at x 298 and the button starts at 308, but it still lies within the notebook's
    // 381 x 258 area, which would cover it if it were stacked higher.
    ButtonOk->raise();

    OnCreate = [this] { FormCreate(this); };
    OnKeyUp = [this](int &Key, TShiftState Shift) { FormKeyUp(this, Key, Shift); };
    DoCreate();
}

TFFunknetze::~TFFunknetze()
{
    FFunknetze = nullptr;
}

void TFFunknetze::FormCreate(QObject *)
{
    centreOverParent();
    Notebook1->setPageIndex(0); // always "Scall" first
}

void TFFunknetze::FormKeyUp(QObject *, int &Key, TShiftState Shift)
{
    cyclePages(*Notebook1, Key, Shift);
}

} // namespace qb
