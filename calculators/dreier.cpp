/*
 * Builds the information window on the three-party conference. The constructor places the texts at
 * fixed pixel positions and prints the cost table row by row inside a bevel. It sets the
 * FormCreate handler just before DoCreate, so that the handler is in place when creation is
 * announced. FDreier points to the window from construction to destruction.
 */
#include "calculators/dreier.h"

#include <QPushButton>
#include "platform/ui/bevel.h"
#include "platform/ui/label.h"

namespace qb {

TFDreier *FDreier = nullptr;

namespace {

struct Kosten {
    const char *tarif, *preis;
};

// What the initiator pays for the conference on top of the calls: the
// Region 50 units.
constexpr Kosten kosten[] = {
    {"Vormittagstarif", "0,12 DM / 26 Sek."},
    {"Nachmittagstarif", "0,12 DM / 30 Sek."},
    {"Freizeittarif", "0,12 DM / 45 Sek."},
    {"Mondscheintarif", "0,12 DM / 60 Sek."},
    {"Nachttarif", "0,12 DM / 120 Sek."},
};

QString u(const char *text) { return QString::fromUtf8(text); }

} // namespace

TFDreier::TFDreier(QWidget *parent) : InfoWindow(parent, "FDreier", u("Informationen zur Dreierkonferenz"))
{
    FDreier = this;
    Memo1 = infoLabel(this,
                      u("Eine Dreierkonferenz ist an Anschlüssen im T-Net oder an ISDN-\r"
                        "Anschlüssen möglich. Ihr Vorteil wird allerdings durch die höheren\r"
                        "Kosten etwas getrübt."),
                      8, 6, 339);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    infoLabel(this, u("Es fallen für den Initiator der Dreierkonferenz folgende Kosten zusätzlich an"),
              8, 50, 339, infoFont(clWindowText, {.Bold = true}));

    auto *rahmen = new TBevel(this);
    rahmen->setShape(TBevelShape::bsFrame);
    rahmen->setGeometry(8, 82, 214, 84);
    // The five rows start at 88, 103, 118, 133 and 148, inside the frame that spans 82 to 166. A
    // sixth would start at 163 and needs a taller frame.
    int y = 88;
    for (const Kosten &k : kosten) {
        infoLabel(this, u(k.tarif), 14, y, 0, infoFont(clWindowText, {.Bold = true}));
        infoLabel(this, u(k.preis), 112, y, 0, infoFont(clNavy));
        y += 15;
    }
    infoLabel(this, u("Diese Kosten entsprechen dem Region 50 Tarif"), 232, 88, 115, infoFont(clMaroon));

    ButtonOk = okButton(this, "ButtonOk", 288, 172);

    OnCreate = [this] { FormCreate(this); };
    DoCreate();
}

TFDreier::~TFDreier()
{
    FDreier = nullptr;
}

void TFDreier::FormCreate(QObject *)
{
    // Fitting comes first, because centring depends on the final size of the window.
    fitToButton(ButtonOk, 2);
    centreOverParent();
}

} // namespace qb
