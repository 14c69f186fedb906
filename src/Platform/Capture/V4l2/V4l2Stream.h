#pragma once

#include "Platform/Capture/CaptureDeviceFormat.h"
#include "Platform/Capture/CaptureStream.h"
#include "Platform/Capture/V4l2/V4l2Fd.h"

#include <memory>
#include <thread>
#include <vector>

namespace vistrel {

// Streams one capture node with memory-mapped buffers on the thread "v4l2: capture". The loop
// waits for a frame or the stop event with a timeout of a few frame periods and checks that the
// node still answers when nothing came, so a camera that vanishes ends the stream
// (DeviceWasDisconnected) instead of hanging it.
class V4l2Stream final : public CaptureStream {
public:
    // Null with *error filled when the node cannot be set up.
    static std::unique_ptr<V4l2Stream> open(std::shared_ptr<V4l2Io> io, const std::string& devicePath,
        const CaptureDeviceFormatRef& format, const MediaTime& frameDuration, CaptureStreamClient& client,
        Error* error);
    ~V4l2Stream() override;

private:
    struct MappedBuffer {
        void* address = nullptr;
        std::size_t length = 0;
    };
    enum class Outcome {
        Continue,
        Failed,
    };

    V4l2Stream(std::unique_ptr<V4l2Fd> node, CaptureStreamClient& client);
    bool setUp(const CaptureDeviceFormatRef& format, const MediaTime& frameDuration, Error* error);
    void run();
    Outcome dequeueFrame();
    bool nodeStillAnswers() const;

    std::unique_ptr<V4l2Fd> node_;
    CaptureStreamClient& client_;
    std::vector<MappedBuffer> buffers_;
    FourCharCode mediaSubType_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::size_t bytesPerRow_ = 0;
    int pollTimeout_ms_ = 200;
    bool streaming_ = false;
    int stopEvent_ = -1;
    std::thread thread_;
};

} // namespace vistrel
