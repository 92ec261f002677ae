/*
 * Explains the two City tariffs and their combination. A radio group selects the page of an outer
 * notebook, and each of those pages holds an inner tabbed notebook with description, figures and
 * recommendation, built by tarifSeiten from one table entry. The constructor creates the controls
 * first, then attaches the handlers and calls DoCreate; FormCreate sizes the window from the
 * finished layout and sets the starting pages.
 */
#include "calculators/infocity.h"

#include <QPushButton>
#include <QRadioButton>
#include <vector>
#include "platform/ui/label.h"
#include "platform/ui/notebook.h"
#include "platform/ui/radiogroup.h"

namespace qb {

TFInfoCity *FInfoCity = nullptr;

namespace {

constexpr int WindowWidth = 460;
constexpr int NotebookTop = 52;
constexpr int NotebookHeight = 180;

// One row of a figures page: the bold name on the left and its value on the right.
struct Zahl {
    const char *was, *wert;
};

// One tariff's page: its description, its figures and the recommendation.
struct Tarif {
    // seite names the page of the outer notebook, while notebook becomes the object name of the
    // inner one. The three tabs stand for description, figures and recommendation, in that order.
    const char *seite, *notebook;
    const char *tabs[3];
    const char *beschreibung;
    std::vector<Zahl> zahlen;
    const char *empfehlung;
};

// The order is shared with the radio items and with the seiten indexes in the constructor. A
// tariff moved here alone would appear under another tariff's radio button.
const Tarif tarife[] = {
    {"CityPlus", "TabbedNotebookCP", {"&CityPlus", "&Zahlen zu CityPlus", "&Empfehlung"},
     "Mit CityPlus kaufen Sie jeden Monat 400 Tarifeinheiten zum halben Preis. Sie gelten für "
     "Verbindungen zu 5 Rufnummern Ihrer Wahl im City-Bereich, täglich von 5 bis 21 Uhr, in "
     "Einheiten von 90 Sekunden.\r\r"
     "Die volle Ersparnis von 50 % erreichen Sie nur bei Verbindungen zwischen 9 und 18 Uhr. "
     "Sind die 400 Einheiten verbraucht, gelten wieder die normalen Bedingungen.",
     {{"Einrichtung:", "9 DM einmalig, einschließlich der Einzelverbindungsübersicht (sonst 19 DM)"},
      {"Monatlicher Preis:", "23,99 DM für 400 Einheiten (halber Preis)"},
      {"Zielrufnummern:", "5 Rufnummern im City-Bereich"},
      {"Nutzungszeit:", "täglich von 5 bis 21 Uhr"},
      {"Länge einer Einheit:", "90 Sek."},
      {"Nach 400 Einheiten:", "normale Bedingungen"},
      {"Änderung der Zielrufnummern:", "5 DM je Änderung"}},
     "CityPlus lohnt sich nur, wenn Sie die 400 Einheiten jeden Monat ganz verbrauchen, am "
     "besten werktags zwischen 9 und 18 Uhr. Das sind zum Beispiel Selbständige, Heimarbeiter "
     "und Familien, die tagsüber oft mit wenigen Anschlüssen in ihrer Stadt telefonieren.\r\r"
     "Beachten Sie: Ein Gebührenzähler am Anschluß kann 6-Pf-Einheiten nicht mehr von "
     "12-Pf-Einheiten unterscheiden. Und die Einheiten werden auch dann bezahlt, wenn Sie sie "
     "nicht nutzen, etwa während Ihres Urlaubs."},
    {"CityWeekend", "TabbedNotebookCW", {"&CityWeekend", "&Zahlen zu CityWeekend", "&Empfehlung"},
     "Mit CityWeekend telefonieren Sie an Wochenenden, an bundeseinheitlichen Feiertagen sowie "
     "am 24. und 31. Dezember von 5 bis 21 Uhr mit der Einheit des Nachttarifs: Eine Einheit "
     "dauert dann 240 statt 150 Sekunden, und das für alle Rufnummern im City-Bereich.",
     {{"Einrichtung:", "9 DM einmalig, einschließlich der Einzelverbindungsübersicht"},
      {"Monatlicher Preis:", "5 DM"},
      {"Gültig:", "Sa., So., bundeseinheitliche Feiertage, 24.12. und 31.12."},
      {"Nutzungszeit:", "von 5 bis 21 Uhr"},
      {"Länge einer Einheit:", "240 statt 150 Sek."},
      {"Zielrufnummern:", "alle Rufnummern im City-Bereich"}},
     "CityWeekend lohnt sich, wenn Sie an Wochenenden tagsüber viel in Ihrer Stadt telefonieren. "
     "Damit sich die monatlichen 5 DM bezahlt machen, sollten Sie zu diesen Zeiten etwa 6 Stunden "
     "im Monat telefonieren."},
    {"Kombination", "TabbedNotebookKombi", {"&Kombination", "&Zahlen zur Kombination", "&Empfehlung"},
     "Beide Tarife lassen sich kombinieren: Werktags gilt CityPlus für Ihre 5 Zielrufnummern, an "
     "Wochenenden, Feiertagen sowie am 24. und 31. Dezember gilt CityWeekend, jeweils von 5 bis "
     "21 Uhr. So schonen Sie am Wochenende die 400 Einheiten Ihres Budgets.",
     {{"Einrichtung:", "18 DM einmalig, einschließlich der Einzelverbindungsübersicht"},
      {"Monatlicher Preis:", "28,99 DM"},
      {"CityPlus:", "werktags von 5 bis 21 Uhr für 5 Zielrufnummern"},
      {"CityWeekend:", "Sa., So., Feiertage, 24.12. und 31.12. von 5 bis 21 Uhr"}},
     "Es gelten die Empfehlungen zu den einzelnen Tarifen. Bedenken Sie dabei, daß CityPlus an "
     "Wochenenden und Feiertagen nicht gilt."},
};

QString u(const char *text) { return QString::fromUtf8(text); }

// Builds the inner notebook of one tariff as a child of the given outer page and returns it, so
// that the caller can keep a pointer for resetting its tab.
TTabbedNotebook *tarifSeiten(QWidget *parent, const Tarif &t)
{
    const TFont text = infoFont(clNavy);
    auto *nb = new TTabbedNotebook(parent);
    nb->setObjectName(QString::fromLatin1(t.notebook));
    nb->setGeometry(0, 0, WindowWidth, NotebookHeight);
    // The text may be 460 - 24 = 436 pixels wide, which leaves 8 pixels free on the left and 16 on
    // the right.
    infoLabel(nb->addPage(u(t.tabs[0])), u(t.beschreibung), 8, 8, WindowWidth - 24, text);
    QWidget *zahlen = nb->addPage(u(t.tabs[1]));
    int y = 8;
    for (const Zahl &z : t.zahlen) {
        infoLabel(zahlen, u(z.was), 8, y, 0, infoFont(clWindowText, {.Bold = true}));
        // A long value can wrap, so the next row starts below its real height: a value 26 pixels
        // high at y 8 puts the next row at 38. The name's height is not counted, so a name must
        // not be taller than its value.
        y += infoLabel(zahlen, u(z.wert), 184, y, WindowWidth - 200, text)->height() + 4;
    }
    infoLabel(nb->addPage(u(t.tabs[2])), u(t.empfehlung), 8, 8, WindowWidth - 24, text);
    return nb;
}

} // namespace

TFInfoCity::TFInfoCity(QWidget *parent)
    : InfoWindow(parent, "FInfoCity", u("Informationen zu CityPlus und CityWeekend"))
{
    FInfoCity = this;
    RGWelcherTarif = new TRadioGroup(this);
    RGWelcherTarif->setObjectName(QStringLiteral("RGWelcherTarif"));
    RGWelcherTarif->setGeometry(4, 4, WindowWidth - 8, 42);
    RGWelcherTarif->setCaption(u("Zu welchem Tarif möchten Sie Informationen?"));
    RGWelcherTarif->setColumns(3);
    RGWelcherTarif->setItems({u("&CityPlus"), u("City&Weekend"), u("&Kombination beider Tarife")});
    // Needs the items set above. FormCreate reads this index later to choose the first page.
    RGWelcherTarif->setItemIndex(0);

    Notebook1 = new TNotebook(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(0, NotebookTop, WindowWidth, NotebookHeight);
    std::vector<TTabbedNotebook *> seiten;
    for (const Tarif &t : tarife)
        seiten.push_back(tarifSeiten(Notebook1->addPage(u(t.seite)), t));
    // The indexes follow the order of the tarife table. seiten holds only pointers and may go at
    // the end of the constructor, since the notebooks are children of their pages.
    TabbedNotebookCP = seiten[0];
    TabbedNotebookCW = seiten[1];
    TabbedNotebookKombi = seiten[2];

    // Gives x 460 - 65 - 4 = 391 and y 52 + 180 + 6 = 238, which is 6 pixels below the end of the
    // notebook.
    ButtonOk = okButton(this, "ButtonOk", WindowWidth - 65 - 4, NotebookTop + NotebookHeight + 6);
    setTabOrder(RGWelcherTarif->button(0), ButtonOk);
    RGWelcherTarif->button(0)->setFocus();

    // Attached only now, because the handler uses Notebook1, which was still null when the first
    // item was selected.
    RGWelcherTarif->OnClick = [this](QObject *Sender) { RGWelcherTarifClick(Sender); };
    OnCreate = [this] { FormCreate(this); };
    DoCreate();
}

TFInfoCity::~TFInfoCity()
{
    // Keeps the global from pointing to a destroyed window.
    FInfoCity = nullptr;
}

void TFInfoCity::FormCreate(QObject *)
{
    // Width and height come from the controls themselves, so a button 25 pixels high at y 238
    // gives a client height of 265. Both have to be set before centring, which depends on the
    // size.
    setClientWidth(Notebook1->x() + Notebook1->width());
    setClientHeight(ButtonOk->y() + ButtonOk->height() + 2);
    centreOverParent();
    // Item and page indexes agree because both follow the order CityPlus, CityWeekend,
    // combination.
    Notebook1->setPageIndex(RGWelcherTarif->itemIndex());
    // Every description starts on its first tab.
    for (TTabbedNotebook *nb : {TabbedNotebookCP, TabbedNotebookCW, TabbedNotebookKombi})
        nb->setPageIndex(0);
}

void TFInfoCity::RGWelcherTarifClick(QObject *)
{
    // Only the outer page changes. The inner notebooks keep their tabs, so coming back to a tariff
    // shows the tab that was last open there.
    Notebook1->setPageIndex(RGWelcherTarif->itemIndex());
}

} // namespace qb
