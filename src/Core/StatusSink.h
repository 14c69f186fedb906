#pragma once

#include <QString>

namespace vistrel {

// Where user actions are confirmed and the debug line is written. The application controller
// implements it. GUI thread only.
class StatusSink {
public:
    virtual ~StatusSink() = default;

    // Shows the status image (a resource name), the title and the info, hidden 3 s after the last.
    virtual void showStatusImageTitleInfo(const QString& imageName, const QString& title, const QString& info) = 0;
    // Whether the debug line is shown (debug mode).
    virtual bool enableDebug() const = 0;
    // Writes the debug line; nothing outside debug mode.
    virtual void showDebugInfo(const QString& text) = 0;
    // Shows the self timer's progress ("2 / 5") in the main window while its run goes on with
    // its window closed; an empty text hides it.
    virtual void showSelfTimerBadge(const QString& text) = 0;
};

} // namespace vistrel
