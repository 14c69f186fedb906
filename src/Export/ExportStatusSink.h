#pragma once

class QString;

namespace vistrel {

// Where the export panel shows that an export runs and its short messages: the main window's
// status area. GUI thread.
class ExportStatusSink {
public:
    virtual ~ExportStatusSink() = default;

    // A busy indicator with the title, shown until exportProgressEnded.
    virtual void exportProgressBegan(const QString& title) = 0;
    virtual void exportProgressEnded() = 0;
    // A short confirmation or notice, a title and one line of detail.
    virtual void showExportMessage(const QString& title, const QString& info) = 0;
};

} // namespace vistrel
