/*
 * Formats geometry for logs; the rectangle text nests the size text, as in "{{0, 0}, {640, 480}}".
 */
#include "Core/GeometryText.h"

namespace vistrel {

QString sizeDescription(QSizeF size)
{
    return QStringLiteral("{%1, %2}").arg(size.width()).arg(size.height());
}

QString rectDescription(const QRectF& rect)
{
    return QStringLiteral("{{%1, %2}, %3}").arg(rect.x()).arg(rect.y()).arg(sizeDescription(rect.size()));
}

} // namespace vistrel
