#pragma once

#include "Platform/Capture/CaptureAudioChannel.h"
#include "Platform/Media/FormatDescription.h"
#include "Platform/Media/MediaTime.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vistrel {

class CaptureConnection;
using CaptureConnectionRef = std::shared_ptr<CaptureConnection>;

// The link from a session's device input to its data output of the same media type. Video
// connections cap the frame rate; audio connections carry one volume per channel. Thread-safe.
class CaptureConnection {
public:
    CaptureConnection(MediaType mediaType, int audioChannelCount);

    MediaType mediaType() const { return mediaType_; }

    bool isVideoMinFrameDurationSupported() const { return mediaType_ == MediaType::Video; }
    // Invalid or zero: no cap. Frames closer together than this are not delivered.
    MediaTime videoMinFrameDuration() const;
    void setVideoMinFrameDuration(const MediaTime& duration);

    // Empty for video.
    const std::vector<std::shared_ptr<CaptureAudioChannel>>& audioChannels() const { return audioChannels_; }

private:
    const MediaType mediaType_;
    const std::vector<std::shared_ptr<CaptureAudioChannel>> audioChannels_;
    mutable std::mutex mutex_;
    // Guarded by mutex_.
    MediaTime videoMinFrameDuration_;
};

} // namespace vistrel
