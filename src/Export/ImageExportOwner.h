#pragma once

class QObject;

namespace vistrel {

// What the export panel needs from the mode that opens it. GUI thread.
class ImageExportOwner {
public:
    virtual ~ImageExportOwner() = default;

    // The page was exported: go back to the capture screen.
    virtual void gotoModeCapture(QObject* sender) = 0;
};

} // namespace vistrel
