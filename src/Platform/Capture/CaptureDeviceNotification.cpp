/*
 * Maps a notification's name to its string; any value but WasConnected yields the disconnected
 * one.
 */
#include "Platform/Capture/CaptureDeviceNotification.h"

namespace vistrel {

const char* CaptureDeviceNotification::nameString() const
{
    return name == Name::WasConnected ? "CaptureDeviceWasConnectedNotification"
                                      : "CaptureDeviceWasDisconnectedNotification";
}

} // namespace vistrel
