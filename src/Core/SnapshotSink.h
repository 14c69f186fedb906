#pragma once

#include <QImage>

class QObject;

namespace vistrel {

// Where snapshots start and where their pictures end up: the open mode is asked for a picture,
// which comes back through imageGrabCompleted() to be composed with the canvas and saved. The
// application controller implements it. GUI thread only.
class SnapshotSink {
public:
    virtual ~SnapshotSink() = default;

    // A snapshot of the active canvas region; Alt held with the click asks for a file name.
    virtual void makeStillSnap(QObject* sender) = 0;
    // A snapshot of the whole canvas, saved without asking (self timer, interval shooting).
    virtual void selfTimerTriggered(QObject* sender) = 0;
    // The picture the open mode grabbed for the pending snapshot.
    virtual void imageGrabCompleted(const QImage& picture) = 0;
};

} // namespace vistrel
