#pragma once
// TTimeEdit: a one-line edit for a time of day with a small up-down spin
// button inside its right edge. The user types the time, or clicks on the
// hours or the minutes and steps that part with the spin button; hours and
// minutes wrap around. The owner reads the text through OnChange. The time
// separator comes from the Windows settings (WIN.INI [intl] "sTime").
#include <QLineEdit>
#include "platform/core/datetime.h"
#include "platform/core/numbers.h"
#include "platform/ui/control.h"

namespace qb {

class TSpinButton;

class TTimeEdit : public Control<QLineEdit> {
    Q_OBJECT
public:
    // The part the spin button steps.
    enum : Byte { PartHours = 0, PartMinutes = 1, PartAmPm = 2 };

    explicit TTimeEdit(QWidget *parent = nullptr);
    ~TTimeEdit() override;

    // The time shown; 0 until the control is first sized, which sets the
    // current date and time unless the program gave a value before. 0 is
    // also a time like any other (00:00).
    TDateTime Value() const { return value_; }
    // When the value differs from the stored one, or none was given yet:
    // stores it and shows it in the short time format of the Windows settings.
    void SetValue(TDateTime value);

    void SelectHours();
    void SelectMinutes();
    void SelectAmPm();
    // Takes over typed text (as leaving the control does), steps the selected
    // part by delta with wrap-around, fires OnChange and selects that part again.
    void Step(int delta);

    // The spin button's events.
    virtual void UpClick(QObject *Sender);
    virtual void DownClick(QObject *Sender);

    Byte Part() const { return part_; }
    char Separator() const { return separator_; }
    TSpinButton *Button() const { return button_; }

    // Typing stops at this many characters (0: no limit). Unlike Qt's own
    // limit it never cuts a text the program sets.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }

    // The program's text change (fires OnChange when the text changes).
    void setText(const QString &text);

    // OnChange for every change of the text, typed or set; OnEnter and OnExit
    // when the focus comes or goes within the window.
    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // Takes the typed text over as the value, or shows the previous time
    // again when it is no time. Runs when the control is left.
    void doExit();
    void select(int start, int end);
    int separatorPos() const; // 1-based, 0 = none
    int blankPos() const;     // 1-based position of the first blank, or the text's length

    TDateTime value_ = 0;
    bool hasValue_ = false; // a value was given or taken at the first sizing
    TSpinButton *button_ = nullptr;
    Byte part_ = PartHours;
    char separator_ = ':';
    int maxLength_ = 0;
};

} // namespace qb
