/*
 * Keeps a device's chosen format and frame duration in step with its fixed format list. The
 * setters need the configuration flag taken by lockForConfiguration(); the mutex only covers
 * single calls and is not held between them. A client locks, sets the format, then the duration,
 * then unlocks: the other order loses the duration, because a new format overwrites it.
 */
#include "Platform/Capture/CaptureDevice.h"

#include "Platform/Capture/CaptureError.h"
#include "Platform/Foundation/Exception.h"

#include <algorithm>

namespace vistrel {

// formats_ is declared before activeFormat_, so it is filled when the fallback reads
// formats_.front(); description.formats has been moved from by then. Without formats, and with
// none given, activeFormat_ stays null.
CaptureDevice::CaptureDevice(Description description)
    : mediaType_(description.mediaType)
    , uniqueID_(std::move(description.uniqueID))
    , modelID_(std::move(description.modelID))
    , localizedName_(std::move(description.localizedName))
    , formats_(std::move(description.formats))
    , listing_(description.listing)
    , origin_(description.origin)
    , activeFormat_(
          description.activeFormat ? description.activeFormat : (formats_.empty() ? nullptr : formats_.front()))
    , activeMinFrameDuration_(description.activeVideoMinFrameDuration)
{
    // A duration the format does not support is replaced here, whereas the setter raises for it.
    if (activeFormat_ && !activeFormat_->supportsFrameDuration(activeMinFrameDuration_))
        activeMinFrameDuration_ = activeFormat_->defaultMinFrameDuration();
}

bool CaptureDevice::offersFormat(const CaptureDeviceFormatRef& format) const
{
    return std::find(formats_.begin(), formats_.end(), format) != formats_.end();
}

CaptureDeviceFormatRef CaptureDevice::activeFormat() const
{
    std::lock_guard lock(mutex_);
    return activeFormat_;
}

MediaTime CaptureDevice::activeVideoMinFrameDuration() const
{
    std::lock_guard lock(mutex_);
    return activeMinFrameDuration_;
}

void CaptureDevice::setActiveFormat(const CaptureDeviceFormatRef& format)
{
    // formats_ is const, so this needs no mutex. Formats match by pointer, so an equal-looking
    // format of another device is refused, even before the lock is checked.
    if (!format || std::find(formats_.begin(), formats_.end(), format) == formats_.end())
        throw InvalidArgumentException("-[CaptureDevice setActiveFormat:] Unsupported format");
    std::lock_guard lock(mutex_);
    requireLock("setActiveFormat:");
    activeFormat_ = format;
    activeMinFrameDuration_ = format->defaultMinFrameDuration();
}

void CaptureDevice::setActiveVideoMinFrameDuration(const MediaTime& frameDuration)
{
    std::lock_guard lock(mutex_);
    requireLock("setActiveVideoMinFrameDuration:");
    if (!activeFormat_)
        return;
    // Zero counts as a reset too, so it never reaches the range check.
    if (!frameDuration.isValid() || frameDuration == MediaTime::zero()) {
        activeMinFrameDuration_ = activeFormat_->defaultMinFrameDuration();
        return;
    }
    if (!activeFormat_->supportsFrameDuration(frameDuration))
        throw InvalidArgumentException("-[CaptureDevice setActiveVideoMinFrameDuration:] Unsupported frame duration");
    activeMinFrameDuration_ = frameDuration;
}

bool CaptureDevice::lockForConfiguration(Error* error)
{
    // locked_ outlives this call, unlike the mutex; a second call by the same holder also fails.
    std::lock_guard lock(mutex_);
    if (locked_) {
        if (error)
            *error = CaptureError::make(CaptureError::DeviceLockedForConfiguration,
                "The device is locked for configuration by another client.");
        return false;
    }
    locked_ = true;
    return true;
}

void CaptureDevice::unlockForConfiguration()
{
    std::lock_guard lock(mutex_);
    locked_ = false;
}

bool CaptureDevice::isLockedForConfiguration() const
{
    std::lock_guard lock(mutex_);
    return locked_;
}

// Call with mutex_ held, since it reads locked_ without taking it.
void CaptureDevice::requireLock(const char* what) const
{
    if (!locked_)
        throw InternalInconsistencyException(std::string("-[CaptureDevice ") + what
            + "] May not be called without first successfully calling lockForConfiguration:");
}

} // namespace vistrel
