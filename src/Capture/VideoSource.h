#pragma once

#include "Platform/Image/FilterImage.h"
#include "Platform/Media/MediaTime.h"
#include "UVC/CameraControls.h"

#include <functional>
#include <memory>

namespace vistrel {

// Where the capture pipeline's frames come from for one start: the capture session's video
// path (SessionVideoSource) or a camera opened through libuvc (UVCVideoSource). A source owns
// its device and the controls of that device; once it is destroyed no frame of it arrives.
// Made, started, stopped and destroyed on the pipeline's session queue.
class VideoSource {
public:
    // Every frame, on the pipeline's video queue, with its presentation time on the host clock.
    using FrameHandler = std::function<void(const FilterImage& image, const MediaTime& timeStamp)>;

    // When the camera takes control requests.
    enum class ControlsReady {
        AtSetup,
        OnceStreaming,
    };

    virtual ~VideoSource() = default;

    // After the capture session has started running.
    virtual void start() = 0;
    // Before the capture session stops.
    virtual void stop() = 0;

    // Shared so that a control call on the main thread outlives a teardown on the session queue;
    // after the teardown such a call reaches a closed device and does nothing.
    virtual std::shared_ptr<CameraControls> controls() const = 0;
    virtual ControlsReady controlsReady() const = 0;
    // True when the camera has left the device list and the session will not say so itself.
    virtual bool lostItsDevice() const = 0;
};

} // namespace vistrel
