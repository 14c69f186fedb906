/*
 * Holds the settings of one input-to-output link: a channel list fixed at construction, and a
 * frame duration read and written under the mutex.
 */
#include "Platform/Capture/CaptureConnection.h"

namespace vistrel {

namespace {
// Makes a separate object for each channel; filling the vector from a single shared pointer would
// leave all channels with one common volume.
std::vector<std::shared_ptr<CaptureAudioChannel>> makeChannels(int count)
{
    std::vector<std::shared_ptr<CaptureAudioChannel>> channels;
    for (int i = 0; i < count; ++i)
        channels.push_back(std::make_shared<CaptureAudioChannel>());
    return channels;
}
} // namespace

CaptureConnection::CaptureConnection(MediaType mediaType, int audioChannelCount)
    : mediaType_(mediaType)
    , audioChannels_(mediaType == MediaType::Audio ? makeChannels(audioChannelCount)
                                                   : std::vector<std::shared_ptr<CaptureAudioChannel>> {})
{
}

MediaTime CaptureConnection::videoMinFrameDuration() const
{
    std::lock_guard lock(mutex_);
    return videoMinFrameDuration_;
}

void CaptureConnection::setVideoMinFrameDuration(const MediaTime& duration)
{
    std::lock_guard lock(mutex_);
    videoMinFrameDuration_ = duration;
}

} // namespace vistrel
