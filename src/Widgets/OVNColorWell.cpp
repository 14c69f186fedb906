/*
 * Paints a colour swatch whose frame reflects the button's checked state. Being active is that
 * checked flag and nothing more, so toggled() reports clicks and activate() or deactivate() calls
 * alike. setColor() stores and repaints without a signal, so the caller must pass the change on.
 */
#include "Widgets/OVNColorWell.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vistrel {

namespace {
constexpr int kChecker = 6;
}

OVNColorWell::OVNColorWell(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

void OVNColorWell::setColor(const QColor& color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
}

QSize OVNColorWell::sizeHint() const
{
    return QSize(64, 28);
}

void OVNColorWell::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const QRect frame = rect().adjusted(1, 1, -1, -1);
    const QRect swatch = frame.adjusted(4, 4, -4, -4);

    // The frame is lit while the well is the chooser's target.
    painter.setPen(QPen(palette().color(isActive() ? QPalette::Highlight : QPalette::Mid), isActive() ? 3 : 1));
    painter.setBrush(palette().color(QPalette::Button));
    painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    // A checkerboard under the colour shows how opaque it is.
    painter.save();
    painter.setClipRect(swatch);
    painter.fillRect(swatch, Qt::white);
    for (int y = swatch.top(); y <= swatch.bottom(); y += kChecker) {
        // Odd rows start one square further right: at a y offset of 6 the row index is 1 and x
        // begins at left + 6, at 12 it begins at left again. Squares that overrun the swatch are
        // cut by the clip.
        for (int x = swatch.left() + ((y - swatch.top()) / kChecker % 2) * kChecker; x <= swatch.right();
             x += 2 * kChecker)
            painter.fillRect(QRect(x, y, kChecker, kChecker), QColor(204, 204, 204));
    }
    painter.fillRect(swatch, color_);
    painter.restore();
    painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
    painter.setBrush(Qt::NoBrush);
    // A 1 wide outline covers one pixel more than the rectangle's width and height, hence the
    // shrink by one.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        // initFrom() also copies the keyboard-focus state that FocusFrameStyle checks before it
        // draws.
        focus.initFrom(this);
        focus.rect = frame;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace vistrel
