#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel {

// The pages of a multi-page scan, kept on disk in a folder of their own so that leaving the
// mode, closing the window or a crash loses none: each page is a PNG file written atomically,
// and the order is a small list ("session.json") rewritten atomically after every change, so
// the folder always holds the session as it was after its last complete change. Only the
// order lives in memory. GUI thread (or one thread at a time).
class ScanSession {
public:
    enum class RestoreStatus {
        // No session was left in the folder.
        Empty,
        Restored,
        // The folder or its list cannot be read, or the list names missing pages; message says
        // what; the session starts empty and its next change replaces the list (no page file
        // left there is overwritten).
        Unreadable,
    };
    struct Restore {
        RestoreStatus status = RestoreStatus::Empty;
        QString message;
    };

    // The folder inside the user's cache folder where the scanner keeps its session.
    static QString defaultFolder();

    // An empty session over the folder; nothing is read or written yet.
    explicit ScanSession(QString folder);

    // Reads a session left in the folder.
    Restore restore();

    const QString& folder() const { return folder_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    bool isEmpty() const { return pages_.isEmpty(); }
    // The page's file name inside the folder, in document order.
    const QStringList& pageFiles() const { return pages_; }

    // Keeps the page as the last one. False, with the reason, when it could not be written
    // (a full disk, say); the session is then as it was.
    bool addPage(const QImage& page, QString* reason = nullptr);
    // Moves the page at from to the position to; indexes outside the session change nothing.
    bool movePage(int from, int to, QString* reason = nullptr);
    bool removePage(int index, QString* reason = nullptr);
    // Forgets every page and removes the session's files.
    void clear();
    // Renames the folder to a dated "damaged" name beside it, so that what an unreadable session
    // left is kept but no longer offered; the session starts empty. The new folder's path, or
    // an empty string when it could not be renamed (the folder is then as it was).
    QString setAside();

    // The page read from its file; a null image when it cannot be read.
    QImage pageImage(int index) const;
    // A small picture of the page, at most the size on either side.
    QImage thumbnail(int index, int side) const;

private:
    bool writeOrder(const QStringList& pages, QString* reason) const;
    QString pathOf(const QString& file) const;

    QString folder_;
    QStringList pages_;
    // The next page file's number; never reused within a folder.
    int nextNumber_ = 1;
};

} // namespace vistrel
