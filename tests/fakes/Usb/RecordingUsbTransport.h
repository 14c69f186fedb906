#pragma once

#include "Platform/Usb/UsbControlTransport.h"

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace vistrel::test {

// A camera's control interface that records the bytes of every request it is sent and answers
// gets from a table. It fails on demand: opening, every request to a unit, or from the n-th
// request on. A request sent while closed is recorded as a fault.
class RecordingUsbTransport final : public UsbControlTransport {
public:
    struct Sent {
        std::vector<std::uint8_t> bytes; // setup packet, then the data of a set
        bool wasOpen = false;
    };

    std::int32_t open() override;
    std::int32_t send(UsbControlRequest& request) override;
    void close() override;

    // The little-endian answer to a get of (unit, selector, bRequest).
    void setAnswer(std::uint8_t unitId, std::uint8_t selector, std::uint8_t bRequest, std::uint32_t value);
    void failOpen(std::int32_t error) { openError_ = error; }
    void failUnit(std::uint8_t unitId) { failingUnits_.insert(unitId); }
    void failFromRequest(std::size_t index) { failFrom_ = index; }

    const std::vector<Sent>& sent() const { return sent_; }
    int openCount() const { return openCount_; }
    bool isOpen() const { return open_; }

    static constexpr std::int32_t kRequestError = -9; // LIBUSB_ERROR_PIPE, a stalled request

private:
    std::map<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>, std::uint32_t> answers_;
    std::set<std::uint8_t> failingUnits_;
    std::size_t failFrom_ = SIZE_MAX;
    std::int32_t openError_ = 0;
    std::vector<Sent> sent_;
    int openCount_ = 0;
    bool open_ = false;
};

} // namespace vistrel::test
