#pragma once

#include "Platform/Capture/AudioClockAnchor.h"
#include "Platform/Capture/CaptureDeviceFormat.h"
#include "Platform/Capture/CaptureStream.h"
#include "Platform/Capture/Pulse/PulseContext.h"
#include "Platform/Capture/Pulse/PulseOperationSet.h"

#include <memory>
#include <string>

namespace vistrel {

// A record stream of one source in the active format (the server converts the source's own).
// Blocks are delivered on the server's thread, placed on the host clock by the stream's latency
// (AudioClockAnchor keeps them continuous). The source going away ends the stream with
// DeviceWasDisconnected.
class PulseStream final : public CaptureStream {
public:
    static std::unique_ptr<PulseStream> open(std::shared_ptr<PulseContext> pulse, const std::string& sourceName,
        const CaptureDeviceFormatRef& format, CaptureStreamClient& client, Error* error);
    ~PulseStream() override;

private:
    PulseStream(std::shared_ptr<PulseContext> pulse, const CaptureDeviceFormatRef& format, CaptureStreamClient& client);
    static void streamStateChanged(pa_stream* stream, void* self);
    static void streamReadable(pa_stream* stream, std::size_t bytes, void* self);
    static void timingUpdated(pa_stream* stream, int success, void* self);
    void readAvailable();

    std::shared_ptr<PulseContext> pulse_;
    FormatDescriptionRef format_;
    CaptureStreamClient& client_;
    pa_stream* stream_ = nullptr;
    // On the server's thread, under the loop's lock.
    std::uint32_t bytesPerFrame_ = 0;
    std::int32_t sampleRate_ = 0;
    AudioClockAnchor clock_;
    // The first block waits for timing data that the server sent after it.
    enum class Timing { Unknown, Requested, Known };
    Timing timing_ = Timing::Unknown;
    PulseOperationSet operations_;
    // Failures are reported once the stream has been handed out.
    bool reporting_ = false;
    bool failed_ = false;
};

} // namespace vistrel
