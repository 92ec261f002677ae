/*
 * Shows the monthly fees of two analogue lines beside those of the two ISDN accesses. The
 * constructor lays out heading, paragraph and one frame per row of the fee table from top to
 * bottom, then the OK button, and lastly has DoCreate run FormCreate, which sizes and centres the
 * window. FISDN is set for the lifetime of the window.
 */
#include "calculators/isdn.h"

#include <QPushButton>
#include "platform/ui/bevel.h"
#include "platform/ui/label.h"

namespace qb {

TFISDN *FISDN = nullptr;

namespace {

struct Gebuehr {
    const char *was, *betrag, *leistungen; // leistungen: nullptr for none
};

constexpr Gebuehr gebuehren[] = {
    {"Grundgebühr für zwei analoge Telefonanschlüsse:", "49,20 DM monatlich", nullptr},
    {"Grundgebühr für ISDN Mehrgeräteanschluß (Standard):", "46,00 DM monatlich",
     "Drei Rufnummern, Anzeige der Rufnummer des Anrufers, Rückfrage und Makeln, "
     "Dreierkonferenz, Umstecken am Bus, Anklopfen, demnächst auch Rückruf bei Besetzt"},
    {"Grundgebühr für ISDN Mehrgeräteanschluß (Komfort):", "51,00 DM monatlich",
     "Zusätzlich: Anrufweiterschaltung sofort, bei Nichtmelden und bei Besetzt; "
     "Übermittlung der Tarifinformationen am Ende der Verbindung"},
};

// The literals contain umlauts in UTF-8; read as Latin-1, each would turn into two characters.
QString u(const char *text) { return QString::fromUtf8(text); }

} // namespace

TFISDN::TFISDN(QWidget *parent) : InfoWindow(parent, "FISDN", u("Informationen zu ISDN"))
{
    FISDN = this;
    const TFont fett = infoFont(clWindowText, {.Bold = true});

    TFont titel = infoFont(clMaroon, {.Bold = true});
    titel.setSize(10);
    infoLabel(this, u("ISDN Mehrgeräteanschluß"), 8, 6, 0, titel);
    infoLabel(this, u("Ein Anschluß, zwei Leitungen, drei Rufnummern!"), 8, 26, 0,
              infoFont(clNavy, {.Bold = true}));
    Memo1 = infoLabel(this,
                      u("In wenigen Jahren wird ISDN der Standard für alle Telefonanschlüsse sein.\r"
                        "Wer heute schon für zwei analoge Anschlüsse bezahlt, fährt mit ISDN günstiger\r"
                        "und erhält dazu die technischen Vorteile und den Komfort der digitalen Technik."),
                      8, 44, 449);
    Memo1->setObjectName(QStringLiteral("Memo1"));

    // Top edge of the next frame: the rows start at 90, 120 and 182, and the last frame ends at
    // 238, above the button at 264.
    int y = 90;
    for (const Gebuehr &g : gebuehren) {
        const int hoehe = g.leistungen ? 56 : 24;
        auto *rahmen = new TBevel(this);
        rahmen->setShape(TBevelShape::bsFrame);
        rahmen->setGeometry(8, y, 449, hoehe);
        infoLabel(this, u(g.was), 14, y + 6, 0, fett);
        // Created at x = 0, since its width is known only once the label has fitted itself to the
        // caption. The move then puts its right edge at 449, 8 px inside the frame's edge at 457.
        TLabel *betrag = infoLabel(this, u(g.betrag), 0, y + 6, 0, infoFont(clNavy, {.Bold = true}));
        betrag->move(449 - betrag->width(), y + 6); // right-aligned in the frame
        if (g.leistungen)
            infoLabel(this, u(g.leistungen), 14, y + 24, 437, infoFont(clNavy));
        y += hoehe + 6;
    }

    ButtonOk = okButton(this, "ButtonOk", 398, 264);

    // The handler must be in place before DoCreate, and ButtonOk must exist by then because
    // FormCreate reads its geometry.
    OnCreate = [this] { FormCreate(this); };
    DoCreate();
}

TFISDN::~TFISDN()
{
    FISDN = nullptr;
}

void TFISDN::FormCreate(QObject *)
{
    fitToButton(ButtonOk, 2);
    centreOverParent();
}

} // namespace qb
