#pragma once
// Label: a caption drawn in the label's font, "&" underlining the next
// character ("&&" is one "&") whether or not a control is bound to it; with
// FocusControl the accelerator moves the focus there. Not transparent, it
// fills its rectangle with its colour (its parent's unless set); AutoSize
// fits the width and height to the caption, keeping the left edge.
#include <QPointer>
#include "platform/ui/colors.h"
#include "platform/ui/control.h"

namespace qb {

class TLabel : public ClickableControl<QWidget> {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

    TAlignment alignment() const { return alignment_; } // default taLeftJustify
    void setAlignment(TAlignment a);
    bool autoSize() const { return autoSize_; } // default true
    void setAutoSize(bool on);
    bool transparent() const { return transparent_; } // default false
    void setTransparent(bool on);
    bool wordWrap() const { return wordWrap_; } // default false
    void setWordWrap(bool on);

    QWidget *focusControl() const { return focusControl_; }
    void setFocusControl(QWidget *w);

    TColor color() const { return colorOf(this); }
    void setColor(TColor c) { applyColor(this, c); }

    // Fits the size to the caption now (AutoSize does it on every change).
    void adjustBounds();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    int textFlags() const;
    void updateShortcut();
    QString caption_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool autoSize_ = true;
    bool transparent_ = false;
    bool wordWrap_ = false;
    QPointer<QWidget> focusControl_;
    int shortcutId_ = 0;
};

} // namespace qb
