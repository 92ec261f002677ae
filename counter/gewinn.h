#pragma once
// The prize-draw window: the prizes and the rules of taking part. It releases
// itself when it closes.
#include "platform/ui/form.h"

class QGroupBox;
class QPushButton;

namespace qb {

class TLabel;

class TFGewinn : public TForm3D {
    Q_OBJECT
public:
    explicit TFGewinn(QWidget *parent = nullptr);
    ~TFGewinn() override;

    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void FormClose(QObject *Sender, CloseAction &Action);
    void ButtonOkClick(QObject *Sender);

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    TLabel *LPreise = nullptr, *LPreis1 = nullptr, *LPreis2 = nullptr, *LPreis3 = nullptr;
    TLabel *LTeilnahme = nullptr, *LFrage1 = nullptr, *LFrage2 = nullptr, *LWege = nullptr,
           *LVertraulich = nullptr, *LRegeln = nullptr;
    QPushButton *ButtonOk = nullptr;
};

// The prize-draw window while it is shown.
extern TFGewinn *FGewinn;

// Creates a prize-draw window over parent and shows it modally; it releases
// itself as it closes. The caller takes its own stay-on-top setting back.
void GewinnZeigen(QWidget *parent);

} // namespace qb
