/*
 * Maps image names to SVG resources and renders them on demand; image() and icon() both rely on
 * imagePath() and return null objects when it finds nothing.
 */
#include "Platform/Desktop/Resources.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace vistrel {

QString Resources::imagePath(const QString& name)
{
    // Drops any folder and the last extension: "tip_zoom.png" becomes ":/images/tip_zoom.svg".
    const QString base = QFileInfo(name).completeBaseName();
    if (base.isEmpty())
        return QString();
    const QString path = QStringLiteral(":/images/%1.svg").arg(base);
    return QFileInfo::exists(path) ? path : QString();
}

QImage Resources::image(const QString& name, QSize size)
{
    const QString path = imagePath(name);
    if (path.isEmpty() || size.isEmpty())
        return QImage();
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter);
    return image;
}

QIcon Resources::icon(const QString& name)
{
    const QString path = imagePath(name);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

} // namespace vistrel
