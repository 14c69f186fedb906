/*
 * Paints a flat fill and fades it through a graphics effect, which applies to the child widgets
 * too.
 */
#include "App/ToolbarBox.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace vistrel {

ToolbarBox::ToolbarBox(const QString& name, QWidget* parent)
    : QFrame(parent)
    , opacity_(new QGraphicsOpacityEffect(this))
{
    setObjectName(name);
    opacity_->setOpacity(1.0);
    setGraphicsEffect(opacity_);
}

void ToolbarBox::setFillColor(const QColor& color)
{
    fillColor_ = color;
    update();
}

double ToolbarBox::opacity() const
{
    return opacity_->opacity();
}

void ToolbarBox::setOpacity(double opacity)
{
    // The effect clamps the value to 0 to 1, so opacity() can return something other than what was
    // passed.
    opacity_->setOpacity(opacity);
}

void ToolbarBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fillColor_);
}

} // namespace vistrel
