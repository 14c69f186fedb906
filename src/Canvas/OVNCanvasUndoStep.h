#pragma once

#include "Canvas/OVNCanvasBitmap.h"

#include <QUndoCommand>

#include <map>

namespace vistrel {

// One undo step of the canvas: the saved tiles (or the whole bitmap) that undo swaps with the
// live pixels; redo swaps them back. GUI thread only.
class OVNCanvasUndoStep : public QUndoCommand {
public:
    enum class Kind { Tiles, WholeImage };

    OVNCanvasUndoStep(OVNCanvasBitmap* bitmap, Kind kind);

    // Saves the tiles that the rectangle touches and that are not saved yet.
    void saveTilesInRect(const QRect& rect, int tileSide);
    qsizetype bytes() const;

    void undo() override;
    void redo() override;

private:
    void swap();

    OVNCanvasBitmap* bitmap_;
    Kind kind_;
    QSize bitmapSize_;
    int tileSide_ = 0;
    std::map<int, QImage> tiles_;
    OVNCanvasBitmap whole_;
    bool pushed_ = false;
};

} // namespace vistrel
