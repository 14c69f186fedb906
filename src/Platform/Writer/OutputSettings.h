#pragma once

#include <QVariantMap>

#include <cstdint>
#include <optional>

namespace vistrel {

// Keys of the output-settings dictionaries that describe a movie track: what the device
// settings put under "videoSettings" and what a writer input is created with. The video codec
// is its four-character code as text ("avc1"); the audio format id is the code as a number
// (MediaCode::kAudioFormatMPEG4AAC).
inline constexpr const char* kVideoCodecKey = "codec";
inline constexpr const char* kVideoWidthKey = "width";
inline constexpr const char* kVideoHeightKey = "height";
inline constexpr const char* kVideoCompressionPropertiesKey = "compressionProperties";
inline constexpr const char* kVideoAverageBitRateKey = "averageBitRate";
inline constexpr const char* kVideoMaxKeyFrameIntervalKey = "maxKeyFrameInterval";

inline constexpr const char* kAudioFormatIDKey = "formatID";
inline constexpr const char* kAudioSampleRateKey = "sampleRate";
inline constexpr const char* kAudioNumberOfChannelsKey = "numberOfChannels";
inline constexpr const char* kAudioEncoderBitRateKey = "encoderBitRate";

// The video settings in typed form. Zero bit rate or key-frame interval leave the choice to the
// encoder.
struct VideoOutputSettings {
    int width = 0;
    int height = 0;
    std::int64_t averageBitRate = 0;
    int maxKeyFrameInterval = 0;

    // How the writer runs x264 for every setting. On two CPUs at 1080p and 16.6 Mbit/s,
    // ultrafast encodes 60-70 frames a second, superfast about 20-28 (short of a 30 fps
    // camera) and veryfast fewer still; an explicit count, because x264's own choice follows
    // the machine's core count rather than the CPUs the process may use.
    static constexpr const char* kEncoderPreset = "ultrafast";
    static constexpr int kEncoderThreads = 2;

    // Null when the dictionary names another codec, lacks the size, or holds a value the H.264
    // encoder cannot take (an odd or out-of-range size, a negative rate or interval).
    static std::optional<VideoOutputSettings> fromMap(const QVariantMap& settings);
};

// The audio settings in typed form. A zero sample rate or channel count is taken from the
// source format; a zero bit rate lets the writer choose.
struct AudioOutputSettings {
    int sampleRate = 0;
    int channels = 0;
    std::int64_t bitRate = 0;

    // Null when the format is not AAC or a value is out of the encoder's range.
    static std::optional<AudioOutputSettings> fromMap(const QVariantMap& settings);
    // True for the sample rates AAC defines.
    static bool isSupportedSampleRate(int sampleRate);
    static constexpr int kMaxChannels = 8;
};

} // namespace vistrel
