#include "Export/ExportProperties.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel {

namespace {

// The encoders read the paper at single precision and cut the pixel count; a size rounded down
// on that read would lose a pixel (the A4 width at the page's proportions, 11.0666669 in, would
// read as 11.0666666 and give 3319 instead of 3320 pixels at 300 dpi). The nearest single-
// precision value at or above the size keeps it.
double atLeastAsFloat(double inches)
{
    float value = static_cast<float>(inches);
    if (static_cast<double>(value) < inches)
        value = std::nextafter(value, std::numeric_limits<float>::infinity());
    return value;
}

constexpr float kMinimumMediaSide_in = 0.001f;

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<double> exportOptionNumber(const ExportOptions& options, const QString& key)
{
    const auto found = options.constFind(key);
    if (found == options.constEnd() || !isNumber(*found))
        return std::nullopt;
    return found->toDouble();
}

int exportResolution(const ExportOptions& options)
{
    const double value = std::trunc(exportOptionNumber(options, kOVNExportPropertiesResolution).value_or(0.0));
    if (!(value >= kMinimumExportResolution_dpi))
        return kMinimumExportResolution_dpi;
    return static_cast<int>(std::min<double>(value, kMaximumExportResolution_dpi));
}

std::optional<QSizeF> exportMediaSize(const ExportOptions& options)
{
    const auto side
        = [&](const QString& key) { return static_cast<float>(exportOptionNumber(options, key).value_or(0.0)); };
    const float width = side(kOVNExportPropertiesMediaWidth);
    const float height = side(kOVNExportPropertiesMediaHeight);
    // Written so that NaN and infinities also mean "no paper size".
    if (!(width >= kMinimumMediaSide_in && height >= kMinimumMediaSide_in) || std::isinf(width) || std::isinf(height))
        return std::nullopt;
    return QSizeF(width, height);
}

ExportGeometry exportGeometry(QSizeF pictureSize, const ExportOptions& options)
{
    ExportGeometry geometry;
    geometry.resolution_dpi = exportResolution(options);
    // Without a paper size the output keeps the picture's pixels exactly; going through
    // size / r * r in floating point could lose the last column.
    const std::optional<QSizeF> media = exportMediaSize(options);
    geometry.pixelSize = media ? *media * geometry.resolution_dpi : pictureSize;
    return geometry;
}

QSizeF paperAtPageProportions(QSizeF paper, QSizeF page)
{
    const double scale = std::min(paper.width() / page.width(), paper.height() / page.height());
    return page * scale;
}

void setExportMediaSize(ExportOptions& options, QSizeF paper_in)
{
    options.insert(kOVNExportPropertiesMediaWidth, atLeastAsFloat(paper_in.width()));
    options.insert(kOVNExportPropertiesMediaHeight, atLeastAsFloat(paper_in.height()));
}

} // namespace vistrel
