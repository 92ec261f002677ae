#pragma once
// CityPlus and CityWeekend: what each City special tariff offers and costs,
// the two combined, and for whom each is worth it.
#include "calculators/infowindow.h"

namespace qb {

class TNotebook;
class TRadioGroup;

class TFInfoCity : public InfoWindow {
    Q_OBJECT
public:
    // parent: the main window, over which the window is centred.
    explicit TFInfoCity(QWidget *parent = nullptr);
    ~TFInfoCity() override;

    void FormCreate(QObject *Sender);
    void RGWelcherTarifClick(QObject *Sender);

    TRadioGroup *RGWelcherTarif = nullptr;
    TNotebook *Notebook1 = nullptr; // pages "CityPlus", "CityWeekend", "Kombination"
    TTabbedNotebook *TabbedNotebookCP = nullptr;
    TTabbedNotebook *TabbedNotebookCW = nullptr;
    TTabbedNotebook *TabbedNotebookKombi = nullptr;
    QPushButton *ButtonOk = nullptr;
};

// The window while it exists.
extern TFInfoCity *FInfoCity;

} // namespace qb
