#pragma once

#include "Canvas/OVNCanvasBitmap.h"

#include <QObject>
#include <QUndoStack>

namespace vistrel {

class OVNCanvasUndoStep;

// The canvas's undo history of whole-bitmap steps, kept compact: a step saves only the 64 × 64
// tiles that change after it was recorded, as they are about to be written, and swaps them back
// on undo and redo. Steps recorded while one user event is handled form one group; at most
// `kUndoLimit` groups are kept. GUI thread only.
class OVNCanvasUndoHistory : public QObject {
    Q_OBJECT

public:
    static constexpr int kUndoLimit = 20;
    static constexpr int kTileSide = 64;

    explicit OVNCanvasUndoHistory(OVNCanvasBitmap* bitmap, QObject* parent = nullptr);
    ~OVNCanvasUndoHistory() override;

    // A new step that restores the bitmap as it is now.
    void registerUndoImage();
    // A step that restores the whole bitmap, for a swap to a bitmap of another size.
    void registerWholeImage();
    // Every writer calls this before it changes pixels of the rectangle.
    void willChangeRect(const QRect& rect);

    // Steps between begin and end form one group (one user event); calls nest.
    void beginGroup();
    void endGroup();

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    void clear();

    // Number of groups that can be undone, and the pixel bytes all steps hold.
    int undoCount() const;
    qsizetype memoryBytes() const;

signals:
    void undoStatusChanged();

private:
    void push(OVNCanvasUndoStep* step);
    void closeOpenStep();

    OVNCanvasBitmap* bitmap_;
    QUndoStack stack_;
    OVNCanvasUndoStep* openStep_ = nullptr;
    int groupDepth_ = 0;
    bool macroOpen_ = false;
};

} // namespace vistrel
