/*
 * Draws a toolbar button from a few state flags and keeps the hovered and pushed-in flags in line
 * with the mouse. The mouse handlers update these flags through setters that repaint and signal
 * only on a real change, and pass the events on to the base class, which does the clicking.
 * paintEvent() picks image and title by the on state, then draws fill, image, title, border and
 * focus frame in that order, so later parts cover earlier ones. A disabled button is left to the
 * style.
 */
#include "Widgets/OVNHoverButton.h"

#include "Core/Settings.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolTip>

namespace vistrel {

OVNHoverButton::OVNHoverButton(QWidget* parent)
    : QAbstractButton(parent)
{
    // Move events then arrive without a held mouse button too, so mouseMoveEvent() can correct the
    // hovered flag on any move.
    setMouseTracking(true);
}

void OVNHoverButton::setHovered(bool hovered)
{
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    update();
    emit hoveredChanged(hovered);
}

void OVNHoverButton::setPushIn(bool pushIn)
{
    if (pushIn == pushIn_)
        return;
    pushIn_ = pushIn;
    update();
    emit pushInChanged(pushIn);
}

void OVNHoverButton::setImage(const QPixmap& image)
{
    image_ = image;
    // The image's size feeds sizeHint(), so the layout must be told. The alternate image does not
    // count there, and its setter only repaints.
    updateGeometry();
    update();
}

void OVNHoverButton::setAlternateImage(const QPixmap& image)
{
    alternateImage_ = image;
    update();
}

void OVNHoverButton::setAlternateTitle(const QString& title)
{
    alternateTitle_ = title;
    update();
}

void OVNHoverButton::setImagePosition(ImagePosition position)
{
    imagePosition_ = position;
    update();
}

void OVNHoverButton::setBordered(bool bordered)
{
    bordered_ = bordered;
    update();
}

HoverButtonRects OVNHoverButton::calcRectsWithImageAndTitle(const QPixmap& image, const QString& title) const
{
    std::optional<QSizeF> imageSize;
    // Sizes are in logical pixels: a 32 pixel wide pixmap with ratio 2 is laid out as 16 wide.
    if (!image.isNull())
        imageSize = image.deviceIndependentSize();
    std::optional<QSizeF> titleSize;
    if (!title.isEmpty())
        titleSize = QFontMetricsF(font()).size(Qt::TextSingleLine, title);
    return hoverButtonLayout(QRectF(rect()), imagePosition_, imageSize, titleSize);
}

QSize OVNHoverButton::sizeHint() const
{
    // With no image, a 16 by 16 place is still reserved. A 16 by 16 image with a 40 by 15 title
    // gives 16 + 40 + 12 = 68 by 16 + 8 = 24.
    const QSizeF imageSize = image_.isNull() ? QSizeF(16, 16) : image_.deviceIndependentSize();
    const QSizeF titleSize = text().isEmpty() ? QSizeF() : QFontMetricsF(font()).size(Qt::TextSingleLine, text());
    return QSizeF(imageSize.width() + titleSize.width() + 12, std::max(imageSize.height(), titleSize.height()) + 8)
        .toSize();
}

bool OVNHoverButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !accessibleName().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), accessibleName(), this);
        return true;
    }
    return QAbstractButton::event(event);
}

void OVNHoverButton::enterEvent(QEnterEvent* event)
{
    mouseEntered();
    QAbstractButton::enterEvent(event);
}

void OVNHoverButton::leaveEvent(QEvent* event)
{
    mouseExited();
    QAbstractButton::leaveEvent(event);
}

void OVNHoverButton::mouseEntered()
{
    setHovered(true);
}

void OVNHoverButton::mouseExited()
{
    // Leaving also ends the push. Coming back with the mouse button still held sets only the
    // hovered flag, so the mouse pushes the button in again only with a new press.
    setHovered(false);
    setPushIn(false);
}

void OVNHoverButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setPushIn(true);
    QAbstractButton::mousePressEvent(event);
}

void OVNHoverButton::mouseMoveEvent(QMouseEvent* event)
{
    // While a mouse button is held the window system sends no leave or enter events, so the
    // crossing of the edge is seen here.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside && !hovered_)
        mouseEntered();
    else if (!inside && hovered_)
        mouseExited();
    QAbstractButton::mouseMoveEvent(event);
}

void OVNHoverButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so clicked() handlers run while the button still counts as pushed
    // in; pushInChanged(false) follows.
    QAbstractButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        setPushIn(false);
}

void OVNHoverButton::paintDisabled()
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    // Copies the disabled state, from which the style picks its look. The alternate image and
    // title are not used here, even for a checked button.
    option.initFrom(this);
    option.text = text();
    if (!image_.isNull()) {
        option.icon = QIcon(image_);
        option.iconSize = image_.deviceIndependentSize().toSize();
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

void OVNHoverButton::paintEvent(QPaintEvent*)
{
    if (!isEnabled()) {
        paintDisabled();
        return;
    }
    const bool on = isOn();
    // An alternate image already shows that the button is on, so with one there is neither the
    // selected fill nor the one-pixel shift, unless the button is pressed.
    const bool hasAlternateImage = !alternateImage_.isNull();
    const QPixmap& image = on && hasAlternateImage ? alternateImage_ : image_;
    const QString title = on && !alternateTitle_.isEmpty() ? alternateTitle_ : text();

    QPainter painter(this);
    if (!iconMode_) {
        // Pressed wins over on. If the chosen setting yields no colour, nothing is filled; the
        // other colour is not tried.
        std::optional<QColor> fill;
        if (pushIn_)
            fill = settingColor(QStringLiteral("pushInButtonColor"));
        else if (on && !hasAlternateImage)
            fill = settingColor(QStringLiteral("selectedButtonColor"));
        if (fill)
            painter.fillRect(rect(), *fill);
    }

    HoverButtonRects rects = calcRectsWithImageAndTitle(image, title);
    if (!image.isNull() && !rects.image.isEmpty()) {
        if (pushIn_ || (on && !hasAlternateImage))
            rects.image.translate(1, 1);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(1.0);
        // The source rectangle is in the pixmap's own pixels and the target in logical ones, so a
        // pixmap with ratio 2 is drawn whole at half its pixel size.
        painter.drawPixmap(rects.image, image, QRectF(image.rect()));
    }
    if (!title.isEmpty() && !rects.title.isEmpty()) {
        painter.setFont(font());
        painter.setPen(Qt::red);
        painter.drawText(rects.title, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
    }

    if (!iconMode_) {
        // Hover wins over the plain border: while hovered, a setting without a colour means no
        // frame, even on a bordered button.
        std::optional<QColor> border;
        if (hovered_)
            border = settingColor(QStringLiteral("horverBorderColor"));
        else if (bordered_)
            border = palette().color(QPalette::Mid);
        if (border) {
            painter.setPen(QPen(*border, 1));
            painter.setBrush(Qt::NoBrush);
            // Half a pixel in, the 1 wide line covers exactly the outermost pixels and none of it
            // falls outside the button.
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    // Outside the icon mode check, so a button without fill and border still shows its focus. The
    // 2 pixel inset keeps the frame clear of the border.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace vistrel
