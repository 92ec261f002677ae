#pragma once
// TFSpinEdit: a one-line edit for a floating-point number with an up/down
// spin button at its right edge. The value lives in the text, shown with
// Precision decimals; the owner learns of changes through OnChange.
#include <QLineEdit>
#include <cstdint>

#include "platform/ui/control.h"

namespace qb {

class TSpinButton;

class TFSpinEdit : public Control<QLineEdit> {
    Q_OBJECT
public:
    explicit TFSpinEdit(QWidget *parent = nullptr);
    ~TFSpinEdit() override;

    // The text read as a number with the regional decimal separator and
    // rounded to Precision decimals; MinValue when the text is no number. The
    // text is not clamped here: a value typed out of range reads as typed.
    double Value() const;
    // Clamps, formats with 7 significant digits and Precision decimals
    // ("5,00") and fires OnChange when the text changes. Never throws: a value
    // that cannot be formatted is dropped, an error of the change handler
    // goes to the application's report.
    void setValue(double x);

    // MinValue equal to MaxValue (both 0 at first) means no range at all.
    double MinValue() const { return m_min; }
    void setMinValue(double v) { m_min = v; }
    double MaxValue() const { return m_max; }
    void setMaxValue(double v) { m_max = v; }
    // Step of the spin button and of the arrow keys; 1.0 at first.
    double Increment() const { return m_increment; }
    void setIncrement(double v) { m_increment = v; }
    // Decimals shown; 2 at first.
    std::uint8_t Precision() const { return m_precision; }
    void setPrecision(std::uint8_t p) { m_precision = p; }
    // Without the editor nothing can be typed, pasted or cut (the spin button
    // and the arrow keys still work); true at first.
    bool EditorEnabled() const { return m_editorEnabled; }
    void setEditorEnabled(bool on) { m_editorEnabled = on; }
    bool ReadOnly() const { return isReadOnly(); }
    void setReadOnly(bool on) { QLineEdit::setReadOnly(on); }

    double ClampToRange(double x) const;
    // Whether a typed character may reach the edit (a refused one beeps).
    virtual bool CharAllowed(QChar key) const;
    // Value + Increment (Value - Increment), clamped; a read-only edit beeps
    // instead.
    virtual void UpClick(QObject *Sender);
    virtual void DownClick(QObject *Sender);

    TSpinButton *Button() const { return m_button; }
    // The lowest height the edit takes: font height + a quarter of the
    // smaller of system and own font height + 4 borders + 2 pixels.
    int MinimumHeight() const;

    // OnChange runs for every change of the text, typed or set. OnEnter and
    // OnExit run when the focus comes or goes within the window (not when
    // another window or a popup takes or gives back the activation).
    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool clipboardAllowed() const { return m_editorEnabled && !isReadOnly(); }
    bool windowHasDefaultButton() const;
    void fitButton();

    double m_min = 0;
    double m_max = 0;
    double m_increment = 1.0;
    std::uint8_t m_precision = 2;
    bool m_editorEnabled = true;
    bool m_settingValue = false;
    TSpinButton *m_button = nullptr;
};

} // namespace qb
