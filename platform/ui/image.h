#pragma once
// Image: a picture drawn at the top left, centred or stretched; AutoSize
// fits the control to the picture.
#include <QPixmap>
#include "platform/ui/control.h"

namespace qb {

class TImage : public ClickableControl<QWidget> {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap &picture);
    // Loads a picture file; false (and the picture unchanged) when it fails.
    bool loadFromFile(const QString &path);

    bool autoSize() const { return autoSize_; } // default false
    void setAutoSize(bool on);
    bool center() const { return center_; } // default false
    void setCenter(bool on);
    bool stretch() const { return stretch_; } // default false
    void setStretch(bool on);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap picture_;
    bool autoSize_ = false;
    bool center_ = false;
    bool stretch_ = false;
};

} // namespace qb
