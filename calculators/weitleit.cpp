/*
 * Explains who pays for a forwarded call and lists the unit lengths of the forwarded leg by tariff
 * time. The constructor places the paragraph, the framed table, the extra fees and the OK button
 * at fixed positions, then lets DoCreate run FormCreate, which takes the window's size from the
 * finished controls and centres it.
 */
#include "calculators/weitleit.h"

#include <QPushButton>
#include "platform/ui/bevel.h"
#include "platform/ui/label.h"

namespace qb {

TFWeiterLeitung *FWeiterLeitung = nullptr;

namespace {

// One table row. There is no field for the third column, because one paragraph covers the other
// connections at all tariff times.
struct Takt {
    const char *tarif, *city, *region50;
};

// Seconds per unit the party who set up the forwarding pays for its leg.
constexpr Takt takte[] = {
    {"Vormittagstarif", "40 Sek.", "16 Sek."},
    {"Nachmittagstarif", "40 Sek.", "18 Sek."},
    {"Freizeittarif", "48 Sek.", "28 Sek."},
    {"Mondscheintarif", "93 Sek.", "45 Sek."},
    {"Nachttarif", "240 Sek.", "120 Sek."},
};

QString u(const char *text) { return QString::fromUtf8(text); }

} // namespace

TFWeiterLeitung::TFWeiterLeitung(QWidget *parent)
    : InfoWindow(parent, "FWeiterLeitung", u("Informationen zur Anrufweiterschaltung"))
{
    FWeiterLeitung = this;
    const TFont ueberschrift = infoFont(clMaroon, {.Bold = true, .Underline = true});
    const TFont fett = infoFont(clWindowText, {.Bold = true});
    const TFont wert = infoFont(clNavy);

    Memo1 = infoLabel(this,
                      u("Eine Anrufweiterschaltung ist an ISDN-Anschlüssen und an\r"
                        "Anschlüssen mit digitaler Vermittlungsstelle möglich. Der Anrufer\r"
                        "zahlt dabei nur die normalen Verbindungskosten bis zu Ihrem\r"
                        "Anschluß. Wer die Weiterschaltung eingerichtet hat, zahlt für die\r"
                        "Weiterleitung zusätzliche, zum Teil verkürzte Zeittakte."),
                      8, 6, 358);
    Memo1->setObjectName(QStringLiteral("Memo1"));

    infoLabel(this, u("Verkürzte Zeittakte"), 8, 80, 0, ueberschrift);
    auto *rahmen = new TBevel(this);
    rahmen->setShape(TBevelShape::bsFrame);
    rahmen->setGeometry(8, 96, 350, 116);
    infoLabel(this, u("City"), 108, 102, 0, fett);
    infoLabel(this, u("Region 50"), 160, 102, 0, fett);
    infoLabel(this, u("Alle anderen\rVerbindungen"), 226, 102, 0, fett);
    // The five rows stand at 132, 147, 162, 177 and 192, inside the frame that ends at 212. A
    // sixth row at 207 would need a taller frame.
    int y = 132;
    for (const Takt &t : takte) {
        infoLabel(this, u(t.tarif), 14, y, 0, fett);
        infoLabel(this, u(t.city), 108, y, 0, wert);
        infoLabel(this, u(t.region50), 160, y, 0, wert);
        y += 15;
    }
    // Fills the third column beside the rows; 226 + 126 = 352 keeps it left of the frame's edge at
    // 358.
    infoLabel(this,
              u("Es fallen die normalen Verbindungskosten an.\r"
                "Die Sondertarife für die Grenzbereiche finden keine Anwendung!"),
              226, 132, 126, wert);

    infoLabel(this, u("Zusätzliche Kosten"), 8, 222, 0, ueberschrift);
    infoLabel(this, u("einmalig 19 DM"), 130, 222, 0, wert);
    infoLabel(this, u("monatlich  5 DM"), 130, 237, 0, wert);

    ButtonOk = okButton(this, "ButtonOk", 293, 248);

    // Memo1 and ButtonOk must be set before DoCreate, since FormCreate measures both.
    OnCreate = [this] { FormCreate(this); };
    DoCreate();
}

TFWeiterLeitung::~TFWeiterLeitung()
{
    // Closing frees the window, so the pointer is cleared here to keep it from outliving the
    // object.
    FWeiterLeitung = nullptr;
}

void TFWeiterLeitung::FormCreate(QObject *)
{
    // No margin beyond the paragraph and the button, unlike the other windows.
    setClientWidth(Memo1->x() + Memo1->width());
    // The button is the lowest control, so the height is 248 + 25 = 273.
    setClientHeight(ButtonOk->y() + ButtonOk->height());
    centreOverParent();
}

} // namespace qb
