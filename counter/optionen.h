#pragma once
// The options window TFOptionen: the settings the main window holds, on six
// pages. A page is applied on OK, on the apply button and when the user
// leaves it for another page; a few switches take effect at once. One class
// in two files:
//   optionen.cpp         the frame, the counter and calculator pages
//   optionen_tarife.cpp  personal tariffs, holidays, online surcharges, City tariffs
#include <array>
#include <optional>
#include <QString>
#include "platform/ui/colors.h"
#include "platform/ui/form.h"

class QGroupBox;
class QPushButton;

namespace qb {

class TCheckBox;
class TFSpinEdit;
class TGauge;
class TLabel;
class TNotebook;
class TPanel;
class TRadioGroup;
class TSpinEdit;
class TTabSet;
class TTabbedNotebook;

// Change tracking, outliving the window: false at program start, true from
// the end of the first showing on, false while the apply button applies.
// While it is false, edits that would enable the apply button leave it.
extern bool OptionenGeaendert;
// The two CityWeekend label colours edited on the City page.
extern TColor CWFarbeAktiv;
extern TColor CWFarbeInaktiv;

class TFOptionen;
extern TFOptionen *FOptionen; // the window while it is open

// Puts the variables of this unit back to their start values (tests).
void resetOptionen();

class TFOptionen : public TForm3D {
    Q_OBJECT
public:
    explicit TFOptionen(QWidget *parent = nullptr);
    ~TFOptionen() override;

    // Page indexes of ROptionen, as the apply dispatcher takes them.
    enum Seite { Zaehler, Rechner, PersTarife, Feiertage, Zuschlaege, CityTarife };

    // --- the frame ---------------------------------------------------------
    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void FormClose(QObject *Sender, CloseAction &Action);
    void FormKeyUp(QObject *Sender, int &Key, TShiftState Shift);
    void ROptionenChange(QObject *Sender, int OldPage, int NewPage, bool &AllowChange);
    void ButtonOkClick(QObject *Sender);
    void ButtonAbbruchClick(QObject *Sender);
    void ButtonSchliessenClick(QObject *Sender);
    void ButtonUebernahmeClick(QObject *Sender);
    void KMausinfoAnzeigenClick(QObject *Sender);
    void OptionenUebernehmen(int Seite);
    void UebernehmenFreigeben();
    // The common change handler: Apply while OptionenGeaendert holds.
    void RGroupAnzeigereihenfolgeClick(QObject *Sender);

    // --- counter page ------------------------------------------------------
    void TabSetChange(QObject *Sender, int NewTab, bool &AllowChange);
    void KWarnfarbeFuerAlleClick(QObject *Sender);
    void KLEDanzeigenClick(QObject *Sender);
    void KWarnLEDanzeigenClick(QObject *Sender);
    void FSpinEditWarnZaehlerChange(QObject *Sender);
    void CBTarifAnzeigenClick(QObject *Sender);
    void CBTarifVerbergenClick(QObject *Sender);
    void CBSymbolAnzeigenClick(QObject *Sender);
    void CBSymbolVerbergenClick(QObject *Sender);
    void LEDOptionenFreigeben(bool On);
    void WarnLEDOptionenFreigeben(bool On);
    // The colour buttons of the counter and calculator pages.
    void ButtonBalkenClick(QObject *Sender); // ButtonBalken20 ... ButtonBalken100
    void ButtonBalkenHintergrundClick(QObject *Sender);
    void ButtonWarnFarbeZaehlerClick(QObject *Sender);
    void ButtonLEDeinFarbeClick(QObject *Sender);
    void ButtonLEDausFarbeClick(QObject *Sender);
    void ButtonWarnLEDeinFarbeClick(QObject *Sender);
    void ButtonWarnLEDausFarbeClick(QObject *Sender);
    void ButtonGaugeClick(QObject *Sender); // ButtonGauge20 ... ButtonGauge100
    void ButtonKostenFarbeClick(QObject *Sender);

    // --- calculator page ---------------------------------------------------
    void FSpinEditWarnRechnerChange(QObject *Sender);

    // --- tariff pages (optionen_tarife.cpp) -------------------------------------
    void CBNutzeTOnlineClick(QObject *Sender);
    void CBOnlineNutzungClick(QObject *Sender);
    void CBNutzeCWClick(QObject *Sender);
    void CBNutzeCPClick(QObject *Sender);
    void ButtonCWColAktivClick(QObject *Sender);
    void ButtonCWColInaktivClick(QObject *Sender);
    void ButtonResetClick(QObject *Sender);
    void ButtonBudgetAendernClick(QObject *Sender);
    void SpinEditBudgetChange(QObject *Sender);
    void ButtonAenderungAnnehmenClick(QObject *Sender);
    void SpinEditBudgetExit(QObject *Sender);
    void CBAbzugFrageClick(QObject *Sender);
    void CBEndeHinweisClick(QObject *Sender);
    void CBAuchBudgetNullClick(QObject *Sender);
    void SpinTageVorherChange(QObject *Sender);
    void SpinRechDatumChange(QObject *Sender);
    void AbrechnungFreigeben(bool On);
    void CityPlusOptionenFreigeben(bool On, bool WithMain);
    void CityWeekendOptionenFreigeben(bool On, bool WithMain);

    // --- controls ------------------------------------------------------------
    TTabbedNotebook *ROptionen = nullptr;
    TCheckBox *KMausinfoAnzeigen = nullptr;
    QPushButton *ButtonOk = nullptr, *ButtonAbbruch = nullptr, *ButtonUebernahme = nullptr;

    // page 0
    TPanel *PZaehlerRahmen = nullptr;
    TNotebook *Notebook = nullptr;
    TTabSet *TabSet = nullptr;
    QGroupBox *GBBalkenFarben = nullptr;
    std::array<TGauge *, 5> GaugeBalken {};   // GaugeBalken20 ... GaugeBalken100
    std::array<QPushButton *, 5> ButtonBalken {}; // ButtonBalken20 ... ButtonBalken100
    TPanel *PHintergrundFarbe = nullptr;
    QPushButton *ButtonBalkenHintergrund = nullptr;
    QGroupBox *GBKostenueberwachung = nullptr;
    TLabel *LWarnfarbeKosten = nullptr;
    TPanel *PSummeDM = nullptr;
    QPushButton *ButtonWarnFarbeZaehler = nullptr;
    TCheckBox *KWarnfarbeFuerAlle = nullptr;
    TLabel *LWarnZaehler = nullptr, *LWarnZaehlerDM = nullptr;
    TFSpinEdit *FSpinEditWarnZaehler = nullptr;
    TCheckBox *KLEDanzeigen = nullptr;
    QGroupBox *GBLED = nullptr;
    TLabel *LLEDein = nullptr, *LLEDaus = nullptr, *LLEDFrequenz = nullptr;
    TPanel *PLEDon = nullptr, *PLEDoff = nullptr;
    QPushButton *ButtonLEDeinFarbe = nullptr, *ButtonLEDausFarbe = nullptr;
    TSpinEdit *SpinEditLED = nullptr;
    TCheckBox *KWarnLEDanzeigen = nullptr;
    QGroupBox *GBWarnLED = nullptr;
    TLabel *LWarnLEDein = nullptr, *LWarnLEDaus = nullptr, *LWarnLEDFrequenz = nullptr;
    TPanel *PWarnLEDon = nullptr, *PWarnLEDoff = nullptr;
    QPushButton *ButtonWarnLEDeinFarbe = nullptr, *ButtonWarnLEDausFarbe = nullptr;
    TSpinEdit *SpinEditWarnLED = nullptr;
    TRadioGroup *RGroupAnzeigereihenfolge = nullptr;
    QGroupBox *GBGleiten = nullptr;
    TCheckBox *CBTarifAnzeigen = nullptr, *CBTarifVerbergen = nullptr, *CBSymbolAnzeigen = nullptr,
              *CBSymbolVerbergen = nullptr;
    TSpinEdit *SpinEditTarifAn = nullptr, *SpinEditTarifWeg = nullptr, *SpinEditSymbolAn = nullptr,
              *SpinEditSymbolWeg = nullptr;
    std::array<TLabel *, 4> LGeschwindigkeit {};

    // page 1
    QGroupBox *GBKreisFarben = nullptr;
    std::array<TGauge *, 5> Gauge {};        // Gauge20 ... Gauge100
    std::array<QPushButton *, 5> ButtonGauge {}; // ButtonGauge20 ... ButtonGauge100
    QGroupBox *GBWarnRechner = nullptr, *GBVerbindungskosten = nullptr;
    TPanel *PKosten = nullptr;
    QPushButton *ButtonKostenFarbe = nullptr;
    TLabel *LWarnRechner = nullptr, *LWarnRechnerDM = nullptr;
    TFSpinEdit *FSpinEditWarnRechner = nullptr;

    // page 2
    TLabel *LPersTarifeText = nullptr;
    QGroupBox *GBPersTarife = nullptr;
    std::array<class QLineEdit *, 4> EMeinTarifS {}; // EMeinTarifS1 ... EMeinTarifS4
    std::array<TFSpinEdit *, 4> FSpinMeinTarif {};   // FSpinMeinTarif1 ... FSpinMeinTarif4
    std::array<TLabel *, 4> LSekunden {};

    // page 3, in the order of the holiday switches
    QGroupBox *GBFeiertage = nullptr;
    std::array<TCheckBox *, 13> KFeiertag {};
    TLabel *LFeiertageHinweis = nullptr;

    // page 4
    QGroupBox *GBTOnline = nullptr;
    TCheckBox *CBNutzeTOnline = nullptr;
    TLabel *LTOnlineText = nullptr;
    std::array<TLabel *, 4> LTOnline {}, LTOnlineEinheit {};
    TSpinEdit *SpinEditWerktagsZuschlag = nullptr, *SpinEditRestZuschlag = nullptr,
              *SpinEditBtxPlusZuschlag = nullptr, *SpinEditInternetZuschlag = nullptr;
    TPanel *POnlineDienst = nullptr;
    TCheckBox *CBOnlineNutzung = nullptr;
    TLabel *LOnlineText = nullptr;
    QGroupBox *GBZeitzuschlag = nullptr;
    TLabel *LBetrag = nullptr, *LDauer = nullptr, *LPf = nullptr, *LSek = nullptr;
    TSpinEdit *SpinDFUZuschlagsPf = nullptr, *SpinDFUZuschlagsLaenge = nullptr;

    // page 5
    QGroupBox *GBCityWeekend = nullptr;
    TCheckBox *CBNutzeCW = nullptr;
    QPushButton *ButtonCWColAktiv = nullptr, *ButtonCWColInaktiv = nullptr;
    QGroupBox *GBCityPlus = nullptr, *GBBudget = nullptr;
    TCheckBox *CBNutzeCP = nullptr;
    TLabel *LEinheiten = nullptr;
    TPanel *PBudget = nullptr;
    TLabel *LBudget = nullptr;
    TSpinEdit *SpinEditBudget = nullptr;
    QPushButton *ButtonReset = nullptr, *ButtonBudgetAendern = nullptr,
                *ButtonAenderungAnnehmen = nullptr;
    TCheckBox *CBAbzugFrage = nullptr, *CBEndeHinweis = nullptr, *CBAuchBudgetNull = nullptr;
    TLabel *LTageVorher = nullptr, *LRechnung = nullptr, *LRechnungEnde = nullptr;
    TSpinEdit *SpinTageVorher = nullptr, *SpinRechDatum = nullptr;

private:
    void zaehlerSeiteAnlegen(QWidget *seite);
    void rechnerSeiteAnlegen(QWidget *seite);
    void persTarifSeiteAnlegen(QWidget *seite);
    void feiertagSeiteAnlegen(QWidget *seite);
    void zuschlagSeiteAnlegen(QWidget *seite);
    void citySeiteAnlegen(QWidget *seite);
    void tarifSeitenFuellen();  // creation steps of the tariff pages
    void tarifSeitenZeigen();   // their filling at each showing
    void feiertageBeschriften();
    void zaehlerUebernehmen();
    void rechnerUebernehmen();
    void persTarifeUebernehmen();
    void feiertageUebernehmen();
    void zuschlaegeUebernehmen();
    void cityTarifeUebernehmen();
    void titelVorschau();
    void gleitenClick(int i);
    // Runs the colour dialog on `current`; true and `current` the choice when
    // the user confirmed, and Apply enabled.
    bool farbeWaehlen(TColor &current);
    // The colour of a sample panel (or of its font), of one of five gauges.
    void musterFarbe(TPanel *muster, bool schrift);
    void balkenFarbe(const std::array<TGauge *, 5> &gauges, const std::array<QPushButton *, 5> &knoepfe,
                     QObject *Sender);
    void farbknopf(QPushButton *b, void (TFOptionen::*handler)(QObject *));
};

// Opens the options window modally over the main window and releases it
// when it closes.
void OptionenZeigen(QWidget *owner);

// A spin edit's value when applied: its text held to lo..hi, or `previous`
// when the text is no number.
int SpinWert(const TSpinEdit *edit, int previous, int lo, int hi);
// The same for a float spin edit.
double FSpinWert(const TFSpinEdit *edit, double previous, double lo, double hi);

} // namespace qb
