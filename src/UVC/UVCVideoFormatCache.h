#pragma once

#include "UVC/UVCBuildVideoFormats.h"

#include <QHash>
#include <QString>

namespace vistrel {

// The formats of each UVC camera, read from its descriptors once and kept for the life of the
// process (the camera is not opened again). A camera whose formats could not be read is not
// remembered, so the next lookup tries it again. Used from the main thread only.
class UVCVideoFormatCache {
public:
    explicit UVCVideoFormatCache(UVCLibrary& library)
        : library_(library)
    {
    }

    // The process's cache over the real libuvc.
    static UVCVideoFormatCache& shared();

    // Key "0x%08X" of the device id.
    std::optional<std::vector<UVCVideoFormat>> formatsForDeviceID(std::uint32_t deviceID);

private:
    UVCLibrary& library_;
    QHash<QString, std::vector<UVCVideoFormat>> formats_;
};

} // namespace vistrel
