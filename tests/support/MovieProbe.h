#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vistrel::test {

// What libavformat reads back from a movie file, for checking what a writer produced.
struct MovieProbe {
    struct Packet {
        double ptsSeconds = 0; // movie time of the first sample shown or heard (priming cut off)
        double durationSeconds = 0;
        bool keyFrame = false;
        int size = 0;
    };
    struct Track {
        std::string codec; // "h264", "aac"
        std::string type; // "video", "audio"
        int width = 0;
        int height = 0;
        int sampleRate = 0;
        int channels = 0;
        double startSeconds = 0;
        std::vector<Packet> packets; // in presentation order
        // Sum of packet sizes × 8 over the presentation span.
        double averageBitRate() const;
        // Largest distance, in frames, between two key frames (or the end).
        int maxKeyFrameDistance() const;
    };

    std::string formatName;
    std::vector<Track> tracks;

    // Null when the file cannot be opened or read to its end.
    static std::optional<MovieProbe> read(const QString& path);
    const Track* track(const std::string& type) const;
};

// Every video frame of a movie decoded, as a player would: reading stops at the end or at the
// first packet that cannot be read (the torn end of a file whose writer was killed).
struct DecodedVideo {
    int frames = 0; // pictures the decoder gave
    int failures = 0; // packets or pictures the decoder refused or marked corrupt
    double seconds = 0; // first picture to the end of the last one
};
// Null when the file does not open or has no video track.
std::optional<DecodedVideo> decodeVideo(const QString& path);

// A synthetic BGRA picture that changes from frame to frame (moving bars and noise), so an
// encoder has real work at any bit rate.
void fillTestPicture(std::uint8_t* bgra, int width, int height, std::size_t bytesPerRow, int frameIndex);

} // namespace vistrel::test
