/*
 * Joins the session on disk to the strip that shows it. The strip only sends requests; the
 * controller changes the session and then hands the resulting page list back through showPages().
 * Adding a page runs on a queue and finishes on the main queue, while moving and deleting run
 * directly on the GUI thread. The flags keeping_ and exporting_ keep these apart: while either is
 * set, adding, moving, deleting and restoring are refused. An export takes document() first, then
 * calls exportStarted() and finally exportEnded(), which clears the session if the document was
 * written.
 */
#include "Scanner/ScanSessionController.h"

#include "Platform/Desktop/DialogService.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/MainQueue.h"
#include "Platform/Foundation/LogCategories.h"
#include "Scanner/ScanSessionDocument.h"
#include "Scanner/ScanSessionStrip.h"

#include <QDir>
#include <QImageReader>

namespace vistrel {

namespace {
constexpr int kPreviewSide = 1024;
// Index of Restore in the question's button list in offerRestore(); the two have to change
// together.
constexpr int kRestoreButton = 0;

// Made from the page in memory, so an added page need not be read back from its file. It works on
// QImage alone because it runs on the page queue, and QPixmap belongs to the GUI thread.
QImage thumbnailOf(const QImage& page)
{
    return page.scaled(ScanSessionStrip::kThumbnailSide, ScanSessionStrip::kThumbnailSide, Qt::KeepAspectRatio,
        Qt::SmoothTransformation);
}

QImage readScaled(const QString& path, int side)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    // Fits the picture into a square of the given side: for side 1024, a page of 2000 by 4000
    // pixels is read as 512 by 1024. A picture smaller than the square is enlarged to fit it.
    if (size.isValid())
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    return reader.read();
}
} // namespace

ScanSessionController::ScanSessionController(QString folder, QWidget* window, QObject* parent)
    : QObject(parent)
    , session_(std::move(folder))
    , window_(window)
    , strip_(new ScanSessionStrip(window))
    , alive_(std::make_shared<std::atomic<bool>>(true))
    , queue_(std::make_unique<DispatchQueue>("scansession.pages", QueuePriority::Utility))
    , thumbnailQueue_(std::make_unique<DispatchQueue>("scansession.thumbnails", QueuePriority::Utility))
{
    // Hidden in the window until the scanner puts it into a panel slot.
    strip_->hide();
    connect(strip_, &ScanSessionStrip::movePageRequested, this, &ScanSessionController::movePage);
    connect(strip_, &ScanSessionStrip::deletePageRequested, this, &ScanSessionController::deletePage);
}

ScanSessionController::~ScanSessionController()
{
    *alive_ = false;
    // A page being kept is finished before the queue's thread ends.
    queue_.reset();
    // alive_ is already false here, so thumbnail reads that have not started return at once
    // instead of holding up the end of this queue.
    thumbnailQueue_.reset();
    // The window may have deleted the strip already as its child; the QPointer is then null and
    // the delete does nothing.
    delete strip_.data();
}

bool ScanSessionController::offerRestore()
{
    // Only a session this run has not begun is left from an earlier one.
    if (!session_.isEmpty() || isBusy())
        return false;
    const ScanSession::Restore restored = session_.restore();
    // restore() has left the session empty. Setting the folder aside also resets the numbering,
    // and if the rename fails the message names the original folder instead.
    if (restored.status == ScanSession::RestoreStatus::Unreadable) {
        // Told once: the damaged folder is kept under a name of its own, not offered again.
        const QString kept = session_.setAside();
        qCWarning(lcScanner) << "scan session not restored:" << restored.message << "kept in" << kept;
        presentFailure(tr("The unfinished scan could not be restored."),
            tr("%1. Its files are kept in “%2”; the next page starts a new document.")
                .arg(restored.message, QDir::toNativeSeparators(kept.isEmpty() ? session_.folder() : kept)));
        showPages(-1);
        return false;
    }
    if (restored.status == ScanSession::RestoreStatus::Empty)
        return false;
    AlertRequest question;
    question.style = AlertStyle::Informational;
    question.messageText = tr("Restore the unfinished scan?");
    question.informativeText = tr("A scanned document was left unfinished when Vistrel last ended (pages: %1). "
                                  "Restore it to go on with it, or discard its pages.")
                                   .arg(session_.pageCount());
    question.buttons = { tr("Restore"), tr("Discard") };
    // Any answer other than Restore discards the pages, files included.
    if (dialogService().runAlert(window_, question) != kRestoreButton) {
        session_.clear();
        showPages(-1);
        return false;
    }
    qCInfo(lcScanner) << "scan session restored with" << session_.pageCount() << "pages";
    // The last page is selected, as after adding one. The rows appear with blank sheets at once,
    // and the thumbnails fill them in as they are read.
    showPages(session_.pageCount() - 1);
    readThumbnails(session_.pageFiles());
    emit pageCountChanged(session_.pageCount());
    return true;
}

bool ScanSessionController::addPage(const QImage& page, std::function<void(bool)> done)
{
    if (isBusy() || page.isNull())
        return false;
    keeping_ = true;
    strip_->setBusy(true);
    // The worker block uses this, which the destructor keeps valid by waiting; the block sent to
    // the main queue may run after the controller has gone, so it goes through self.
    QPointer<ScanSessionController> self(this);
    queue_->async([this, self, page, done = std::move(done)] {
        // The controller waits for this block before it goes, so the session is still there.
        QString reason;
        // The GUI thread does not change the session meanwhile, because keeping_ was set before
        // this block was queued and is cleared only on the main queue.
        const bool kept = session_.addPage(page, &reason);
        const QImage thumbnail = kept ? thumbnailOf(page) : QImage();
        MainQueue::shared().async([self, kept, reason, thumbnail, done] {
            if (!self)
                return;
            self->keeping_ = false;
            // Adding has ended, but the strip stays busy if an export is under way.
            self->strip_->setBusy(self->exporting_);
            if (kept) {
                const QString file = self->session_.pageFiles().back();
                // The row must exist before the thumbnail is set, because the strip ignores a
                // thumbnail for a page it does not list.
                self->showPages(self->session_.pageCount() - 1);
                self->strip_->setThumbnail(file, thumbnail);
                qCInfo(lcScanner) << "page added to the scan session:" << self->session_.pageCount();
                emit self->pageCountChanged(self->session_.pageCount());
            } else {
                qCWarning(lcScanner) << "page not added to the scan session:" << reason;
                self->presentFailure(tr("The page could not be added to the document."),
                    tr("%1. The page stays on screen: free some space, then add it again.").arg(reason));
            }
            if (done)
                done(kept);
        });
    });
    return true;
}

void ScanSessionController::movePage(int from, int to)
{
    if (isBusy())
        return;
    QString reason;
    const bool moved = session_.movePage(from, to, &reason);
    // An empty reason means the move was merely refused, for instance because of an index out of
    // range, and needs no message.
    if (!moved && !reason.isEmpty())
        presentFailure(
            tr("The document could not be changed."), tr("%1. Free some space, then try again.").arg(reason));
    // Also run when nothing moved, so that the strip shows the session's order again with the page
    // still selected.
    showPages(moved ? to : from);
}

void ScanSessionController::deletePage(int index)
{
    if (isBusy())
        return;
    QString reason;
    if (!session_.removePage(index, &reason) && !reason.isEmpty())
        presentFailure(
            tr("The document could not be changed."), tr("%1. Free some space, then try again.").arg(reason));
    // Selects the page that takes the deleted one's place, or the new last one: deleting index 2
    // of three pages gives min(2, 1) = 1. Deleting the only page gives -1, no selection.
    showPages(std::min(index, session_.pageCount() - 1));
    emit pageCountChanged(session_.pageCount());
}

std::shared_ptr<const ExportDocument> ScanSessionController::document() const
{
    // The caller has to fetch the document before exportStarted(), since from then on this returns
    // null.
    if (isBusy() || session_.isEmpty())
        return nullptr;
    QStringList paths;
    for (const QString& file : session_.pageFiles())
        paths << QDir(session_.folder()).filePath(file);
    return std::make_shared<ScanSessionDocument>(paths);
}

QImage ScanSessionController::firstPage() const
{
    if (session_.isEmpty())
        return {};
    return readScaled(QDir(session_.folder()).filePath(session_.pageFiles().front()), kPreviewSide);
}

void ScanSessionController::exportStarted()
{
    exporting_ = true;
    strip_->setBusy(true);
}

void ScanSessionController::exportEnded(bool written)
{
    exporting_ = false;
    strip_->setBusy(keeping_);
    // A failed or cancelled export keeps the pages, so the document can be exported again.
    if (!written)
        return;
    qCInfo(lcScanner) << "scan session exported and ended";
    session_.clear();
    showPages(-1);
    emit pageCountChanged(0);
}

void ScanSessionController::showPages(int selected)
{
    strip_->setPages(session_.pageFiles(), selected);
}

void ScanSessionController::readThumbnails(const QStringList& files)
{
    QPointer<ScanSessionController> self(this);
    // Copied here so that the blocks on the thumbnail queue never touch session_, which the page
    // queue may be changing at that moment.
    const QString folder = session_.folder();
    for (const QString& file : files) {
        thumbnailQueue_->async([self, alive = alive_, folder, file] {
            if (!*alive)
                return;
            const QImage thumbnail = readScaled(QDir(folder).filePath(file), ScanSessionStrip::kThumbnailSide);
            // The result is matched by file name rather than by row, so a page moved meanwhile
            // still gets its own picture and a deleted one is ignored.
            MainQueue::shared().async([self, file, thumbnail] {
                if (self)
                    self->strip_->setThumbnail(file, thumbnail);
            });
        });
    }
}

void ScanSessionController::presentFailure(const QString& description, const QString& suggestion)
{
    dialogService().presentError(
        window_, ErrorReport { QStringLiteral("vistrel.scansession"), 0, description, suggestion });
}

} // namespace vistrel
