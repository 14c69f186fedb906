#pragma once

#include "Scanner/ScanSession.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

class QWidget;

namespace vistrel {

class DispatchQueue;
class ExportDocument;
class ScanSessionStrip;

// The scanner's multi-page document: the session on disk, the strip that shows it, keeping a
// page on a queue of its own ("scansession.pages") and reading thumbnails on another
// ("scansession.thumbnails", so that a page added soon after restoring many does not wait for
// their thumbnails), restoring a session
// an earlier run left behind, and the pages handed to the export. While a page is kept or the
// document is exported, nothing else changes the session (the strip is busy). Failures are
// presented on the window. GUI thread; the session is touched by one thread at a time.
class ScanSessionController : public QObject {
    Q_OBJECT
public:
    ScanSessionController(QString folder, QWidget* window, QObject* parent = nullptr);
    ~ScanSessionController() override;

    ScanSessionStrip* strip() const { return strip_; }
    const ScanSession& session() const { return session_; }
    bool isBusy() const { return keeping_ || exporting_; }

    // Reads what an earlier run left in the folder and asks whether to restore it; a folder that
    // cannot be read is skipped with a message and set aside, so that it is told once. True when
    // pages were restored.
    bool offerRestore();
    // Keeps the page as the last one, written off the GUI thread. `done` runs on the GUI thread
    // with true once it is kept; on failure (a full disk, say) the reason has been presented and
    // the session is as it was. Refused (false, no call) while busy.
    bool addPage(const QImage& page, std::function<void(bool)> done);
    void movePage(int from, int to);
    void deletePage(int index);
    // The pages for the export panel, or null without pages or while busy.
    std::shared_ptr<const ExportDocument> document() const;
    // A small copy of the first page for the panel's preview.
    QImage firstPage() const;
    // While the document is written the session stays as it is; once it is written the
    // document is done and the session ends.
    void exportStarted();
    void exportEnded(bool written);

signals:
    void pageCountChanged(int pages);

private:
    void showPages(int selected);
    void readThumbnails(const QStringList& files);
    void presentFailure(const QString& description, const QString& suggestion);

    ScanSession session_;
    QPointer<QWidget> window_;
    QPointer<ScanSessionStrip> strip_;
    bool keeping_ = false;
    bool exporting_ = false;
    // Cleared when the controller goes, so that queued thumbnail reads stop early.
    std::shared_ptr<std::atomic<bool>> alive_;
    std::unique_ptr<DispatchQueue> queue_;
    std::unique_ptr<DispatchQueue> thumbnailQueue_;
};

} // namespace vistrel
