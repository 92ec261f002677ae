#pragma once
// The main window counting calls: the clock and the timers move together
// (one advance of a second is one tick), the tariff chosen as the user
// chooses it, and what the panels, the title and the totals show.
#include <QPushButton>
#include <string>
#include "counterfixture.h"
#include "platform/core/format.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/gauge.h"
#include "platform/ui/label.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/tabset.h"
#include "tariff/iniutil.h"

namespace qb::testing {

class ZaehlerTest : public CounterWindowTest {
protected:
    void TearDown() override
    {
        CounterWindowTest::TearDown();
        application().setTitle(QString());
    }

    // Local time; UTC one hour behind (winter) unless said.
    static TDateTime am(int y, int mo, int d, int h, int mi, int s = 0)
    {
        return EncodeDate(y, mo, d) + EncodeTime(h, mi, s, 0);
    }
    void uhrStellen(TDateTime lokal, double utcOffset = 1.0) { clock.clock.set(lokal, utcOffset); }

    // Seconds pass: every whole second one tick of Timer1 (and the other
    // timers that come due).
    void sekunden(int n) { scheduler.advance(1000LL * n); }

    void starten() { window->ButtonStart->click(); }

    // A settings file of this version (so no upgrade note), with more lines.
    void einstellungenSchreiben(const std::string &zeilen)
    {
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n" + zeilen);
    }

    // A national zone as the zone group sets it (its click ends in the lookup).
    void zone(int item)
    {
        window->RGZoneNational->setItemIndex(item);
        window->TarifBestimmen(false, true);
    }

    static std::string text(const TPanel *p) { return p->caption().toStdString(); }
    static std::string text(const TLabel *l) { return l->caption().toStdString(); }
    std::string titel() const { return application().Title().toStdString(); }

    // [Protokoll] "Kosten": item 0 the start date, 1-4 DM amounts, 5 units.
    std::string summe(int item) const
    {
        return FormatFloat("0.00", IniReadItemFloat("Protokoll", "Kosten", item, -1));
    }
    int summeEinheiten() const { return IniReadItemInteger("Protokoll", "Kosten", 5, -1); }
};

} // namespace qb::testing
