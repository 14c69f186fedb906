/*
 * Builds descriptions of video and audio streams. The `create` functions check their input, fill a
 * new object and return it as a shared pointer to const, so its fields are set only here. Invalid
 * input gives an empty pointer, which callers must test for. The media type decides which
 * accessors carry data.
 */
#include "Platform/Media/FormatDescription.h"

#include "Platform/Media/PixelBuffer.h"

namespace vistrel {

AudioStreamBasicDescription AudioStreamBasicDescription::linearPCM(
    double sampleRate, std::uint32_t channels, std::uint32_t bitsPerChannel, SampleFormat format)
{
    AudioStreamBasicDescription description;
    description.sampleRate = sampleRate;
    description.formatID = MediaCode::kAudioFormatLinearPCM;
    description.formatFlags = AudioFormatFlag::kIsPacked
        | (format == SampleFormat::Float ? AudioFormatFlag::kIsFloat : AudioFormatFlag::kIsSignedInteger);
    description.channelsPerFrame = channels;
    description.bitsPerChannel = bitsPerChannel;
    // Two channels of 16 bits give 2 × 16 / 8 = 4 bytes; a packet holds one frame, so it has the
    // same size.
    description.bytesPerFrame = channels * bitsPerChannel / 8;
    description.framesPerPacket = 1;
    description.bytesPerPacket = description.bytesPerFrame;
    return description;
}

AudioChannelLayout AudioChannelLayout::forChannelCount(std::uint32_t channels)
{
    switch (channels) {
    case 1:
        return { Mono, 1 };
    case 2:
        return { Stereo, 2 };
    default:
        // The count fills the tag's low bits, as in the named tags: six channels give (147 << 16)
        // | 6.
        return { DiscreteInOrder | channels, channels };
    }
}

FormatDescriptionRef FormatDescription::createVideo(
    FourCharCode mediaSubType, std::int32_t width, std::int32_t height, std::string formatName)
{
    if (width <= 0 || height <= 0)
        return {};
    // The constructor is private, which `std::make_shared` could not reach.
    std::shared_ptr<FormatDescription> description(new FormatDescription);
    description->mediaType_ = MediaType::Video;
    description->videoSubType_ = mediaSubType;
    description->dimensions_ = { width, height };
    description->formatName_ = std::move(formatName);
    return description;
}

FormatDescriptionRef FormatDescription::createForImageBuffer(const PixelBuffer& buffer)
{
    // Inherits the size check, so a buffer without a positive width and height gives an empty
    // pointer.
    return createVideo(buffer.pixelFormatType(), buffer.width(), buffer.height());
}

FormatDescriptionRef FormatDescription::createAudio(
    const AudioStreamBasicDescription& audio, std::optional<AudioChannelLayout> layout, std::string formatName)
{
    // A format ID of 0 is the default of an unfilled description.
    if (audio.sampleRate <= 0 || audio.channelsPerFrame == 0 || audio.formatID == 0)
        return {};
    std::shared_ptr<FormatDescription> description(new FormatDescription);
    description->mediaType_ = MediaType::Audio;
    description->audio_ = audio;
    description->channelLayout_ = layout;
    description->formatName_ = std::move(formatName);
    return description;
}

FourCharCode FormatDescription::mediaSubType() const
{
    return mediaType_ == MediaType::Video ? videoSubType_ : audio_.formatID;
}

const AudioStreamBasicDescription* FormatDescription::streamBasicDescription() const
{
    // Points into this object, so it is valid only while the description is alive.
    return mediaType_ == MediaType::Audio ? &audio_ : nullptr;
}

} // namespace vistrel
