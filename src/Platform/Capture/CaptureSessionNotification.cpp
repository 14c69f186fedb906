/*
 * Maps a notification's name to a string literal, which callers need not free; a value outside the
 * enum reaches the final return, so the result is never null.
 */
#include "Platform/Capture/CaptureSessionNotification.h"

namespace vistrel {

const char* CaptureSessionNotification::nameString() const
{
    switch (name) {
    case Name::RuntimeError:
        return "CaptureSessionRuntimeErrorNotification";
    case Name::DidStartRunning:
        return "CaptureSessionDidStartRunningNotification";
    case Name::DidStopRunning:
        return "CaptureSessionDidStopRunningNotification";
    }
    return "";
}

} // namespace vistrel
