#pragma once
// The connection-information dialog: destination and cost centre of a call,
// each typed or picked from a saved list (ZIELE.DAT, KOSTELL.DAT in the
// program folder), and whether the call is logged. It hands VerbindungsZiel,
// VerbindungsKostenstelle and KeinProtokolleintrag (counter/state/logsettings.h) to
// the counting engine.
#include <string>
#include <QString>
#include "platform/ui/form.h"

class QMenu;
class QPushButton;

namespace qb {

class TCheckBox;
class TComboBox;
class TLabel;
class TMenuItem;
class TSpeedButton;

class TFVerbindungsInfo : public TForm3D {
    Q_OBJECT
public:
    explicit TFVerbindungsInfo(QWidget *parent = nullptr);
    ~TFVerbindungsInfo() override;

    void FormCreate(QObject *Sender);
    void FormClose(QObject *Sender);
    void ComboZieleChange(QObject *Sender);
    void ComboKostenstellenChange(QObject *Sender);
    void Speed1HinzuClick(QObject *Sender);
    void Speed2HinzuClick(QObject *Sender);
    void Speed1LoeschenClick(QObject *Sender);
    void Speed2LoeschenClick(QObject *Sender);
    void CBShowHintClick(QObject *Sender);
    void ButtonOKClick(QObject *Sender);
    void ButtonAbbrechenClick(QObject *Sender);
    void ButtonProtokollUeberspringenClick(QObject *Sender);

    // Shared routines, each for one list with its two buttons.
    void ListeLaden(TComboBox *Combo, TSpeedButton *Add, TSpeedButton *Delete, const std::string &Path);
    void KnoepfeAktualisieren(TComboBox *Combo, TSpeedButton *Add, TSpeedButton *Delete);
    void EintragHinzufuegen(TComboBox *Combo, TSpeedButton *Add, TSpeedButton *Delete);
    void EintragEntfernen(TComboBox *Combo, TSpeedButton *Add, TSpeedButton *Delete);
    void MenueAbgleichen();

    std::string ZielePfad;
    std::string KostenstellenPfad;

    TLabel *Label1 = nullptr, *Label2 = nullptr;
    TComboBox *ComboZiele = nullptr, *ComboKostenstellen = nullptr;
    TSpeedButton *Speed1Hinzu = nullptr, *Speed1Loeschen = nullptr;
    TSpeedButton *Speed2Hinzu = nullptr, *Speed2Loeschen = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonAbbrechen = nullptr,
                *ButtonProtokollUeberspringen = nullptr;
    TCheckBox *CBShowHint = nullptr;
    QMenu *MZiel = nullptr, *MKostenstelle = nullptr;
    TMenuItem *MZHinzufuegen = nullptr, *MZEntfernen = nullptr;
    TMenuItem *MKHinzufuegen = nullptr, *MKEntfernen = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listeSpeichern(TComboBox *Combo, const std::string &Path);
};

// The dialog while it is shown.
extern TFVerbindungsInfo *FVerbindungsInfo;

// Opens the dialog with its OK button captioned OkCaption ("&Weiter" at the
// counter start, "&Speichern" after the call, "&Ok" from the menu), shows it
// modally, releases it and gives the main window its stay-on-top setting again.
void VerbindungsInfoZeigen(const QString &OkCaption);

} // namespace qb
