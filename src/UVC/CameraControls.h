#pragma once

#include <cstdint>

namespace vistrel {

// The camera controls both control paths offer: the USB requests to a camera streaming through
// the kernel driver (AVFCameraControl) and a camera opened through libuvc (UVCVideoDevice).
// Setters answer whether the camera took the value, getters 0 when it could not be read; a
// failure is logged by the implementation, nothing raises. Called from the main thread (and
// from the pipeline's session queue while the main thread waits for it to start a stream).
class CameraControls {
public:
    // Vendor parameter ids on the extension unit.
    static constexpr std::uint32_t kParamZoomIn = 0x010000A1;
    static constexpr std::uint32_t kParamZoomOut = 0x010000A2;
    static constexpr std::uint32_t kParamLedLamp = 0x70000012;

    virtual ~CameraControls() = default;

    virtual void setFocusAuto(bool on) = 0;
    virtual bool setWhiteBalance(int kelvin) = 0;
    // The white-balance temperature's current value, minimum and maximum.
    int getWhiteBalance() { return getWhiteBalanceValue(kGetCur); }
    int getWhiteBalanceMin() { return getWhiteBalanceValue(kGetMin); }
    int getWhiteBalanceMax() { return getWhiteBalanceValue(kGetMax); }
    virtual bool setAutoWhiteBalance(bool on) = 0;
    virtual int getAutoWhiteBalance() = 0;
    // 0 off, 1 = 50 Hz, 2 = 60 Hz.
    virtual void setPowerLineFrequency(int frequency) = 0;

    // A vendor parameter: its id goes to selector 0x13, then, only when that was taken, the
    // value to 0x14 (or the value is read from 0x14).
    virtual bool _setParamID(std::uint32_t paramId) = 0;
    virtual bool _setParamValue(std::uint32_t value) = 0;
    virtual std::uint32_t _getParamValue() = 0;
    bool setParamData(std::uint32_t paramId, std::uint32_t value);
    std::uint32_t getParam(std::uint32_t paramId);
    bool setLedLamp(int value);

protected:
    // UVC's GET_CUR, GET_MIN and GET_MAX request codes.
    static constexpr std::uint8_t kGetCur = 0x81;
    static constexpr std::uint8_t kGetMin = 0x82;
    static constexpr std::uint8_t kGetMax = 0x83;

    // The white-balance temperature read with one of the codes above; 0 when it cannot be read.
    virtual int getWhiteBalanceValue(std::uint8_t request) = 0;

    CameraControls() = default;
    CameraControls(const CameraControls&) = default;
    CameraControls& operator=(const CameraControls&) = default;
};

} // namespace vistrel
