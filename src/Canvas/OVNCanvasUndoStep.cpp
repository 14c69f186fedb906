/*
 * Keeps old pixels for one undo step, either as tiles or as the whole bitmap. Undo and redo are
 * the same exchange: the step's pixels and the bitmap's trade places, so running it twice restores
 * the start. Tiles are gathered by saveTilesInRect() before the pixels change, while a whole-image
 * step takes its copy at construction and so must be created before the bitmap is replaced.
 */
#include "Canvas/OVNCanvasUndoStep.h"

namespace vistrel {

OVNCanvasUndoStep::OVNCanvasUndoStep(OVNCanvasBitmap* bitmap, Kind kind)
    : bitmap_(bitmap)
    , kind_(kind)
    , bitmapSize_(bitmap->size())
{
    if (kind_ == Kind::WholeImage) {
        whole_ = *bitmap;
    }
}

void OVNCanvasUndoStep::saveTilesInRect(const QRect& rect, int tileSide)
{
    if (kind_ != Kind::Tiles || bitmap_->size() != bitmapSize_) {
        return;
    }
    tileSide_ = tileSide;
    const QRect r = rect & bitmap_->rect();
    if (r.isEmpty()) {
        return;
    }
    // Rounded up so that a partial tile counts: 100 pixels at side 64 make 2 columns, and row 1,
    // column 1 gets index 3.
    const int columns = (bitmapSize_.width() + tileSide - 1) / tileSide;
    for (int row = r.top() / tileSide; row <= r.bottom() / tileSide; ++row) {
        for (int column = r.left() / tileSide; column <= r.right() / tileSide; ++column) {
            const int index = row * columns + column;
            // Only the first save holds the pixels from before the step; saving a tile again would
            // replace them with changed ones.
            if (!tiles_.contains(index)) {
                const QRect tile = QRect(column * tileSide, row * tileSide, tileSide, tileSide) & bitmap_->rect();
                tiles_.emplace(index, bitmap_->copyRect(tile));
            }
        }
    }
}

qsizetype OVNCanvasUndoStep::bytes() const
{
    qsizetype total = whole_.image().sizeInBytes();
    for (const auto& [index, tile] : tiles_) {
        total += tile.sizeInBytes();
    }
    return total;
}

void OVNCanvasUndoStep::undo()
{
    swap();
}

void OVNCanvasUndoStep::redo()
{
    // Pushing a step runs redo once; the change it stands for is made by the caller.
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    swap();
}

void OVNCanvasUndoStep::swap()
{
    if (kind_ == Kind::WholeImage) {
        std::swap(*bitmap_, whole_);
        return;
    }
    // Tiles cut for another bitmap size would land in the wrong places, and a tileSide_ of 0 would
    // divide by zero below.
    if (bitmap_->size() != bitmapSize_ || tileSide_ == 0) {
        return;
    }
    const int columns = (bitmapSize_.width() + tileSide_ - 1) / tileSide_;
    for (auto& [index, tile] : tiles_) {
        // Reverses the numbering used when saving: with 2 columns of side 64, index 3 gives column
        // 1, row 1 and so (64, 64).
        const QPoint topLeft((index % columns) * tileSide_, (index / columns) * tileSide_);
        QImage live = bitmap_->copyRect(QRect(topLeft, tile.size()));
        bitmap_->writeRect(tile, topLeft);
        tile = live;
    }
}

} // namespace vistrel
