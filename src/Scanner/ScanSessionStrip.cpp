/*
 * Shows the document's pages as a row of numbered thumbnails with buttons around it. It does not
 * change the document: buttons, keys and drags end in signals, and the owner answers with
 * setPages(), which rebuilds the row. pages_ holds the order last given by the owner, and
 * thumbnails_ keeps pictures by file name so that they survive a rebuild. updateButtons() derives
 * each button's state from the selection, the page count, busy_ and canAdd_, and has to run after
 * any of these changes.
 */
#include "Scanner/ScanSessionStrip.h"

#include "Platform/Desktop/Resources.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>

namespace vistrel {

namespace {
constexpr QSize kIconSize(28, 28);
constexpr int kPageRole = Qt::UserRole;

// Builds a QPixmap, so it has to run on the GUI thread; thumbnails arrive as QImage for that
// reason.
QIcon iconOf(const QImage& thumbnail)
{
    if (thumbnail.isNull()) {
        // A blank sheet until the page's own picture has been read.
        QPixmap blank(ScanSessionStrip::kThumbnailSide * 3 / 4, ScanSessionStrip::kThumbnailSide);
        blank.fill(QColor(0xe8, 0xe8, 0xe8));
        return QIcon(blank);
    }
    return QIcon(QPixmap::fromImage(thumbnail));
}

QString withKey(const QString& label, const QKeySequence& key)
{
    return key.isEmpty() ? label : QStringLiteral("%1 (%2)").arg(label, key.toString(QKeySequence::NativeText));
}
} // namespace

ScanSessionStrip::ScanSessionStrip(QWidget* parent)
    : QWidget(parent)
    , list_(new QListWidget(this))
{
    setObjectName(QStringLiteral("scanSessionStrip"));
    setAccessibleName(tr("Document Pages"));
    list_->setObjectName(QStringLiteral("scanSessionPages"));
    list_->setAccessibleName(tr("Document Pages"));
    list_->setToolTip(tr("Drag a page to reorder the document"));
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(false);
    list_->setViewMode(QListView::ListMode);
    list_->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Dragging reorders rows within this list only; the move is reported by the model's rowsMoved
    // signal, connected below.
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setFocusPolicy(Qt::StrongFocus);

    add_ = addButton(tr("Add Page"), QStringLiteral("button_scan_addpage.png"), QKeySequence(Qt::Key_Insert));
    // An empty key makes no button shortcut. The move and delete keys are handled in eventFilter()
    // instead, so they act only while the list has the focus, and the tooltips naming them are set
    // further down.
    moveLeft_ = addButton(tr("Move Left"), QStringLiteral("button_scan_pageleft.png"), QKeySequence());
    moveRight_ = addButton(tr("Move Right"), QStringLiteral("button_scan_pageright.png"), QKeySequence());
    delete_ = addButton(tr("Delete Page"), QStringLiteral("button_scan_deletepage.png"), QKeySequence());
    export_ = addButton(tr("Export Document"), QStringLiteral("button_scan_exportdocument.png"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(add_);
    layout->addWidget(list_, 1);
    for (QToolButton* button : { moveLeft_, moveRight_, delete_, export_ })
        layout->addWidget(button);

    // Keys for the selected page while the row has the keyboard.
    list_->installEventFilter(this);
    moveLeft_->setToolTip(withKey(tr("Move Left"), QKeySequence(Qt::CTRL | Qt::Key_Left)));
    moveRight_->setToolTip(withKey(tr("Move Right"), QKeySequence(Qt::CTRL | Qt::Key_Right)));
    delete_->setToolTip(withKey(tr("Delete Page"), QKeySequence(Qt::Key_Delete)));

    connect(add_, &QToolButton::clicked, this, &ScanSessionStrip::addPageRequested);
    connect(export_, &QToolButton::clicked, this, &ScanSessionStrip::exportDocumentRequested);
    connect(moveLeft_, &QToolButton::clicked, this, [this] { moveSelected(-1); });
    connect(moveRight_, &QToolButton::clicked, this, [this] { moveSelected(1); });
    // clicked carries a bool, so the lambda looks up the selected page itself and sends its index.
    connect(delete_, &QToolButton::clicked, this, [this] {
        if (selectedPage() >= 0)
            emit deletePageRequested(selectedPage());
    });
    connect(list_, &QListWidget::itemSelectionChanged, this, &ScanSessionStrip::updateButtons);
    // Only the first moved row and the destination row matter, as single selection lets one page
    // be dragged at a time.
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
        [this](const QModelIndex&, int start, int, const QModelIndex&, int row) { rowsMovedByDrag(start, row); });
    updateButtons();
}

QToolButton* ScanSessionStrip::addButton(const QString& label, const QString& image, const QKeySequence& key)
{
    auto* button = new QToolButton(this);
    button->setIcon(Resources::icon(image));
    button->setIconSize(kIconSize);
    button->setText(label);
    button->setToolTip(withKey(label, key));
    button->setAccessibleName(label);
    button->setFocusPolicy(Qt::TabFocus);
    // Set after setText(), which replaces a button's shortcut when the text changes.
    if (!key.isEmpty())
        button->setShortcut(key);
    return button;
}

bool ScanSessionStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Compared for equality, so Ctrl+Shift+Left, for example, is not taken here and goes on to the
    // list.
    const bool control = key->modifiers() == Qt::ControlModifier;
    QToolButton* button = key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier ? delete_
        : control && key->key() == Qt::Key_Left                                              ? moveLeft_
        : control && key->key() == Qt::Key_Right                                             ? moveRight_
                                                                                             : nullptr;
    if (!button)
        return QWidget::eventFilter(watched, event);
    // Going through the button applies the same conditions as a click: nothing happens while busy
    // or at the end of the row.
    if (button->isEnabled())
        button->click();
    // The key is consumed even when the button is disabled, so that the list does not act on it by
    // moving the selection or scrolling.
    return true;
}

void ScanSessionStrip::setPages(const QStringList& pages, int selected)
{
    pages_ = pages;
    // Drops pictures of pages no longer in the document; erase() returns the next entry, so the
    // loop advances either way.
    for (auto it = thumbnails_.begin(); it != thumbnails_.end();)
        it = pages.contains(it.key()) ? std::next(it) : thumbnails_.erase(it);
    const QSignalBlocker blocker(list_->model());
    list_->clear();
    for (int index = 0; index < pages.size(); ++index) {
        // A page without a stored picture yields a null image here, which iconOf() turns into the
        // blank sheet. The label is the position counted from 1, not the number in the file name.
        auto* item = new QListWidgetItem(iconOf(thumbnails_.value(pages.at(index))), QString::number(index + 1));
        item->setData(kPageRole, pages.at(index));
        item->setToolTip(tr("Page %1 of %2").arg(index + 1).arg(pages.size()));
        // Without the drop flag a page cannot be dropped onto another one, only between two.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        list_->addItem(item);
    }
    // A selection of -1, or one past the end, leaves no page chosen.
    if (selected >= 0 && selected < pages.size()) {
        list_->setCurrentRow(selected);
        list_->scrollToItem(list_->item(selected));
    }
    updateButtons();
}

void ScanSessionStrip::setThumbnail(const QString& page, const QImage& thumbnail)
{
    // A thumbnail read in the background can arrive after its page was deleted; it is then dropped
    // rather than stored. The index serves as the row too, since setPages() adds rows in the order
    // of pages_.
    const int index = static_cast<int>(pages_.indexOf(page));
    if (index < 0)
        return;
    thumbnails_.insert(page, thumbnail);
    if (QListWidgetItem* item = list_->item(index))
        item->setIcon(iconOf(thumbnail));
}

int ScanSessionStrip::selectedPage() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void ScanSessionStrip::setCanAddPage(bool can)
{
    canAdd_ = can;
    updateButtons();
}

void ScanSessionStrip::setBusy(bool busy)
{
    busy_ = busy;
    // Dragging does not pass through the buttons, so it has to be turned off separately.
    list_->setDragEnabled(!busy);
    updateButtons();
}

void ScanSessionStrip::moveSelected(int step)
{
    const int from = selectedPage();
    const int to = from + step;
    // With nothing selected from is -1 and a step of 1 gives 0, a valid target, so from needs its
    // own test.
    if (from >= 0 && to >= 0 && to < pages_.size())
        emit movePageRequested(from, to);
}

// The destination is the row before which the page was dropped, counted while the page was still
// in its old place. Dragging row 1 behind row 3 reports 4, which is index 3 once the page is taken
// out; dragging row 3 before row 1 reports 1 and needs no correction.
void ScanSessionStrip::rowsMovedByDrag(int from, int destination)
{
    // The list has moved the row already; the owner's answer decides what is shown, once the
    // drop has ended.
    const int to = destination > from ? destination - 1 : destination;
    // Queued because setPages() clears the list, which must not happen while the view is still
    // handling the drop.
    QMetaObject::invokeMethod(
        this,
        [this, from, to] {
            // pages_ still has the order from before the drag, so this undoes the list's own move.
            // If the owner then accepts the request, its setPages() call shows the new order; if
            // it refuses, the old one is already in place.
            setPages(pages_, from);
            if (to != from)
                emit movePageRequested(from, to);
        },
        Qt::QueuedConnection);
}

void ScanSessionStrip::updateButtons()
{
    const int selected = selectedPage();
    add_->setEnabled(canAdd_ && !busy_);
    moveLeft_->setEnabled(!busy_ && selected > 0);
    // With three pages and index 2 selected, 2 + 1 < 3 is false, so the last page cannot move
    // right.
    moveRight_->setEnabled(!busy_ && selected >= 0 && selected + 1 < pages_.size());
    delete_->setEnabled(!busy_ && selected >= 0);
    export_->setEnabled(!busy_ && !pages_.isEmpty());
}

} // namespace vistrel
