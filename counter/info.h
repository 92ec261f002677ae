#pragma once
// The information window: an animated header with the product name, the
// program's scrolling logo and the maker's logo, the date of the tariff data,
// and three pages (the liability disclaimer, the maker, a partner firm);
// while the prize draw runs, a button to the prize-draw window.
#include "platform/ui/form.h"

class QPlainTextEdit;
class QPushButton;

namespace qb {

class TBMScroll;
class TImage;
class TLabel;
class TNotebook;
class TPanel;
class TRunLabel;
class TTabSet;

class TFInfo : public TForm3D {
    Q_OBJECT
public:
    explicit TFInfo(QWidget *parent = nullptr);
    ~TFInfo() override;

    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void TabSetChange(QObject *Sender, int NewTab, bool &AllowChange);
    void FormKeyUp(QObject *Sender, int &Key, TShiftState Shift);
    void ButtonOkClick(QObject *Sender);
    void ButtonGewinnClick(QObject *Sender);
    void LProduktNameStep(QObject *Sender);
    void LHerstellerZeileStep(QObject *Sender);
    void RLSloganEnd(QObject *Sender);
    void RLZweig1Step(QObject *Sender);
    void ILumoDblClick(QObject *Sender);

    TPanel *Panel1 = nullptr;
    TBMScroll *BMSQuorban = nullptr;
    TRunLabel *LProduktName = nullptr, *LHerstellerZeile = nullptr;
    TImage *ILumo = nullptr;
    TTabSet *TabSet = nullptr;
    TNotebook *Notebook1 = nullptr;
    QPlainTextEdit *MemoHaftung = nullptr, *MemoLumo = nullptr;
    TImage *IPartner = nullptr;
    TLabel *LPartnerName = nullptr, *LPartnerStrasse = nullptr, *LPartnerOrt = nullptr,
           *LPartnerTelefon = nullptr, *LPartnerFax = nullptr, *LPartnerEMail = nullptr,
           *LPartnerWWW = nullptr;
    TRunLabel *RLSlogan = nullptr, *RLZweig1 = nullptr, *RLZweig2 = nullptr, *RLZweig3 = nullptr;
    TLabel *LStandDerDaten = nullptr;
    QPushButton *ButtonGewinn = nullptr, *ButtonOk = nullptr;
};

// The information window while it is shown.
extern TFInfo *FInfo;

// The main window's opener: a new information window on its first page,
// shown modally and freed when it has closed; then the main window takes its
// stay-on-top setting again.
void InfoZeigen();

} // namespace qb
