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

    // How the writer runs x264 for every setting. At 1080p and 16.6 Mbit/s only ultrafast
    // keeps up with a 30 fps camera on a two-core laptop: superfast encodes about 20-28 frames
    // a second on two CPUs, veryfast fewer still.
    static constexpr const char* kEncoderPreset = "ultrafast";
    // One encoding thread (beside the appending thread that converts to I420) encodes 1080p at
    // 55-60 frames a second on a 2 GHz core and takes a tenth less CPU per frame than two frame
    // threads, whose extra speed a 30 fps camera cannot use. Explicit, because x264's own
    // choice follows the machine's core count rather than the CPUs the process may use.
    static constexpr int kEncoderThreads = 1;
    // x264 options on top of the preset. Its default rate tolerance lets a recording of a
    // few seconds run a quarter over the average bit rate, and the encoder spends CPU on every
    // extra bit; 0.1 holds it within a few percent for a quarter of a decibel of PSNR.
    static constexpr const char* kEncoderOptions = "ratetol=0.1";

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
