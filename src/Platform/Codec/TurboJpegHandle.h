#pragma once

#include <memory>

namespace vistrel {

struct TurboJpegHandleRelease {
    void operator()(void* handle) const;
};

// Owns a TurboJPEG instance (tjhandle); one per decoder or encoder, reused for every frame.
using TurboJpegHandle = std::unique_ptr<void, TurboJpegHandleRelease>;

} // namespace vistrel
