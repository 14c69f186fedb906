#pragma once

#include "Platform/Foundation/Error.h"

#include <optional>

namespace vistrel {

// Posted by a capture session on its own thread.
struct CaptureSessionNotification {
    enum class Name {
        RuntimeError,
        DidStartRunning,
        DidStopRunning,
    };
    Name name = Name::DidStartRunning;
    // Set for RuntimeError.
    std::optional<Error> error;

    // "CaptureSessionRuntimeErrorNotification", "CaptureSessionDidStartRunningNotification",
    // "CaptureSessionDidStopRunningNotification".
    const char* nameString() const;
};

} // namespace vistrel
