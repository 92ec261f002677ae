/*
 * Supplies the fixed frame, OK button, labels and placement that the information windows share.
 * The base constructor sets border, colours, font, caption and close handler first, so a derived
 * constructor only adds its content. A window then takes its final size before centreOverParent
 * runs, because centring works from that size.
 */
#include "calculators/infowindow.h"

#include <QPushButton>
#include "platform/ui/colors.h"
#include "platform/ui/label.h"
#include "platform/ui/notebook.h"
#include "platform/ui/slots.h"
#include "platform/ui/stayontop.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

InfoWindow::InfoWindow(QWidget *parent, const char *name, const QString &caption) : TForm3D(parent)
{
    setObjectName(QString::fromLatin1(name));
    setBorderStyle(bsDialog);
    setBorderIcons(biSystemMenu);
    applyColor(this, clSilver);
    applyFont(this, infoFont());
    setStayOnTop(this, true);
    setCaption(caption);
    OnClose = [this](CloseAction &Action) { FormClose(Action); };
}

void InfoWindow::FormClose(CloseAction &Action)
{
    // The form deletes itself after closing, so whoever created it with new must not delete it as
    // well.
    Action = caFree;
}

void InfoWindow::ButtonOkClick(QObject *)
{
    // In a modal showing the button's modal result ends it already.
    if (ModalResult() == mrNone)
        Close();
}

QPushButton *InfoWindow::okButton(QWidget *parent, const char *name, int x, int y)
{
    auto *b = new QPushButton(QStringLiteral("OK"), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, 65, 25);
    setDefaultButton(b);
    setCancelButton(b);
    setButtonModalResult(b, mrOk);
    connectGuarded(b, &QPushButton::clicked, this, [this, b] { ButtonOkClick(b); });
    return b;
}

void InfoWindow::fitToButton(const QPushButton *button, int margin)
{
    // For a button at (398, 264) with margin 2 the client area becomes 465 by 291: 398 + 65 + 2
    // and 264 + 25 + 2.
    setClientSize(button->x() + button->width() + margin, button->y() + button->height() + margin);
}

void InfoWindow::centreOverParent()
{
    const auto *over = qobject_cast<const TForm3D *>(parentWidget());
    if (!over)
        return;
    setTop(ZentriertTop(*this, *over));
    setLeft(ZentriertLeft(*this, *over));
}

void InfoWindow::cyclePages(TTabbedNotebook &notebook, int Key, TShiftState Shift)
{
    if (Key != Qt::Key_Tab || (Shift != ssCtrl && Shift != (ssCtrl | ssShift)))
        return;
    const auto last = static_cast<std::int16_t>(notebook.pages().size() - 1);
    notebook.setPageIndex(NaechsterReiter(Shift, static_cast<std::int16_t>(notebook.pageIndex()), last));
}

void centreByIntegerHalves(TForm3D &window, const TForm3D &over)
{
    // With heights 401 and 200 the offset is 200 - 100 = 100, where exact centring would give
    // 100.5.
    window.setTop(over.Top() + (over.Height() / 2 - window.Height() / 2));
    window.setLeft(over.Left() + (over.Width() / 2 - window.Width() / 2));
}

TFont infoFont(TColor color, TFontStyles style)
{
    return TFont(QStringLiteral("MS Sans Serif"), 8, style, color);
}

TLabel *infoLabel(QWidget *parent, const QString &caption, int x, int y, int width, const TFont &font)
{
    auto *l = new TLabel(parent);
    applyFont(l, font);
    // The 13 is only a starting height. adjustBounds comes last because the final height depends
    // on font, width and caption together.
    if (width > 0) {
        l->setWordWrap(true);
        l->setGeometry(x, y, width, 13);
    } else {
        l->move(x, y);
    }
    l->setCaption(caption);
    l->adjustBounds();
    return l;
}

} // namespace qb
