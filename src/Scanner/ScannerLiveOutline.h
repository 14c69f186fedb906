#pragma once

#include "Platform/Image/FilterImage.h"
#include "Platform/Image/PageDetector.h"

#include <QObject>
#include <QSizeF>

#include <cstdint>
#include <optional>

namespace vistrel {

// The page found in the live camera picture, for the outline shown over it before a photo is
// taken. Every kFrameInterval-th frame offered is searched, unless a search still runs: shrunk
// to at most kSearchSide pixels at once (so no pooled camera frame is held) and given to the
// PageDetector on a utility queue. GUI thread only; the results come back on it.
class ScannerLiveOutline : public QObject {
    Q_OBJECT
public:
    // Two searches a second at 30 frames per second: a search of a 1080p frame takes some
    // 40 ms of one core, so the outline costs under a tenth of it.
    static constexpr int kFrameInterval = 15;
    // The page finder's own working size: a smaller search misses pages it finds in the photo.
    static constexpr double kSearchSide = 800.0;

    explicit ScannerLiveOutline(QObject* parent = nullptr);

    // Frames count from now on. stop() forgets the outline and drops the result of a search
    // still running; a new one starts only when it has ended, so one runs at a time.
    void start();
    void stop();
    bool running() const { return running_; }
    void offerFrame(const FilterImage& frame);

    // The confident page of the last frame searched, in that frame's pixels (origin bottom
    // left); nothing when none was found or not running.
    const std::optional<FilterQuad>& outline() const { return outline_; }
    // The size of the frame the outline belongs to.
    QSizeF frameSize() const { return frameSize_; }
    // True while a search runs on a utility queue, until its result is back (used or dropped).
    bool searching() const { return searching_; }

    // The frame shrunk for a search; renders it, so it no longer refers to the frame's buffer.
    static FilterImage searchPicture(const FilterImage& frame);
    // The page in a search picture, its corners in the pixels of the frame it was made from.
    // Any thread.
    static PageDetection detectInSearchPicture(const FilterImage& picture, QRectF frameExtent);

signals:
    void outlineChanged();

private:
    void searched(const PageDetection& found, QSizeF frameSize);

    bool running_ = false;
    bool searching_ = false;
    int framesToNextSearch_ = 0;
    // Counts start() and stop(), so a search that ends after either is dropped.
    std::uint64_t generation_ = 0;
    std::optional<FilterQuad> outline_;
    QSizeF frameSize_;
};

} // namespace vistrel
