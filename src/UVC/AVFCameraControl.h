#pragma once

#include "Platform/Usb/UsbControlTransport.h"
#include "UVC/CameraControls.h"
#include "UVC/ControlFailureReports.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vistrel {

// Sends USB Video Class control requests to a camera that streams through the kernel driver:
// auto focus, white balance, power-line frequency and the vendor parameters. The camera is the
// one at the given USB location id; when none is found the object stays inert and every
// request fails. Called from the main thread (and once from the pipeline's session queue when
// a session starts); it has no lock and each call is one synchronous request.
class AVFCameraControl final : public CameraControls {
public:
    static constexpr std::uint8_t kCameraTerminalId = 1;
    static constexpr std::uint8_t kProcessingUnitId = 2;
    static constexpr std::uint8_t kExtensionUnitId = 3;

    using TransportFinder = std::function<std::unique_ptr<UsbControlTransport>(std::uint32_t locationId)>;

    // Failures are reported once per camera and control through the reports given; their
    // repeats go to the diagnostic log only.
    explicit AVFCameraControl(std::uint32_t locationId,
        const TransportFinder& findTransport = &UsbControlTransport::forLocationId,
        ControlFailureReports& reports = ControlFailureReports::shared());
    ~AVFCameraControl() override;

    AVFCameraControl(const AVFCameraControl&) = delete;
    AVFCameraControl& operator=(const AVFCameraControl&) = delete;

    bool hasInterface() const { return interface_ != nullptr; }
    // The interface number in the low byte of wIndex; 0 unless set.
    int interfaceNum() const { return interfaceNum_; }
    void setInterfaceNum(int interfaceNum) { interfaceNum_ = interfaceNum; }

    bool sendControlRequest(UsbControlRequest& request);
    bool setDataRequestTypeWithLengthForSelectorAt(
        void* value, std::uint8_t bRequest, std::uint16_t length, std::uint8_t selector, std::uint8_t unitId);
    bool getDataRequestTypeWithLengthFromSelectorAt(
        void* value, std::uint8_t bRequest, std::uint16_t length, std::uint8_t selector, std::uint8_t unitId);

    bool setAutoFocus(bool on);
    // 0 off, 1 = 50 Hz, 2 = 60 Hz.
    bool setFlicker(int frequency);
    bool setExtLedLamp(int value) { return setLedLamp(value); }

    // CameraControls: focus auto and power-line frequency as setAutoFocus() and setFlicker();
    // white balance on the processing unit 2.
    void setFocusAuto(bool on) override { setAutoFocus(on); }
    void setPowerLineFrequency(int frequency) override { setFlicker(frequency); }
    bool setWhiteBalance(int kelvin) override;
    bool setAutoWhiteBalance(bool on) override;
    int getAutoWhiteBalance() override;
    // The vendor parameters on the extension unit 3.
    bool _setParamID(std::uint32_t paramId) override;
    bool _setParamValue(std::uint32_t value) override;
    std::uint32_t _getParamValue() override;

private:
    std::unique_ptr<UsbControlTransport> getControlInterfaceWidthDeviceInterface(
        std::uint32_t locationId, const TransportFinder& findTransport);
    bool sendRequest(std::uint8_t requestType, void* value, std::uint8_t bRequest, std::uint16_t length,
        std::uint8_t selector, std::uint8_t unitId);
    int getWhiteBalanceValue(std::uint8_t bRequest) override;
    void reportFailure(ControlFailureReports::Failure failure, std::uint16_t control, const char* line) const;

    const std::uint32_t locationId_;
    ControlFailureReports& reports_;
    std::unique_ptr<UsbControlTransport> interface_;
    int interfaceNum_ = 0;
};

} // namespace vistrel
