#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace vistrel {

// Sizes and rectangles as log lines write them: "{w, h}" and "{{x, y}, {w, h}}".
QString sizeDescription(QSizeF size);
QString rectDescription(const QRectF& rect);

} // namespace vistrel
