/*
 * Lays the three tool buttons out in a column or a row and ties their clicks straight to the
 * canvas's slots, while the canvas's change signals switch undo and redo on and off.
 */
#include "Canvas/OVNCanvasUndoToolbar.h"

#include "Canvas/OVNCanvasToolButton.h"
#include "Canvas/OVNCanvasView.h"

#include <QBoxLayout>

namespace vistrel {

OVNCanvasUndoToolbar::OVNCanvasUndoToolbar(OVNCanvasView* canvas, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , undoButton_(new OVNCanvasToolButton("tool_undo", tr("Undo"), this))
    , redoButton_(new OVNCanvasToolButton("tool_redo", tr("Redo"), this))
    , cleanButton_(new OVNCanvasToolButton("tool_clean", tr("Clean"), this))
{
    auto* layout
        = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(undoButton_);
    layout->addWidget(redoButton_);
    layout->addWidget(cleanButton_);
    layout->addStretch();

    if (canvas) {
        connect(undoButton_, &QToolButton::clicked, canvas, &OVNCanvasView::canvasUndo);
        connect(redoButton_, &QToolButton::clicked, canvas, &OVNCanvasView::canvasRedo);
        connect(cleanButton_, &QToolButton::clicked, canvas, &OVNCanvasView::canvasClean);
        connect(canvas, &OVNCanvasView::canUndoChanged, undoButton_, &QWidget::setEnabled);
        connect(canvas, &OVNCanvasView::canRedoChanged, redoButton_, &QWidget::setEnabled);
    }
    // The signals report changes only, so the state at construction is read once here; otherwise
    // both buttons would start enabled on a canvas with nothing to undo. Without a canvas they
    // stay disabled.
    undoButton_->setEnabled(canvas && canvas->canUndo());
    redoButton_->setEnabled(canvas && canvas->canRedo());
}

} // namespace vistrel
