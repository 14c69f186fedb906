#pragma once

#include <atomic>

namespace vistrel {

// One channel of an audio connection; its volume scales the samples delivered. Thread-safe.
class CaptureAudioChannel {
public:
    float volume() const { return volume_; }
    // Linear gain, 1 = unchanged; negative values count as 0.
    void setVolume(float volume) { volume_ = volume < 0 ? 0.0f : volume; }

private:
    std::atomic<float> volume_ = 1.0f;
};

} // namespace vistrel
