#pragma once

#include "Widgets/HoverButtonLayout.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

namespace vistrel {

// A toolbar button that frames itself while the mouse is over it and fills itself while pressed
// and, in on/off mode, while switched on, in the colours of the settings "pushInButtonColor",
// "selectedButtonColor" and "horverBorderColor" (read at every paint, so a change shows at the
// next repaint). The title is text(); a checked button is "on". With no tooltip of its own it
// shows its accessible name. GUI thread only.
class OVNHoverButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool hovered READ isHovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool pushIn READ isPushIn WRITE setPushIn NOTIFY pushInChanged)
public:
    explicit OVNHoverButton(QWidget* parent = nullptr);

    // Shows the switched-on look while checked.
    bool onOffMode() const { return onOffMode_; }
    void setOnOffMode(bool onOffMode) { onOffMode_ = onOffMode; }
    // Only image and title: no fill and no border.
    bool iconMode() const { return iconMode_; }
    void setIconMode(bool iconMode) { iconMode_ = iconMode; }

    bool isHovered() const { return hovered_; }
    void setHovered(bool hovered);
    // True while the mouse button is held down on the button; observers (the zoom buttons'
    // repeat) see it go false as soon as the mouse leaves.
    bool isPushIn() const { return pushIn_; }
    void setPushIn(bool pushIn);

    QPixmap image() const { return image_; }
    void setImage(const QPixmap& image);
    // Shown instead of the image / title while on.
    QPixmap alternateImage() const { return alternateImage_; }
    void setAlternateImage(const QPixmap& image);
    QString alternateTitle() const { return alternateTitle_; }
    void setAlternateTitle(const QString& title);
    ImagePosition imagePosition() const { return imagePosition_; }
    void setImagePosition(ImagePosition position);
    // Framed in the palette's grid colour when not hovered.
    bool isBordered() const { return bordered_; }
    void setBordered(bool bordered);

    // The rectangles `image` and `title` take in this button with its font.
    HoverButtonRects calcRectsWithImageAndTitle(const QPixmap& image, const QString& title) const;

    QSize sizeHint() const override;

signals:
    void hoveredChanged(bool hovered);
    void pushInChanged(bool pushIn);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void mouseEntered();
    void mouseExited();
    void paintDisabled();
    bool isOn() const { return onOffMode_ && isChecked(); }

    bool onOffMode_ = false;
    bool iconMode_ = false;
    bool hovered_ = false;
    bool pushIn_ = false;
    bool bordered_ = true;
    QPixmap image_;
    QPixmap alternateImage_;
    QString alternateTitle_;
    ImagePosition imagePosition_ = ImagePosition::ImageOnly;
};

} // namespace vistrel
