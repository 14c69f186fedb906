#pragma once

#include <QList>
#include <QUrl>

#include <optional>

namespace vistrel {

// The media files of one folder and a current position for next and previous. The folder's
// pictures (BMP, JPEG, TIFF, PNG) and QuickTime movies are kept, sorted by file name: the
// system lists a folder in no useful order, and the application's dated names then run from the
// oldest to the newest. Names are compared ignoring case, then by case. GUI thread only.
class MediaBrowser {
public:
    // Lists the folder itself, or the folder a file is in, and selects that file. A location
    // that does not exist leaves no list.
    void loadFolder(const QUrl& url);
    // Selects the entry when the list holds it; otherwise the index stays.
    void selectByURL(const QUrl& url);
    // One on, stopping at the last entry (-1 for an empty list); 0 without a list.
    void nextMedia();
    // One back, stopping at 0; 0 without a list.
    void prevMedia();

    // None until a folder is loaded.
    const std::optional<QList<QUrl>>& URLs() const { return URLs_; }
    int selectedIndex() const { return selectedIndex_; }
    // The entry at the index, or an empty URL.
    QUrl selectedURL() const;

    // Whether a file of that name is one the browser keeps.
    static bool isAcceptedFileName(const QString& fileName);

private:
    std::optional<QList<QUrl>> URLs_;
    int selectedIndex_ = 0;
};

} // namespace vistrel
