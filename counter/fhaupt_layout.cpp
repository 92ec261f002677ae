// Panels, menu bar and the date panel's two looks.
#include <QMenu>
#include <QMenuBar>
#include "counter/fhaupt.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"

namespace qb {

void TFMain::OldstyleAnwenden()
{
    // Each call moves the panel once: the creation calls it once, every
    // toggle once more.
    if (PMErscheinungsbildOldstyle->checked()) {
        PDatumZeit->setBevelInner(TPanelBevel::bvNone);
        PDatumZeit->setBorderStyle(TBorderStyle::bsNone);
        PDatumZeit->setColor(PHaupt->color());
        PDatumZeit->move(PDatumZeit->x(), PDatumZeit->y() + PDatumZeit->bevelWidth());
    } else {
        PDatumZeit->setBevelInner(PInfo->bevelInner());
        PDatumZeit->setBorderStyle(PInfo->borderStyle());
        PDatumZeit->setColor(DatumHintergrund);
        PDatumZeit->move(PDatumZeit->x(), PDatumZeit->y() - PDatumZeit->bevelWidth());
    }
}

void TFMain::MenueAnzeigen(bool Show)
{
    for (QMenu *m : {MDatei, MGebhrenrechner, MInformationen, MExtras, MHilfe})
        m->menuAction()->setVisible(Show);
    MenueSichtbar = Show;
    // A bar without items takes no room, as the window loses its menu line.
    MainMenu->setVisible(Show);
    // The panels keep their size while the frame loses or gains the menu bar.
    int h = PHaupt->height();
    if (MTarifbereichzeigen->checked())
        h += PTarife->height();
    if (MSymbolleiste->checked())
        h += PSymbol->height();
    setClientHeight(h);
    const QString text = Show ? QString::fromUtf8("&Menü verbergen") : QString::fromUtf8("&Menü anzeigen");
    setSystemMenuCaption(FensterSystemMenue, SC_MENUE, text);
    MenueleisteZeigen->setCaption(text);
}

void TFMain::setSystemMenuCaption(QMenu *menu, int command, const QString &caption)
{
    if (!menu)
        return;
    for (QAction *a : menu->actions()) {
        if (a->data().toInt() == command && !a->isSeparator()) {
            a->setText(caption);
            return;
        }
    }
}

} // namespace qb
