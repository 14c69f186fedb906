#pragma once

#include "Platform/Capture/CaptureDevice.h"
#include "Platform/Capture/CaptureDeviceFormat.h"
#include "Platform/Media/MediaTime.h"
#include "UVC/UVCVideoFormat.h"

#include <QVariantMap>

#include <cstdint>
#include <optional>

namespace vistrel {

// How the camera controller zooms: with the camera's own zoom or by the renderer.
enum class VideoZoomMethod : std::uint32_t {
    None = 0,
    Device = 1,
    Digital = 2,
};

// What one start of the capture pipeline uses. Each field is named after its key in the device
// settings' options ("videoDevice", "audioDevice", ...); an empty pointer or optional is an
// absent key. Built by the device settings window, read by the pipeline and the camera
// controller.
struct CaptureOptions {
    // The camera; on the UVC path it names the USB device and is watched for disconnection.
    CaptureDeviceRef videoDevice;
    // The microphone; none: no audio.
    CaptureDeviceRef audioDevice;
    // Made active when it differs from the microphone's active format.
    CaptureDeviceFormatRef audioFormat;
    // Movie writer track settings; none: the recorder's defaults (H.264, AAC).
    std::optional<QVariantMap> videoSettings;
    std::optional<QVariantMap> audioSettings;
    // Microphone gain in decibels, applied at setup.
    std::optional<double> audioVolumeGain;
    // Video format made active on the platform path.
    CaptureDeviceFormatRef avfVideoFormat;
    // Stream format on the UVC path.
    std::optional<UVCVideoFormat> uvcVideoFormat;
    VideoZoomMethod videoZoomMethod = VideoZoomMethod::None;
    // Size of the selected format, for the status message.
    int videoFrameWidth = 0;
    int videoFrameHeight = 0;
    // One over the selected frame rate; none: zero time (the format's own rate).
    std::optional<MediaTime> minFrameDuration;
    // True: the camera streams through libuvc; false: through the capture service.
    bool isLibuvcMode = false;
    // 0 sets the power-line frequency control to 50 Hz, any other value to 60 Hz; none: untouched.
    std::optional<int> powerlineFreq;
};

} // namespace vistrel
