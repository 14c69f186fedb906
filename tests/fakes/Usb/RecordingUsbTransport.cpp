/*
 * Records control requests and answers them from a table, with failures set in advance. send()
 * logs first and decides afterwards, so failed requests are kept and counted as well.
 */
#include "fakes/Usb/RecordingUsbTransport.h"

namespace vistrel::test {

std::int32_t RecordingUsbTransport::open()
{
    if (openError_ != 0) {
        return openError_;
    }
    ++openCount_;
    open_ = true;
    return 0;
}

void RecordingUsbTransport::close()
{
    open_ = false;
}

std::int32_t RecordingUsbTransport::send(UsbControlRequest& request)
{
    UsbControlRequest setup = request;
    if (request.isGet()) {
        // Keeps the reply buffer's old contents out of the recorded bytes.
        setup.data = nullptr;
    }
    sent_.push_back({ setup.bytes(), open_ });
    // The request is already counted: with failFrom_ at 2, the third one makes the size 3 and
    // fails.
    if (!open_ || failingUnits_.contains(request.unitId()) || sent_.size() > failFrom_) {
        return kRequestError;
    }
    if (request.isGet()) {
        const auto answer = answers_.find({ request.unitId(), request.selector(), request.bRequest });
        // A get without a table entry reads as zero.
        usbWriteLittleEndian(answer != answers_.end() ? answer->second : 0, request.data, request.wLength);
    }
    return 0;
}

void RecordingUsbTransport::setAnswer(
    std::uint8_t unitId, std::uint8_t selector, std::uint8_t bRequest, std::uint32_t value)
{
    answers_[{ unitId, selector, bRequest }] = value;
}

} // namespace vistrel::test
