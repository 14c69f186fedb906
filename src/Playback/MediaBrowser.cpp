/*
 * Turns a file or folder location into a sorted list of media files and moves an index through it.
 * Loading replaces the list and puts the index at 0 before it looks for the opened file; stepping
 * then moves the index alone, and selectedURL turns it back into a location. Having no list is a
 * different state from having an empty one.
 */
#include "Playback/MediaBrowser.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vistrel {

namespace {
// The types kept: BMP, JPEG, TIFF, PNG pictures and QuickTime movies, by the extensions those
// types are known by.
constexpr const char* kAcceptedExtensions[]
    = { "bmp", "jpg", "jpeg", "jpe", "tif", "tiff", "png", "mov", "qt", nullptr };
} // namespace

bool MediaBrowser::isAcceptedFileName(const QString& fileName)
{
    // The part after the last dot counts, so "shot.01.PNG" gives "png" and is accepted; a name
    // without a dot gives an empty suffix, which matches no entry.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    for (const char* const* accepted = kAcceptedExtensions; *accepted; ++accepted) {
        if (extension == QLatin1String(*accepted))
            return true;
    }
    return false;
}

void MediaBrowser::loadFolder(const QUrl& url)
{
    const QFileInfo location(url.toLocalFile());
    if (!url.isLocalFile() || !location.exists()) {
        URLs_.reset();
        return;
    }
    const bool isFolder = location.isDir();
    const QDir folder(isFolder ? location.absoluteFilePath() : location.absolutePath());
    QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        // std::sort does not keep equal elements in order, so names differing only in case, such
        // as "a.png" and "A.png", need the second comparison for a fixed order.
        const int folded = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.fileName() < b.fileName();
    });
    QList<QUrl> list;
    for (const QFileInfo& entry : entries) {
        if (isAcceptedFileName(entry.fileName()))
            list.append(QUrl::fromLocalFile(entry.absoluteFilePath()));
    }
    URLs_ = list;
    selectedIndex_ = 0;
    // A file whose type is not kept is missing from the list, and the index stays at the 0 set
    // above.
    if (!isFolder)
        selectByURL(QUrl::fromLocalFile(location.absoluteFilePath()));
}

void MediaBrowser::selectByURL(const QUrl& url)
{
    if (!URLs_)
        return;
    const qsizetype index = URLs_->indexOf(url);
    if (index >= 0)
        selectedIndex_ = int(index);
}

void MediaBrowser::nextMedia()
{
    if (!URLs_) {
        selectedIndex_ = 0;
        return;
    }
    selectedIndex_ = std::min(selectedIndex_ + 1, int(URLs_->size()) - 1);
}

void MediaBrowser::prevMedia()
{
    if (!URLs_) {
        selectedIndex_ = 0;
        return;
    }
    selectedIndex_ = std::max(selectedIndex_ - 1, 0);
}

QUrl MediaBrowser::selectedURL() const
{
    // The lower bound covers the -1 that nextMedia leaves on an empty list, the upper one the 0
    // that prevMedia leaves there.
    if (URLs_ && selectedIndex_ >= 0 && selectedIndex_ < URLs_->size())
        return URLs_->at(selectedIndex_);
    return {};
}

} // namespace vistrel
