#include "calculators/calcnati.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "calculators/calchost.h"
#include "calculators/calcnati_compute.h"
#include "controls/timeedit.h"
#include "platform/core/datetime.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/gauge.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/spinedit.h"
#include "tariff/ostern.h"

namespace qb {

TFRechnerNational *FRechnerNational = nullptr;

namespace calcnati {
std::array<Word, 2> RechnerStunde{};
bool NeuberechnungAus = false;
std::int16_t LetzteAusnutzung = 0;
} // namespace calcnati

void resetCalcnati()
{
    FRechnerNational = nullptr;
    calcnati::RechnerStunde = {};
    calcnati::NeuberechnungAus = false;
    calcnati::LetzteAusnutzung = 0;
}

namespace {

QRadioButton *dayRadio(QWidget *parent, const char *name, const QString &caption, int x, int y,
                       int w, const QString &hint)
{
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setGeometry(x, y, w, 17);
    setHint(r, hint + QLatin1Char('|'));
    return r;
}

// The City button's glyph: three houses of the town.
QIcon cityGlyph()
{
    QImage img(18, 18, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 128)); // transparent
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor wall(128, 0, 0), roof(0, 0, 128), window(255, 255, 0);
    p.fillRect(1, 8, 5, 9, wall);
    p.fillRect(7, 3, 5, 14, roof);
    p.fillRect(13, 6, 4, 11, wall);
    for (int y = 5; y < 15; y += 3)
        p.fillRect(9, y, 1, 1, window);
    p.fillRect(3, 11, 1, 1, window);
    p.fillRect(15, 9, 1, 1, window);
    p.end();
    return QIcon(transparentGlyph(img));
}

CalculatorState nationalState()
{
    CalculatorState s;
    s.NeuberechnungAus = &calcnati::NeuberechnungAus;
    s.LetzteAusnutzung = &calcnati::LetzteAusnutzung;
    s.RechnerStunde = &calcnati::RechnerStunde;
    return s;
}

} // namespace

TFRechnerNational::TFRechnerNational(QWidget *parent) : TFRechnerNational(parent, NoCreate{})
{
    DoCreate();
}

TFRechnerNational::TFRechnerNational(QWidget *parent, NoCreate)
    : CalculatorFrame("Deutschland", QStringLiteral("Deutschland"), RechnerNationalIndex,
                      nationalState(), parent)
{
    setObjectName(QStringLiteral("FRechnerNational"));
    setCaption(QStringLiteral("National"));
    // The computation and the save routine work on the window in the form
    // variable, which the opener fills before the window's creation runs.
    FRechnerNational = this;

    OWerktag = dayRadio(GBTarifzeit, "OWerktag", QStringLiteral("&Werktag"), 8, 16, 63,
                        QStringLiteral("Gilt Montag bis Freitag"));
    OSonntag = dayRadio(GBTarifzeit, "OSonntag", QStringLiteral("Sa., S&o."), 8, 34, 61,
                        QStringLiteral("Gilt am Wochenende\rwenn kein Feiertag ist!"));
    OWeihnachtsWerktage =
        dayRadio(GBTarifzeit, "OWeihnachtsWerktage", QStringLiteral("&27.-30.12."), 74, 16, 63,
                 QStringLiteral("Gilt an Werktagen zwischen dem \r27.12. und 30.12. (einschließlich)"));
    OFeiertag = dayRadio(GBTarifzeit, "OFeiertag", QStringLiteral("F&eiertag"), 74, 34, 57,
                         QStringLiteral("Gilt an allen bundeseinheitlichen,\rgesetzlichen Feiertagen "
                                        "und am \r24.12 und 31.12."));
    OWerktag->setChecked(true);
    createTimeEdit();

    RGZone->setCaption(QStringLiteral("T&arifbereich"));
    RGZone->setItems({QStringLiteral("&City"), QStringLiteral("Region &50"),
                      QStringLiteral("Region &200"), QStringLiteral("&Fern")});
    RGZone->setItemIndex(0);
    RGZone->setHint(QStringLiteral("Entfernung, über die die \rVerbindung hergestellt wird|"));
    createOnlineBox();

    KVordergrund = new TCheckBox(this);
    KVordergrund->setObjectName(QStringLiteral("KVordergrund"));
    KVordergrund->setGeometry(82, 233, 93, 16);
    KVordergrund->setCaption(QStringLiteral("Im &Vordergrund"));
    KVordergrund->setHint(QStringLiteral("Das Fenster bleibt stets \rvollständig sichtbar|"));

    ButtonCityTarife = new QPushButton(this);
    ButtonCityTarife->setObjectName(QStringLiteral("ButtonCityTarife"));
    ButtonCityTarife->setGeometry(234, 228, 27, 27);
    ButtonCityTarife->setIcon(cityGlyph());
    ButtonCityTarife->setIconSize(QSize(18, 18));
    setDefaultButton(ButtonCityTarife);

    // The order of the controls for Tab, as the form has them.
    QWidget *order[] = {OWerktag, OSonntag, OWeihnachtsWerktage, OFeiertag, TimeEditZeitpunkt,
                        RGZone, KDFUZuschlag, SpinEditMin, SpinEditSek, KHints, KVordergrund,
                        ButtonCityTarife, ButtonOk};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    RGZone->OnClick = [this](QObject *s) { RGZoneClick(s); };
    const auto onChecked = [this](QRadioButton *r, void (TFRechnerNational::*handler)(QObject *)) {
        connect(r, &QRadioButton::toggled, this, [this, r, handler](bool on) {
            if (on)
                guarded([this, r, handler] { (this->*handler)(r); });
        });
    };
    onChecked(OWerktag, &TFRechnerNational::OWerktagClick);
    onChecked(OSonntag, &TFRechnerNational::OSonntagClick);
    onChecked(OWeihnachtsWerktage, &TFRechnerNational::OWeihnachtsWerktageClick);
    onChecked(OFeiertag, &TFRechnerNational::OFeiertagClick);
    KVordergrund->OnClick = [this](QObject *s) { KVordergrundClick(s); };
    connect(ButtonCityTarife, &QPushButton::clicked, this,
            [this] { guarded([this] { ButtonCityTarifeClick(ButtonCityTarife); }); });
}

TFRechnerNational::~TFRechnerNational()
{
    DoDestroy();
    if (FRechnerNational == this)
        FRechnerNational = nullptr;
}

void TFRechnerNational::prepareControls()
{
    KVordergrund->hide();
}

void TFRechnerNational::preselectDay()
{
    switch (TagesTyp(Date(), FeiertagsnamenPuffer)) {
    case 0: OWerktag->setChecked(true); break;
    case 1: OSonntag->setChecked(true); break;
    case 2: OFeiertag->setChecked(true); break;
    case 3: OWeihnachtsWerktage->setChecked(true); break;
    default: break;
    }
}

void TFRechnerNational::clearFormVariable()
{
    if (FRechnerNational == this)
        FRechnerNational = nullptr;
}

int TFRechnerNational::dayIndex() const
{
    // Tested in this order; one of them is always checked.
    if (OWerktag->isChecked())
        return 0;
    if (OSonntag->isChecked())
        return 1;
    if (OWeihnachtsWerktage->isChecked())
        return 3;
    if (OFeiertag->isChecked())
        return 2;
    return 0;
}

void TFRechnerNational::Berechne()
{
    if (!beginComputation())
        return;
    NationalInput in;
    in.day = dayIndex();
    in.hour = calcnati::RechnerStunde[0];
    in.zone = RGZone->itemIndex();
    in.minutes = SpinEditMin->value();
    in.seconds = SpinEditSek->value();
    in.online = KDFUZuschlag->checked();
    in.onlineStepSeconds = onlineStepSeconds();
    in.onlineStepPfennig = onlineStepPfennig();
    showDisplay(computeNational(in, !Gauge1->isHidden(), colors()));
}

void TFRechnerNational::RGZoneClick(QObject *)
{
    Berechne();
}

void TFRechnerNational::OWerktagClick(QObject *)
{
    Berechne();
}

void TFRechnerNational::OSonntagClick(QObject *)
{
    Berechne();
}

void TFRechnerNational::OWeihnachtsWerktageClick(QObject *)
{
    Berechne();
}

void TFRechnerNational::OFeiertagClick(QObject *)
{
    Berechne();
}

void TFRechnerNational::KVordergrundClick(QObject *)
{
    // QUORBAN's calculator stays on top by its window style; the box is hidden.
}

void TFRechnerNational::ButtonCityTarifeClick(QObject *Sender)
{
    if (CalculatorHost *host = calculatorHost())
        host->openCityCalculator(Sender);
}

void BerechneNational(TFRechnerNational &window)
{
    window.Berechne();
}

void BerechneNational()
{
    if (FRechnerNational)
        FRechnerNational->Berechne();
}

void SpeichereNational(TFRechnerNational &window)
{
    window.Speichere();
}

void SpeichereNational()
{
    if (FRechnerNational)
        FRechnerNational->Speichere();
}

TFRechnerNational *OeffneRechnerNational()
{
    CalculatorHost *host = calculatorHost();
    const bool open = host ? host->calculatorOpen(RechnerNationalIndex) : FRechnerNational != nullptr;
    if (!open || !FRechnerNational) {
        // The flag is set only once the window stands: a window that could
        // not be created leaves it clear.
        new TFRechnerNational();
        if (host)
            host->setCalculatorOpen(RechnerNationalIndex, true);
    }
    FRechnerNational->Show();
    return FRechnerNational;
}

} // namespace qb
