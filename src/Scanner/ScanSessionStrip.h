#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QToolButton;

namespace vistrel {

// The pages of the scan session as a row of thumbnails with the buttons that change it: Add
// Page, Move Left, Move Right, Delete Page and Export Document. Pages are reordered by dragging a
// thumbnail too; Delete and Ctrl+Left/Right act on the selected page while the row has the
// keyboard, Insert adds the page shown and Ctrl+Shift+E exports. The strip only shows and asks:
// its owner changes the session and gives the new pages back. GUI thread only.
class ScanSessionStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kThumbnailSide = 40;

    explicit ScanSessionStrip(QWidget* parent = nullptr);

    // The pages by an identity of the owner's (their file names), in document order; thumbnails
    // already given for an identity are kept. The selection follows `selected` (none: -1).
    void setPages(const QStringList& pages, int selected = -1);
    void setThumbnail(const QString& page, const QImage& thumbnail);
    const QStringList& pages() const { return pages_; }
    int selectedPage() const;
    // Add Page needs a page on screen, and nothing may change while a page is being kept.
    void setCanAddPage(bool can);
    void setBusy(bool busy);

    QListWidget* pageList() const { return list_; }
    QToolButton* addPageButton() const { return add_; }
    QToolButton* moveLeftButton() const { return moveLeft_; }
    QToolButton* moveRightButton() const { return moveRight_; }
    QToolButton* deletePageButton() const { return delete_; }
    QToolButton* exportDocumentButton() const { return export_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void addPageRequested();
    // From and to are indexes in document order.
    void movePageRequested(int from, int to);
    void deletePageRequested(int index);
    void exportDocumentRequested();

private:
    QToolButton* addButton(const QString& label, const QString& image, const QKeySequence& key);
    void moveSelected(int step);
    void rowsMovedByDrag(int from, int destination);
    void updateButtons();

    QListWidget* list_;
    QToolButton* add_;
    QToolButton* moveLeft_;
    QToolButton* moveRight_;
    QToolButton* delete_;
    QToolButton* export_;
    QStringList pages_;
    QHash<QString, QImage> thumbnails_;
    bool canAdd_ = false;
    bool busy_ = false;
};

} // namespace vistrel
