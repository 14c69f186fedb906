/*
 * Works out how content is scaled and placed in a view and converts the visible areas between the
 * two. make() rejects empty sizes and unusable scales, so the divisions elsewhere can rely on
 * positive lengths. Panning returns a new anchor and leaves the mapping unchanged; the caller
 * makes a new mapping from it.
 */
#include "Core/ViewMapping.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

std::optional<ViewMapping> ViewMapping::make(
    QSizeF view, QSizeF content, ViewFitMode mode, double relScale, QPointF anchor)
{
    if (view.isEmpty() || content.isEmpty())
        return std::nullopt;
    const double widthRatio = view.width() / content.width();
    const double heightRatio = view.height() / content.height();
    // A view of 800 by 600 and content of 400 by 400 give the ratios 2 and 1.5, so Fit takes 1.5
    // and Fill takes 2.
    const double baseScale
        = mode == ViewFitMode::Fill ? std::max(widthRatio, heightRatio) : std::min(widthRatio, heightRatio);
    const double scale = baseScale * relScale;
    // The negated comparison also catches NaN, which a plain test for scale <= 0 would let
    // through.
    if (!(scale > 0) || !std::isfinite(scale))
        return std::nullopt;
    return ViewMapping(view, content, baseScale, scale, anchor);
}

ViewMapping::ViewMapping(QSizeF view, QSizeF content, double baseScale, double scale, QPointF anchor)
    : view_(view)
    , content_(content)
    , baseScale_(baseScale)
    , scale_(scale)
    , anchor_(anchor)
{
}

QRectF ViewMapping::contentRectInView() const
{
    // In an 800 by 600 view, 400 by 400 content at scale 1.5 with anchor 0.5 measures 600 by 600
    // and starts at (100, 0).
    const QSizeF size = content_ * scale_;
    return QRectF(
        QPointF(view_.width() / 2 - anchor_.x() * size.width(), view_.height() / 2 - anchor_.y() * size.height()),
        size);
}

QRectF ViewMapping::viewRectInContent() const
{
    const QSizeF size = view_ / scale_;
    return QRectF(
        QPointF(anchor_.x() * content_.width() - size.width() / 2, anchor_.y() * content_.height() - size.height() / 2),
        size);
}

QPointF ViewMapping::pannedAnchor(QPointF viewDelta) const
{
    const QSizeF shown = content_ * scale_;
    // The anchor's range along one axis: the content's edges may reach the view's, not pass them.
    auto along = [](double anchor, double delta, double shownLength, double viewLength) {
        if (shownLength <= viewLength)
            return 0.5;
        // Content shown 1000 long in a view of 400 has a margin of 0.2, so the anchor stays within
        // 0.2 to 0.8. A drag of +100 moves it from 0.5 to 0.4, against the drag. The early return
        // keeps the margin below 0.5, so the clamp bounds stay in order.
        const double margin = viewLength / shownLength / 2;
        return std::clamp(anchor - delta / shownLength, margin, 1 - margin);
    };
    return QPointF(along(anchor_.x(), viewDelta.x(), shown.width(), view_.width()),
        along(anchor_.y(), viewDelta.y(), shown.height(), view_.height()));
}

} // namespace vistrel
