#pragma once
// Integer spin edit over a line edit. The value lives in the text: a typed
// value is taken as it stands (unclamped) until the focus moves to another
// control of the window; then OnExit runs, and after it a value outside
// MinValue..MaxValue is replaced by the nearer bound. The window losing the
// activation, or a popup opening, is no exit. Text that is no number reads
// as MinValue. OnChange runs for every change of the text, typed, spun or
// set by the program.
#include <optional>
#include <QLineEdit>
#include "platform/ui/control.h"

namespace qb {

class TSpinButton;

class TSpinEdit : public Control<QLineEdit> {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    int value() const;
    // The number the text holds; none for text that is no number (which
    // value() reads as MinValue).
    std::optional<int> number() const;
    // Sets the text to the value, clamped while MinValue and MaxValue differ.
    void setValue(int value);

    int minValue() const { return min_; }
    void setMinValue(int v) { min_ = v; }
    int maxValue() const { return max_; }
    void setMaxValue(int v) { max_ = v; }
    int increment() const { return increment_; } // default 1
    void setIncrement(int v) { increment_ = v; }
    // False: the arrows alone change the value; typing is refused.
    bool editorEnabled() const { return editorEnabled_; }
    void setEditorEnabled(bool on) { editorEnabled_ = on; }

    // The program's text change (runs OnChange when the text changes).
    void setText(const QString &text);

    // One step up or down, as the arrows and the Up and Down keys do; a
    // read-only edit only beeps.
    void upClick();
    void downClick();

    TSpinButton *button() const { return button_; }

    TNotifyEvent OnChange;
    TNotifyEvent OnExit;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    int checkValue(long long v) const;
    void textChangedByUser();
    TSpinButton *button_;
    int min_ = 0;
    int max_ = 0;
    int increment_ = 1;
    bool editorEnabled_ = true;
};

} // namespace qb
