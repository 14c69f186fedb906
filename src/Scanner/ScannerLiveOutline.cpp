/*
 * Looks for a page in the live camera frames, one search at a time and away from the GUI thread.
 * offerFrame() counts frames down, renders a shrunk copy and sends it to a utility queue; the
 * result comes back over the main queue to searched(), which replaces the outline and signals. The
 * generation number taken along with a search ties its result to the start() it belongs to, while
 * the searching flag outlives stop(), so a restart cannot run a second search beside the first.
 */
#include "Scanner/ScannerLiveOutline.h"

#include "Platform/Dispatch/GlobalQueue.h"
#include "Platform/Dispatch/MainQueue.h"
#include "Platform/Foundation/LogCategories.h"

#include <QPointer>
#include <QTransform>

#include <algorithm>

namespace vistrel {

namespace {
// Capped at 1 so that small frames are not enlarged: 1920 × 1080 gives 800 / 1920, about 0.417,
// and 640 × 480 gives 1. Shrinking and mapping back both call it with the frame's size, so the two
// factors agree.
double searchScale(QSizeF frame)
{
    return std::min(1.0, ScannerLiveOutline::kSearchSide / std::max(frame.width(), frame.height()));
}
} // namespace

ScannerLiveOutline::ScannerLiveOutline(QObject* parent)
    : QObject(parent)
{
}

void ScannerLiveOutline::start()
{
    if (running_)
        return;
    running_ = true;
    ++generation_;
    // The first frame is searched at once: the outline should not wait for the interval.
    framesToNextSearch_ = 0;
}

void ScannerLiveOutline::stop()
{
    if (!running_)
        return;
    running_ = false;
    ++generation_;
    const bool hadOutline = outline_.has_value();
    outline_.reset();
    if (hadOutline)
        emit outlineChanged();
}

void ScannerLiveOutline::offerFrame(const FilterImage& frame)
{
    if (!running_ || frame.isNull() || frame.extent().isEmpty())
        return;
    if (framesToNextSearch_ > 0) {
        --framesToNextSearch_;
        return;
    }
    // The count stays at 0 while a search runs, so the first frame offered after it ends is
    // searched.
    if (searching_)
        return;
    searching_ = true;
    framesToNextSearch_ = kFrameInterval - 1;
    const std::uint64_t generation = generation_;
    const QRectF extent = frame.extent();
    const FilterImage picture = searchPicture(frame);
    QPointer<ScannerLiveOutline> self(this);
    GlobalQueue::async(QueuePriority::Utility, [picture, extent, generation, self] {
        const PageDetection found = detectInSearchPicture(picture, extent);
        MainQueue::shared().async([self, generation, found, size = extent.size()] {
            if (!self)
                return;
            // Cleared before the generation is compared: a dropped result must free the slot too,
            // or no search would follow.
            self->searching_ = false;
            if (generation == self->generation_)
                self->searched(found, size);
        });
    });
}

FilterImage ScannerLiveOutline::searchPicture(const FilterImage& frame)
{
    const QRectF extent = frame.extent();
    if (frame.isNull() || extent.isEmpty())
        return {};
    const double shrink = searchScale(extent.size());
    return frame.imageByApplyingTransform(QTransform::fromScale(shrink, shrink)).renderedImage();
}

PageDetection ScannerLiveOutline::detectInSearchPicture(const FilterImage& picture, QRectF frameExtent)
{
    if (picture.isNull() || picture.extent().isEmpty() || frameExtent.isEmpty())
        return {};
    PageDetection found = PageDetector::detectPage(picture.toQImage());
    if (found.confidence <= 0.0)
        return found;
    // The search picture's pixels back to the frame's.
    const double shrink = searchScale(frameExtent.size());
    const QPointF origin = picture.extent().topLeft();
    // The shrunk picture need not begin at 0, so its origin is added before dividing: corner 100,
    // origin 10 and scale 0.5 give 220.
    for (QPointF* corner :
        { &found.corners.topLeft, &found.corners.topRight, &found.corners.bottomLeft, &found.corners.bottomRight })
        *corner = (*corner + origin) / shrink;
    return found;
}

void ScannerLiveOutline::searched(const PageDetection& found, QSizeF frameSize)
{
    qCDebug(lcScanner, "live page search: confidence %.2f", found.confidence);
    const std::optional<FilterQuad> outline
        = found.isConfident() ? std::optional<FilterQuad>(found.corners) : std::nullopt;
    // Nothing before and nothing now is no change, so no signal goes out.
    if (!outline && !outline_)
        return;
    outline_ = outline;
    frameSize_ = frameSize;
    emit outlineChanged();
}

} // namespace vistrel
