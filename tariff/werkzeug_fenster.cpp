/*
 * Helpers that hold no state of their own: they place and stack a window, beep, grey out an input,
 * step through pages and read a typed amount. Both centring functions feed one shared formula,
 * once with the vertical and once with the horizontal measures. The amount check builds on its
 * neighbours: it strips the blanks first, and on bad text it takes the form off the top around the
 * error box.
 */
#include "tariff/werkzeug_fenster.h"

#include <QWidget>

#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/ui/beep.h"
#include "platform/ui/colors.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/stayontop.h"

namespace qb {

namespace {
std::int16_t centred(int overPos, int overSize, int formSize)
{
    // Dividing by 2.0L keeps the halves until the cut: a form 200 high over a window at 100 and
    // 301 high gives 100 + 150.5 - 100 = 150.5, so 150.
    const long double v = overPos + overSize / 2.0L - formSize / 2.0L;
    return RangeCast<std::int16_t>(Trunc(v));
}
} // namespace

std::int16_t ZentriertTop(const TForm3D &form, const TForm3D &over)
{
    return centred(over.Top(), over.Height(), form.Height());
}

std::int16_t ZentriertLeft(const TForm3D &form, const TForm3D &over)
{
    return centred(over.Left(), over.Width(), form.Width());
}

void FensterImVordergrund(QWidget *form, bool onTop)
{
    if (form)
        setStayOnTop(form, onTop);
}

void SignalTon(bool on, std::uint16_t beepType, std::uint8_t count)
{
    if (!on)
        return;
    for (unsigned i = 0; i < count; ++i)
        MessageBeep(beepType);
}

void EingabeAktiv(QWidget *control, bool enabled)
{
    if (!control)
        return;
    control->setEnabled(enabled);
    applyColor(control, enabled ? clWindow : clBtnFace);
    applyFontColor(control, enabled ? clWindowText : clGrayText);
}

std::int16_t NaechsterReiter(TShiftState shift, std::int16_t index, std::int16_t max)
{
    // The comparison also catches an index beyond the end: with max 4, both 4 and 7 go to 0, and
    // backwards both 0 and -1 go to 4.
    if (shift == ssCtrl)
        return index >= max ? 0 : static_cast<std::int16_t>(index + 1);
    if (shift == (ssShift | ssCtrl))
        return index <= 0 ? max : static_cast<std::int16_t>(index - 1);
    return index;
}

bool DezimalwertPruefen(TForm3D &form, Real48 &amount, const QString &text, bool stayOnTop)
{
    const QString plain = LeerzeichenEntfernen(text);
    long double value = 0;
    if (TextToFloatCut(plain.toStdString(), 2, value)) {
        amount = value;
        return true;
    }
    MessageBeep(MB_ICONHAND); // always, whatever the signal-tone setting
    // Done before the box opens, because a form kept on top could cover it.
    FensterImVordergrund(&form, false);
    MessageDlgPos("\"" + plain + "\"\rist kein gültiger Dezimalwert!\rBitte korrigieren Sie Ihre Eingabe!",
                  mtError, mbOK, 0, form.Left(), form.Top() + form.Height() / 2);
    FensterImVordergrund(&form, stayOnTop);
    return false;
}

QString RechnerTitel(const QString &caption)
{
    return caption + " (Rechner)";
}

QString LeerzeichenEntfernen(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    return s;
}

QString AmpersandEntfernen(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char('&'));
    return s;
}

} // namespace qb
