#pragma once
// The log definition window: a wizard of six pages in which the user chooses
// the naming scheme, the extension, when the connection dialog is shown, the
// folder, the separator, the log symbol, the optional columns and the
// duration format, and creates the log file on its last page. Nothing it
// shows is taken before OK or the create button; Cancel after a creation
// that did not happen puts every setting back as it was at the opening.
#include <cstdint>
#include <string>
#include "platform/ui/form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qb {

class TCheckBox;
class TLabel;
class TNotebook;
class TPanel;
class TRadioGroup;
class TSpinEdit;

class TFProtokoll : public TForm3D {
    Q_OBJECT
public:
    explicit TFProtokoll(QWidget *parent = nullptr);
    ~TFProtokoll() override;

    void FormShow(QObject *Sender);
    void FormClose(QObject *Sender);
    void ButtonWeiterClick(QObject *Sender);
    void ButtonZurueckClick(QObject *Sender);
    void RBKeinProtokollClick(QObject *Sender);
    void RBVollautomatischClick(QObject *Sender);
    void RBHalbautomatischClick(QObject *Sender);
    void RBManuellClick(QObject *Sender);
    void ButtonSetzeTagClick(QObject *Sender);
    void EUserZeichenClick(QObject *Sender);
    void ButtonVerzeichnisauswahlClick(QObject *Sender);
    void ButtonAnlegenClick(QObject *Sender);
    void ButtonOkClick(QObject *Sender);
    void ButtonAbbrechenClick(QObject *Sender);

    // Controls into settings. False, with a box and nothing changed, when a
    // choice cannot be stored (a "," in the folder, name or extension; a
    // separator that the fixed columns hold).
    bool ProtokollUebernehmen();

    QGroupBox *GB3 = nullptr;
    TNotebook *Notebook1 = nullptr;
    TNotebook *Notebook2 = nullptr;
    QPushButton *ButtonAbbrechen = nullptr, *ButtonZurueck = nullptr, *ButtonWeiter = nullptr,
                *ButtonOk = nullptr;
    // page 0
    QRadioButton *RBKeinProtokoll = nullptr, *RBVollautomatisch = nullptr,
                 *RBHalbautomatisch = nullptr, *RBManuell = nullptr;
    // page 1
    QLineEdit *EDateiEndung = nullptr;
    TSpinEdit *SpinEditWechselTag = nullptr;
    QPushButton *ButtonSetzeTag = nullptr;
    QLineEdit *EDateiNamen = nullptr;
    // page 2
    QRadioButton *RBKeineGespraechsInfo = nullptr, *RBNachGespraech = nullptr,
                 *RBVorGespraech = nullptr;
    // page 3
    QLineEdit *EPfad = nullptr;
    QPushButton *ButtonVerzeichnisauswahl = nullptr;
    QRadioButton *RBTabulator = nullptr, *RBSemikolon = nullptr, *RBUserZeichen = nullptr;
    QLineEdit *EUserZeichen = nullptr;
    TCheckBox *CBProtokollAnzeigen = nullptr;
    // page 4
    TCheckBox *CBVerbindungsziel = nullptr, *CBKostenstelle = nullptr, *CBOnlinekosten = nullptr,
              *CBTOnlinekosten = nullptr;
    TRadioGroup *RGZeitFormat = nullptr;
    // page 5
    QPushButton *ButtonAnlegen = nullptr;
    TPanel *Panel1 = nullptr;
    TLabel *Label20 = nullptr, *Label23 = nullptr, *LSchliessen = nullptr;

private:
    void modusGewaehlt(int page);
    void okAlsStandard(bool ok);
    void meldung(const QString &text);
    bool eingabenPruefen();
    void standMerken();
    void standZurueck();
    void ergebnisZeigen(const QString &panel, const QString &l20, const QString &l23, bool schliessen);

    // The log settings and the main window's menu checks as the window found them.
    struct StandDaten {
        std::string DateiName, DateiEndung, ProtokollPfad;
        char UserZeichen = 9, Trennzeichen = 9;
        std::int16_t TrennzeichenArt = 0, WechselTag = 1, ProtokollModus = 0, InfoModus = 0,
                     ZeitFormat = 0;
        bool MitTOnlinekosten = false, MitOnlinekosten = false, MitKostenstelle = true,
             MitVerbindungsziel = true, Protokollsymbol = false;
        QString PopupName, PopupPfad;
    } m_stand;
    bool m_fertig = false; // confirmed by OK, or the file was created
};

extern TFProtokoll *FProtokoll; // the wizard while it is shown

// Creates the wizard, shows it modally, releases it and gives the main window
// its stay-on-top setting again.
void ProtokollverwaltungZeigen();

} // namespace qb
