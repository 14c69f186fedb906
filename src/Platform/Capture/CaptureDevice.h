#pragma once

#include "Platform/Capture/CaptureDeviceFormat.h"
#include "Platform/Capture/CaptureStream.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Media/FormatDescription.h"
#include "Platform/Media/MediaTime.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vistrel {

class CaptureDevice;
using CaptureDeviceRef = std::shared_ptr<CaptureDevice>;

// A camera or microphone as the registry lists it. The identity and formats are fixed; the
// active format and frame duration change only while the device is locked for configuration
// and take effect at the next start of a session using it. Thread-safe.
class CaptureDevice : public std::enable_shared_from_this<CaptureDevice> {
public:
    // When the registry lists the device.
    enum class Listing {
        Always,
        // Only while no other camera is present (the built-in demo camera).
        WithoutOtherCameras,
    };
    // Virtual cameras (the demo and file cameras) do not count as other cameras.
    enum class Origin {
        Hardware,
        Virtual,
    };

    struct Description {
        MediaType mediaType = MediaType::Video;
        std::string uniqueID;
        std::string modelID;
        std::string localizedName;
        std::vector<CaptureDeviceFormatRef> formats;
        // Null: the first format.
        CaptureDeviceFormatRef activeFormat;
        // Invalid: the active format's default.
        MediaTime activeVideoMinFrameDuration;
        Listing listing = Listing::Always;
        Origin origin = Origin::Hardware;
    };

    explicit CaptureDevice(Description description);
    virtual ~CaptureDevice() = default;

    CaptureDevice(const CaptureDevice&) = delete;
    CaptureDevice& operator=(const CaptureDevice&) = delete;

    MediaType mediaType() const { return mediaType_; }
    bool hasMediaType(MediaType type) const { return mediaType_ == type; }
    const std::string& uniqueID() const { return uniqueID_; }
    const std::string& modelID() const { return modelID_; }
    const std::string& localizedName() const { return localizedName_; }
    const std::vector<CaptureDeviceFormatRef>& formats() const { return formats_; }
    // True for one of this device's own formats.
    bool offersFormat(const CaptureDeviceFormatRef& format) const;
    Listing listing() const { return listing_; }
    Origin origin() const { return origin_; }

    // False once the registry has seen the device go.
    bool isConnected() const { return connected_; }
    void setConnected(bool connected) { connected_ = connected; }

    CaptureDeviceFormatRef activeFormat() const;
    MediaTime activeVideoMinFrameDuration() const;
    // Both raise InternalInconsistencyException when the device is not locked, and
    // InvalidArgumentException for a format of another device or an unsupported duration.
    // A new format resets the frame duration to the format's default; an invalid duration does too.
    void setActiveFormat(const CaptureDeviceFormatRef& format);
    void setActiveVideoMinFrameDuration(const MediaTime& frameDuration);

    // Exclusive: false with a DeviceLockedForConfiguration error while another holder has it.
    bool lockForConfiguration(Error* error = nullptr);
    void unlockForConfiguration();
    bool isLockedForConfiguration() const;

    // Starts streaming the active format to `client`; null with *error filled when the device
    // cannot stream (gone, busy).
    virtual std::unique_ptr<CaptureStream> openStream(CaptureStreamClient& client, Error* error) = 0;

private:
    void requireLock(const char* what) const;

    const MediaType mediaType_;
    const std::string uniqueID_;
    const std::string modelID_;
    const std::string localizedName_;
    const std::vector<CaptureDeviceFormatRef> formats_;
    const Listing listing_;
    const Origin origin_;
    std::atomic<bool> connected_ = true;

    mutable std::mutex mutex_;
    // Guarded by mutex_.
    CaptureDeviceFormatRef activeFormat_;
    MediaTime activeMinFrameDuration_;
    bool locked_ = false;
};

} // namespace vistrel
