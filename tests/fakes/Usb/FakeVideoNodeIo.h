#pragma once

#include "Platform/Usb/VideoNodeIo.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vistrel::test {

// A scripted uvcvideo node: V4L2 controls with a value and range, extension-unit controls
// answering UVCIOC_CTRL_QUERY, and a record of the structures every ioctl received. Unknown
// controls and units fail as the driver fails them (EINVAL, ENOENT).
class FakeVideoNodeIo final : public VideoNodeIo {
public:
    struct Control {
        std::int32_t value = 0;
        std::int32_t minimum = 0;
        std::int32_t maximum = 0;
        std::int32_t step = 1;
        std::int32_t defaultValue = 0;
    };
    // One ioctl as received.
    struct Call {
        unsigned long request = 0;
        std::uint32_t controlId = 0; // V4L2 calls
        std::int32_t value = 0; // VIDIOC_S_CTRL
        std::uint8_t unit = 0; // UVCIOC_CTRL_QUERY
        std::uint8_t selector = 0;
        std::uint8_t query = 0;
        std::uint16_t size = 0;
        std::vector<std::uint8_t> data; // what a set query carried
    };

    explicit FakeVideoNodeIo(std::string path)
        : path_(std::move(path))
    {
    }

    void addControl(std::uint32_t controlId, Control control) { controls_[controlId] = control; }
    void addExtensionUnitControl(std::uint8_t unit, std::uint8_t selector, std::vector<std::uint8_t> value);
    void failOpen(int error) { openError_ = error; }

    int open(const std::string& path) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    void close(int fd) override;

    const std::vector<Call>& calls() const { return calls_; }
    const Control& control(std::uint32_t controlId) const { return controls_.at(controlId); }
    const std::vector<std::uint8_t>& extensionUnitValue(std::uint8_t unit, std::uint8_t selector) const
    {
        return extensionUnits_.at({ unit, selector });
    }
    bool isOpen() const { return openFd_ >= 0; }
    // Calls on a descriptor this node did not hand out.
    int strayCalls() const { return strayCalls_; }

    static constexpr int kFd = 42;

private:
    int controlIoctl(unsigned long request, void* argument, Call& call);
    int extensionUnitIoctl(void* argument, Call& call);

    const std::string path_;
    std::map<std::uint32_t, Control> controls_;
    std::map<std::pair<std::uint8_t, std::uint8_t>, std::vector<std::uint8_t>> extensionUnits_;
    std::vector<Call> calls_;
    int openError_ = 0;
    int openFd_ = -1;
    int strayCalls_ = 0;
};

} // namespace vistrel::test
