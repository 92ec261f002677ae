#pragma once
// Speed button: a flat 3-D button with a glyph and an optional caption that
// never takes the focus. A glyph bitmap holds NumGlyphs images side by side
// (up, disabled, pressed, down); the colour of its bottom-left pixel is
// transparent. Buttons of one parent with the same GroupIndex above 0 act as
// a group: a click puts one down and the others up; with AllowAllUp a click
// on the down button puts it up again.
#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include "platform/ui/control.h"

namespace qb {

// A bitmap whose bottom-left pixel's colour becomes transparent, as buttons
// show their glyphs.
QPixmap transparentGlyph(const QImage &bitmap);

class TSpeedButton : public Control<QAbstractButton> {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    QImage glyph() const { return glyph_; }
    void setGlyph(const QImage &bitmap);
    // Loads the glyph from a bitmap file; false (glyph unchanged) on failure.
    bool loadGlyph(const QString &path);
    int numGlyphs() const { return numGlyphs_; } // 1 to 4, default 1
    void setNumGlyphs(int n);

    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index);
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool on);
    // Down stays only in a group (GroupIndex above 0); putting the down
    // button up needs AllowAllUp. Putting one down puts the others up.
    bool down() const { return down_; }
    void setDown(bool down);

    TNotifyEvent OnClick;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void clickedByUser();
    QPixmap glyphImage(int index) const;
    QImage glyph_;
    int numGlyphs_ = 1;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
};

} // namespace qb
