#pragma once

#include "Platform/Capture/V4l2/V4l2Io.h"
#include "Platform/Capture/V4l2/VideoNodeMonitor.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vistrel::test {

// What a scripted camera answers.
struct FakeV4l2Camera {
    struct Interval {
        std::uint32_t numerator = 1;
        std::uint32_t denominator = 30;
    };
    struct FrameSize {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::vector<Interval> discrete;
        // Instead of discrete intervals: a continuous range from the shortest to the longest.
        std::optional<std::pair<Interval, Interval>> continuous;
    };
    struct Format {
        std::uint32_t pixelFormat = 0;
        std::string description;
        std::vector<FrameSize> sizes;
    };

    std::string card = "Fake Camera";
    std::string busInfo = "usb-0000:00:14.0-2";
    std::uint32_t deviceCaps = 0; // 0: video capture and streaming
    std::vector<Format> formats;
    // The bytes of frame `sequence` in the streaming format.
    std::function<std::vector<std::uint8_t>(
        std::uint64_t sequence, std::uint32_t pixelFormat, std::uint32_t width, std::uint32_t height)>
        frames;
    std::map<std::uint32_t, std::int32_t> controls;
};

// Video nodes answered by scripted cameras, for the real V4L2 backend: the ioctls of format
// enumeration, S_FMT/S_PARM, mmap buffers and streaming (frames produced on a thread at the
// chosen interval on an exact clock, stamped with CLOCK_MONOTONIC), controls, and hot-plug
// through the monitor.
// Descriptors are eventfds that turn readable when a frame is ready, so poll() works on them.
// An unplugged camera answers ENODEV, as the kernel does.
class FakeV4l2System final : public V4l2Io, public VideoNodeMonitor {
public:
    FakeV4l2System();
    ~FakeV4l2System() override;

    void plug(const std::string& devicePath, FakeV4l2Camera camera);
    void unplug(const std::string& devicePath);
    // Time stamps (CLOCK_MONOTONIC nanoseconds) of the frames the camera has filled.
    std::vector<std::int64_t> stampedTimestamps(const std::string& devicePath) const;

    std::vector<std::string> start(Handler handler) override;

    int open(const std::string& path, int flags) override;
    int close(int fd) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    void* mmap(std::size_t length, int protection, int flags, int fd, off_t offset) override;
    int munmap(void* address, std::size_t length) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel::test
