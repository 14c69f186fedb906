/*
 * Paints a still picture centred over a grey fill; a new picture replaces the old one and asks for
 * a repaint.
 */
#include "Playback/PlaybackImageLayer.h"

#include <QPainter>

namespace vistrel {

PlaybackImageLayer::PlaybackImageLayer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("imageLayer"));
    // paintEvent() fills the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlaybackImageLayer::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PlaybackImageLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0.5, 0.5, 0.5));
    if (picture_.isNull())
        return;
    // A 200x100 picture in a 400x400 widget becomes 400x200 at y = 100.
    const QSizeF fitted = QSizeF(picture_.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

} // namespace vistrel
