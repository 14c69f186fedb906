#pragma once

#include <QWidget>

class QToolButton;

namespace vistrel {

class OVNCanvasView;

// The shared undo toolbar (`common_undo_toolbar`): undo, redo and clean, with undo and redo
// enabled as the canvas's `canUndo` and `canRedo`. GUI thread only.
class OVNCanvasUndoToolbar : public QWidget {
    Q_OBJECT

public:
    OVNCanvasUndoToolbar(OVNCanvasView* canvas, Qt::Orientation orientation, QWidget* parent = nullptr);

    QToolButton* undoButton() const { return undoButton_; }
    QToolButton* redoButton() const { return redoButton_; }
    QToolButton* cleanButton() const { return cleanButton_; }

private:
    QToolButton* undoButton_;
    QToolButton* redoButton_;
    QToolButton* cleanButton_;
};

} // namespace vistrel
