#pragma once

namespace vistrel {

class CameraAccess;
class CanvasHost;
class PictureHost;
class SnapshotSink;
class ToolbarSlots;

// The roles of the application a mode may use, handed to it when it is made. A role left null
// is one the mode does without (tests give only what they exercise).
struct ModeRoles {
    PictureHost* pictures = nullptr;
    CanvasHost* canvas = nullptr;
    ToolbarSlots* toolbars = nullptr;
    SnapshotSink* snapshots = nullptr;
    CameraAccess* camera = nullptr;
};

} // namespace vistrel
