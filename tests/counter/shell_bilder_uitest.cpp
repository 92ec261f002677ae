// Pictures of the main window as the user sees it: with the tariff panel
// shown, with it hidden (the start), and with the tool bar hidden. They are
// written to the build folder (screenshots/) to be looked at; the test checks
// their size and that each panel stands where the height rule puts it.
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include "counterfixture.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/tabset.h"

namespace qb::testing {
namespace {

class Bilder : public CounterWindowTest {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        writeIni("[Systemwerte]\nVersion= 2.00000000000000E+0000\n");
        GleitAnimation = {false, false, false, false};
    }

    // The window's inside, menu bar included, saved under its name.
    QImage bild(TFMain &w, const char *name)
    {
        QCoreApplication::processEvents();
        const QImage img = w.grab().toImage();
        const QString ordner = QStringLiteral(QUORBIS_BINARY_DIR "/screenshots");
        QDir().mkpath(ordner);
        EXPECT_TRUE(img.save(ordner + "/" + name + ".png"));
        return img;
    }

    // The colour a panel shows in the middle of its top strip, where no child sits.
    static QRgb farbe(const QImage &img, const TFMain &w, const QWidget *panel)
    {
        const QPoint p = panel->mapTo(&w, QPoint(panel->width() / 2, 1));
        return img.pixel(p);
    }
};

TEST_F(Bilder, TheWindowWithTheTariffPanelShownHiddenAndWithoutToolBar)
{
    TFMain &w = open();
    const int leiste = w.menuBarHeight();
    ASSERT_GT(leiste, 0);
    const QRgb flaeche = qRgb(0xC0, 0xC0, 0xC0); // button face of the classic look

    const QImage zu = bild(w, "shell_tarife_verborgen");
    EXPECT_EQ(zu.size(), QSize(w.ClientWidth(), leiste + 33 + 168));
    EXPECT_EQ(farbe(zu, w, w.PSymbol), flaeche);

    w.RGZoneNational->setItemIndex(1);
    w.TarifbereicheAusfahren();
    const QImage auf = bild(w, "shell_tarife_gezeigt");
    EXPECT_EQ(auf.size(), QSize(w.ClientWidth(), leiste + 33 + 168 + 137));
    EXPECT_EQ(w.TabSet->mapTo(&w, QPoint(0, 0)).y(), leiste + 33 + 168 + 112);

    w.MSymbolleiste->trigger();
    const QImage ohne = bild(w, "shell_ohne_symbolleiste");
    EXPECT_EQ(ohne.size(), QSize(w.ClientWidth(), leiste + 168 + 137));
    EXPECT_EQ(w.PHaupt->mapTo(&w, QPoint(0, 0)).y(), leiste);
    EXPECT_EQ(w.ButtonStart->mapTo(&w, QPoint(0, 0)).y(), leiste + 142);
}

} // namespace
} // namespace qb::testing
