#pragma once

#include "Platform/Media/FourCharCode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vistrel {

class PixelBuffer;
class FormatDescription;
// Format descriptions are immutable and shared.
using FormatDescriptionRef = std::shared_ptr<const FormatDescription>;

enum class MediaType : FourCharCode {
    Video = fourCharCode("vide"),
    Audio = fourCharCode("soun"),
};

// Flag bits of an audio stream description (the desktop framework's values).
namespace AudioFormatFlag {
inline constexpr std::uint32_t kIsFloat = 1u << 0;
inline constexpr std::uint32_t kIsBigEndian = 1u << 1;
inline constexpr std::uint32_t kIsSignedInteger = 1u << 2;
inline constexpr std::uint32_t kIsPacked = 1u << 3;
inline constexpr std::uint32_t kIsNonInterleaved = 1u << 5;
} // namespace AudioFormatFlag

// What one audio stream carries. For PCM a frame is one sample of every channel.
struct AudioStreamBasicDescription {
    double sampleRate = 0;
    FourCharCode formatID = 0;
    std::uint32_t formatFlags = 0;
    std::uint32_t bytesPerPacket = 0;
    std::uint32_t framesPerPacket = 0;
    std::uint32_t bytesPerFrame = 0;
    std::uint32_t channelsPerFrame = 0;
    std::uint32_t bitsPerChannel = 0;

    // Packed interleaved linear PCM: float when bits is 32 and `format` says so, else signed.
    enum class SampleFormat { SignedInteger, Float };
    static AudioStreamBasicDescription linearPCM(
        double sampleRate, std::uint32_t channels, std::uint32_t bitsPerChannel, SampleFormat format);

    bool isInterleaved() const { return (formatFlags & AudioFormatFlag::kIsNonInterleaved) == 0; }
    friend bool operator==(const AudioStreamBasicDescription&, const AudioStreamBasicDescription&) = default;
};

// The speaker arrangement of an audio stream; the tags are the desktop framework's
// (tag << 16 | channel count) so that layout names can be looked up the same way.
struct AudioChannelLayout {
    enum Tag : std::uint32_t {
        Mono = (100u << 16) | 1,
        Stereo = (101u << 16) | 2,
        // Channels without a named arrangement; the count alone describes them.
        DiscreteInOrder = 147u << 16,
    };
    std::uint32_t tag = DiscreteInOrder;
    std::uint32_t channelCount = 0;

    static AudioChannelLayout forChannelCount(std::uint32_t channels);
    friend bool operator==(const AudioChannelLayout&, const AudioChannelLayout&) = default;
};

// The format of the samples of one stream: a video subtype ('BGRA', 'dmb1', ...) with its
// dimensions, or an audio stream description with an optional channel layout. An optional
// format name is what the device lists show ("Motion JPEG", "MPEG-4 AAC", ...).
class FormatDescription {
public:
    struct Dimensions {
        std::int32_t width = 0;
        std::int32_t height = 0;
        friend bool operator==(const Dimensions&, const Dimensions&) = default;
    };

    static FormatDescriptionRef createVideo(
        FourCharCode mediaSubType, std::int32_t width, std::int32_t height, std::string formatName = {});
    // A BGRA description of the buffer's size, as the writer expects for appended buffers.
    static FormatDescriptionRef createForImageBuffer(const PixelBuffer& buffer);
    static FormatDescriptionRef createAudio(const AudioStreamBasicDescription& description,
        std::optional<AudioChannelLayout> layout = std::nullopt, std::string formatName = {});

    MediaType mediaType() const { return mediaType_; }
    // The video codec or pixel format, or the audio format id.
    FourCharCode mediaSubType() const;
    // Zero for audio.
    Dimensions dimensions() const { return dimensions_; }
    // Null for video.
    const AudioStreamBasicDescription* streamBasicDescription() const;
    const std::optional<AudioChannelLayout>& channelLayout() const { return channelLayout_; }
    const std::string& formatName() const { return formatName_; }

    friend bool operator==(const FormatDescription&, const FormatDescription&) = default;

private:
    FormatDescription() = default;

    MediaType mediaType_ = MediaType::Video;
    FourCharCode videoSubType_ = 0;
    Dimensions dimensions_;
    AudioStreamBasicDescription audio_;
    std::optional<AudioChannelLayout> channelLayout_;
    std::string formatName_;
};

} // namespace vistrel
