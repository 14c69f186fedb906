/*
 * Sets and reads camera controls by USB Video Class requests on the control interface. Each setter
 * or getter packs its value into a small buffer, and sendRequest() adds the addressing;
 * sendControlRequest() then opens the interface, sends and closes it again. Failures come back as
 * false, or as 0 from the getters, and are logged through reportFailure(), which warns the first
 * time and is quieter afterwards.
 */
#include "UVC/AVFCameraControl.h"
#include "Platform/Foundation/LogCategories.h"

#include <QString>
#include <QtGlobal>

namespace vistrel {

namespace {

// Selectors are numbered separately within each unit, so each one must be sent with its own: the
// focus selector goes to the camera terminal, the next three to the processing unit and the last
// two to the extension unit.
constexpr std::uint8_t kFocusAutoSelector = 0x08;
constexpr std::uint8_t kPowerLineFrequencySelector = 0x05;
constexpr std::uint8_t kWhiteBalanceTemperatureSelector = 0x0A;
constexpr std::uint8_t kWhiteBalanceTemperatureAutoSelector = 0x0B;
constexpr std::uint8_t kParamIdSelector = 0x13;
constexpr std::uint8_t kParamValueSelector = 0x14;

} // namespace

// The transport is looked up once, here. If none is found the object still exists, and each
// request on it fails with NoInterface.
AVFCameraControl::AVFCameraControl(
    std::uint32_t locationId, const TransportFinder& findTransport, ControlFailureReports& reports)
    : locationId_(locationId)
    , reports_(reports)
    , interface_(getControlInterfaceWidthDeviceInterface(locationId, findTransport))
{
}

AVFCameraControl::~AVFCameraControl()
{
    qCInfo(lcUvc, "UVCCameraControl dealloc");
    if (interface_) {
        interface_->close();
    }
}

std::unique_ptr<UsbControlTransport> AVFCameraControl::getControlInterfaceWidthDeviceInterface(
    std::uint32_t locationId, const TransportFinder& findTransport)
{
    // An empty finder counts as finding nothing.
    auto transport = findTransport ? findTransport(locationId) : nullptr;
    if (transport) {
        qCInfo(lcUvc, "UVCCameraControl getControlInterfaceWidthDeviceInterface");
    }
    return transport;
}

void AVFCameraControl::reportFailure(
    ControlFailureReports::Failure failure, std::uint16_t control, const char* line) const
{
    // A control that keeps failing would otherwise fill the log with warnings. The first report of
    // a device, failure and control is a warning, repeats are information only.
    if (reports_.isFirstReport(locationId_, failure, control))
        qWarning("%s", line);
    else
        qCInfo(lcUvc, "%s", line);
}

bool AVFCameraControl::sendControlRequest(UsbControlRequest& request)
{
    using Failure = ControlFailureReports::Failure;
    if (!interface_) {
        // The control is given as 0 here and for a failed open, because these failures concern the
        // whole device: one warning then covers all its controls.
        reportFailure(Failure::NoInterface, 0, "CameraControl Error: No interface to send request");
        return false;
    }
    if (const auto result = interface_->open(); result != 0) {
        reportFailure(Failure::OpenFailed, 0,
            qPrintable(QString::asprintf(
                "CameraControl Error: Unable to open interface (%08x)\n", static_cast<unsigned>(result))));
        return false;
    }
    const auto result = interface_->send(request);
    // Closed before the result is looked at, so a failed request does not leave the interface
    // open.
    interface_->close();
    if (result != 0) {
        // The unit in wIndex's high byte, the selector in wValue's.
        const auto control = static_cast<std::uint16_t>((request.wIndex & 0xFF00) | (request.wValue >> 8));
        // Unit 2 with selector 0x0A makes the key 0x020A, so each control of each unit gets a
        // first warning of its own.
        reportFailure(Failure::RequestFailed, control,
            qPrintable(
                QString::asprintf("CameraControl Error: Control request failed: %08x", static_cast<unsigned>(result))));
        return false;
    }
    return true;
}

bool AVFCameraControl::sendRequest(std::uint8_t requestType, void* value, std::uint8_t bRequest, std::uint16_t length,
    std::uint8_t selector, std::uint8_t unitId)
{
    UsbControlRequest request;
    request.bmRequestType = requestType;
    request.bRequest = bRequest;
    // The selector fills the high byte and the low byte stays 0: selector 0x0B becomes 0x0B00.
    request.wValue = static_cast<std::uint16_t>(selector << 8);
    // The unit goes in the high byte and the interface number in the low one, so unit 2 on
    // interface 0 is 0x0200.
    request.wIndex = static_cast<std::uint16_t>((unitId << 8) | (interfaceNum_ & 0xFF));
    request.wLength = length;
    // The request points at the caller's buffer and does not own it; the buffer must hold at least
    // wLength bytes. For a read, the answer is expected in it when the call returns.
    request.data = static_cast<std::uint8_t*>(value);
    return sendControlRequest(request);
}

bool AVFCameraControl::setDataRequestTypeWithLengthForSelectorAt(
    void* value, std::uint8_t bRequest, std::uint16_t length, std::uint8_t selector, std::uint8_t unitId)
{
    return sendRequest(UsbControlRequest::kRequestTypeSet, value, bRequest, length, selector, unitId);
}

bool AVFCameraControl::getDataRequestTypeWithLengthFromSelectorAt(
    void* value, std::uint8_t bRequest, std::uint16_t length, std::uint8_t selector, std::uint8_t unitId)
{
    return sendRequest(UsbControlRequest::kRequestTypeGet, value, bRequest, length, selector, unitId);
}

bool AVFCameraControl::setAutoFocus(bool on)
{
    qCInfo(lcUvc, "setAutoFocus = %i", on ? 1 : 0);
    std::uint8_t data = on ? 1 : 0;
    return setDataRequestTypeWithLengthForSelectorAt(
        &data, UsbControlRequest::kSetCur, 1, kFocusAutoSelector, kCameraTerminalId);
}

bool AVFCameraControl::setWhiteBalance(int kelvin)
{
    qCInfo(lcUvc, "setWhiteBalance = %i", kelvin);
    std::uint8_t data[2];
    // USB numbers go low byte first: 5000 is 0x1388 and is sent as 88 13. Two bytes hold 0 to
    // 65535, and no range is checked here.
    usbWriteLittleEndian(static_cast<std::uint32_t>(kelvin), data, 2);
    return setDataRequestTypeWithLengthForSelectorAt(
        data, UsbControlRequest::kSetCur, 2, kWhiteBalanceTemperatureSelector, kProcessingUnitId);
}

// The request code is the caller's, so this one method can read the current value or another that
// the control reports, such as a limit. A result of 0 also stands for a failed request.
int AVFCameraControl::getWhiteBalanceValue(std::uint8_t bRequest)
{
    std::uint8_t data[2] = {};
    if (!getDataRequestTypeWithLengthFromSelectorAt(
            data, bRequest, 2, kWhiteBalanceTemperatureSelector, kProcessingUnitId)) {
        return 0;
    }
    return static_cast<int>(usbReadLittleEndian(data, 2));
}

bool AVFCameraControl::setAutoWhiteBalance(bool on)
{
    qCInfo(lcUvc, "setAutoWhiteBalance = %i", on ? 1 : 0);
    std::uint8_t data = on ? 1 : 0;
    return setDataRequestTypeWithLengthForSelectorAt(
        &data, UsbControlRequest::kSetCur, 1, kWhiteBalanceTemperatureAutoSelector, kProcessingUnitId);
}

// A failed request gives 0, the same as switched off; a caller that must tell them apart cannot do
// so from the result.
int AVFCameraControl::getAutoWhiteBalance()
{
    std::uint8_t data = 0;
    if (!getDataRequestTypeWithLengthFromSelectorAt(
            &data, UsbControlRequest::kGetCur, 1, kWhiteBalanceTemperatureAutoSelector, kProcessingUnitId)) {
        return 0;
    }
    return data != 0 ? 1 : 0;
}

bool AVFCameraControl::setFlicker(int frequency)
{
    qCInfo(lcUvc, "setFlicker = %i", frequency);
    // The number is sent as given, cut to one byte, so 256 would go out as 0. UVC numbers these
    // settings itself: 1 is 50 Hz and 2 is 60 Hz.
    std::uint8_t data = static_cast<std::uint8_t>(frequency);
    return setDataRequestTypeWithLengthForSelectorAt(
        &data, UsbControlRequest::kSetCur, 1, kPowerLineFrequencySelector, kProcessingUnitId);
}

bool AVFCameraControl::_setParamID(std::uint32_t paramId)
{
    qCInfo(lcUvc, "setParamID = 0x%X", paramId);
    std::uint8_t data[4];
    // 0x00012345 is sent as 45 23 01 00. The id and the value are separate requests with separate
    // results, so one may succeed and the other fail.
    usbWriteLittleEndian(paramId, data, 4);
    return setDataRequestTypeWithLengthForSelectorAt(
        data, UsbControlRequest::kSetCur, 4, kParamIdSelector, kExtensionUnitId);
}

bool AVFCameraControl::_setParamValue(std::uint32_t value)
{
    qCInfo(lcUvc, "setParamValue = 0x%X", value);
    std::uint8_t data[4];
    usbWriteLittleEndian(value, data, 4);
    return setDataRequestTypeWithLengthForSelectorAt(
        data, UsbControlRequest::kSetCur, 4, kParamValueSelector, kExtensionUnitId);
}

// Reads back all 32 bits, low byte first. Any number is possible as a value, so 0 can mean either
// a stored 0 or a failed request.
std::uint32_t AVFCameraControl::_getParamValue()
{
    std::uint8_t data[4] = {};
    if (!getDataRequestTypeWithLengthFromSelectorAt(
            data, UsbControlRequest::kGetCur, 4, kParamValueSelector, kExtensionUnitId)) {
        return 0;
    }
    return usbReadLittleEndian(data, 4);
}

} // namespace vistrel
