/*
 * Looks up a camera's formats by device id and builds them only on a miss.
 */
#include "UVC/UVCVideoFormatCache.h"
#include "Platform/Foundation/LogCategories.h"

#include <QtGlobal>

namespace vistrel {

UVCVideoFormatCache& UVCVideoFormatCache::shared()
{
    static UVCVideoFormatCache cache(LibuvcLibrary::shared());
    return cache;
}

std::optional<std::vector<UVCVideoFormat>> UVCVideoFormatCache::formatsForDeviceID(std::uint32_t deviceID)
{
    // Padded to eight digits: id 0x12AB gives "0x000012AB".
    const QString key = QString::asprintf("0x%08X", deviceID);
    if (const auto found = formats_.constFind(key); found != formats_.cend()) {
        qCInfo(lcUvc, "UVC Format Cache hit %s", qPrintable(key));
        // Returns a copy, so a caller may change its list without touching the cache.
        return *found;
    }
    auto formats = UVCBuildVideoFormats(deviceID, library_);
    if (formats) {
        formats_.insert(key, *formats);
    }
    return formats;
}

} // namespace vistrel
