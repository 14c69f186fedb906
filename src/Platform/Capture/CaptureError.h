#pragma once

#include "Platform/Foundation/Error.h"

namespace vistrel {

// Errors of the capture service, in the desktop capture framework's domain and numbering so that
// the clients' checks read the same.
namespace CaptureError {
inline constexpr const char* kDomain = "AVFoundationErrorDomain";

enum Code : int {
    Unknown = -11800,
    DeviceWasDisconnected = -11808,
    DeviceNotConnected = -11814,
    DeviceLockedForConfiguration = -11817,
    SessionNotRunning = -11803,
    MediaServicesWereReset = -11819,
};

Error make(Code code, const QString& description, const QString& recoverySuggestion = {});
} // namespace CaptureError

} // namespace vistrel
