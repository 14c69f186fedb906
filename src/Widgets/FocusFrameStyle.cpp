#include "Widgets/FocusFrameStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace vistrel {

FocusFrameStyle::FocusFrameStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void FocusFrameStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (!(option->state & State_KeyboardFocusChange))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), kFrameWidth));
    painter->setBrush(Qt::NoBrush);
    // The pen straddles the path: half a pen in, so the whole line lies inside the rectangle.
    const qreal inset = kFrameWidth / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

} // namespace vistrel
