/*
 * Builds the tool buttons and keeps them in step with the canvas. Clicks go from the buttons to
 * the canvas, and the canvas's signals come back to set the checked and enabled states, so the
 * canvas holds the state and the toolbar mirrors it. Tool numbers are one above the index into
 * tools_. The toolbar also works without a canvas or after its canvas is destroyed: canvas_ is
 * then null and no tool shows as chosen.
 */
#include "Canvas/OVNCanvasDrawingToolbar.h"

#include "Canvas/OVNCanvasToolButton.h"
#include "Canvas/OVNCanvasView.h"

#include <QBoxLayout>

namespace vistrel {

OVNCanvasDrawingToolbar::OVNCanvasDrawingToolbar(OVNCanvasView* canvas, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , canvas_(canvas)
{
    auto* layout
        = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    struct Tool {
        const char* icon;
        QString text;
    };
    // The order fixes the tool numbers: Pencil at index 0 is tool 1 and Selection at index 7 is
    // tool 8, so moving an entry makes its button choose another tool.
    const std::array<Tool, 8> tools { {
        { "tool_pencil", tr("Pencil") },
        { "tool_eraser", tr("Eraser") },
        { "tool_line", tr("Line") },
        { "tool_arrow", tr("Arrow") },
        { "tool_rectangle", tr("Rectangle") },
        { "tool_ellipse", tr("Ellipse") },
        { "tool_text", tr("Text") },
        { "tool_selection", tr("Selection") },
    } };
    for (int i = 0; i < 8; ++i) {
        auto* button = new OVNCanvasToolButton(tools[i].icon, tools[i].text, this);
        const int tool = i + 1;
        button->setCheckable(true);
        button->setProperty("tag", tool);
        connect(button, &QToolButton::clicked, this, [this, tool] {
            if (canvas_) {
                canvas_->canvasChangeTool(tool);
            }
            // The canvas decides the state; a click must not leave the button out of step.
            updateCanvasToolButtonState();
        });
        layout->addWidget(button);
        tools_[i] = button;
    }

    toolCopy_ = new OVNCanvasToolButton("tool_copy", tr("Copy"), this);
    toolCut_ = new OVNCanvasToolButton("tool_cut", tr("Cut"), this);
    toolImport_ = new OVNCanvasToolButton("tool_import", tr("Import"), this);
    toolExport_ = new OVNCanvasToolButton("tool_export", tr("Export"), this);
    for (QToolButton* button : { toolCopy_, toolCut_, toolImport_, toolExport_ }) {
        layout->addWidget(button);
    }
    layout->addStretch();

    // The canvas is receiver or sender of each of these connections, so Qt drops them when it is
    // destroyed.
    if (canvas) {
        connect(toolCopy_, &QToolButton::clicked, canvas, &OVNCanvasView::canvasCopy);
        connect(toolCut_, &QToolButton::clicked, canvas, &OVNCanvasView::canvasCut);
        connect(toolImport_, &QToolButton::clicked, canvas, &OVNCanvasView::canvasImport);
        connect(toolExport_, &QToolButton::clicked, canvas, &OVNCanvasView::canvasExport);
        connect(canvas, &OVNCanvasView::canvasToolChanged, this, &OVNCanvasDrawingToolbar::updateCanvasToolButtonState);
        connect(canvas, &OVNCanvasView::canCopyOrCutChanged, toolCopy_, &QWidget::setEnabled);
        connect(canvas, &OVNCanvasView::canCopyOrCutChanged, toolCut_, &QWidget::setEnabled);
    }
    // The connections above act on later signals only, so the starting state is read here; without
    // a canvas both buttons start disabled.
    toolCopy_->setEnabled(canvas && canvas->canCopyOrCut());
    toolCut_->setEnabled(canvas && canvas->canCopyOrCut());
    updateCanvasToolButtonState();
}

QToolButton* OVNCanvasDrawingToolbar::toolButton(int tool) const
{
    return tool >= 1 && tool <= 8 ? tools_[tool - 1] : nullptr;
}

void OVNCanvasDrawingToolbar::updateCanvasToolButtonState()
{
    // 0 matches no button. For tool 3 only i = 2, Line, gets checked. setChecked() does not emit
    // clicked, so this never calls back into canvasChangeTool().
    const int current = canvas_ ? canvas_->canvasTool() : 0;
    for (int i = 0; i < 8; ++i) {
        tools_[i]->setChecked(current == i + 1);
    }
}

} // namespace vistrel
