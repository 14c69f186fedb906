/*
 * Destroys a TurboJPEG instance when its owning pointer releases it.
 */
#include "Platform/Codec/TurboJpegHandle.h"

#include <turbojpeg.h>

namespace vistrel {

void TurboJpegHandleRelease::operator()(void* handle) const
{
    tjDestroy(handle);
}

} // namespace vistrel
