#pragma once
// The cost overview: the running totals from their start date to today, the
// basic monthly fee, the reset, and the two switches that open the overview
// after each call and at program end.
#include "platform/core/datetime.h"
#include "platform/core/real48.h"
#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

namespace qb {

class TBevel;
class TCheckBox;
class TLabel;

extern TDateTime KostenSeit; // [Protokoll] "Kosten" item 0 while the overview is open
extern Real48 Grundgebuehr;  // item 7, DM, while the overview is open

class TFKostenAnzeige : public TForm3D {
    Q_OBJECT
public:
    explicit TFKostenAnzeige(QWidget *parent = nullptr);
    ~TFKostenAnzeige() override;

    void FormCreate(QObject *Sender);
    void FormClose(QObject *Sender);
    void ButtonResetClick(QObject *Sender);
    void ButtonAbbrechenClick(QObject *Sender);
    void ButtonGrundgebuehrClick(QObject *Sender);
    void CBGrundGebuehrClick(QObject *Sender);
    void CBKostenFensterBeiProgrammEndeZeigenClick(QObject *Sender);
    void CBKostenFensterBeiZaehlenEndeZeigenClick(QObject *Sender);
    void CBShowHintClick(QObject *Sender);

    TBevel *Bevel1 = nullptr;
    TLabel *LKostenVon = nullptr, *LBis = nullptr, *LTelKost = nullptr, *LOnlineKost = nullptr,
           *LTOnlineKost = nullptr, *LSumme = nullptr, *LEinheiten = nullptr;
    QLineEdit *EDatum = nullptr, *EDatum2 = nullptr, *ETelKost = nullptr, *EOnlineKost = nullptr,
              *ETOnlineKost = nullptr, *ESumme = nullptr, *EEinheiten = nullptr;
    TCheckBox *CBGrundGebuehr = nullptr;
    QPushButton *ButtonGrundgebuehr = nullptr, *ButtonReset = nullptr, *ButtonAbbrechen = nullptr;
    TCheckBox *CBKostenFensterBeiZaehlenEndeZeigen = nullptr,
              *CBKostenFensterBeiProgrammEndeZeigen = nullptr, *CBShowHint = nullptr;
};

// The overview while it is shown.
extern TFKostenAnzeige *FKostenAnzeige;

// Creates the overview, shows it modally, releases it and gives the main
// window its stay-on-top setting again: the opener of the menu item, of the
// tool button, of the stop and of the program end.
void KostenAnzeigeZeigen();

} // namespace qb
