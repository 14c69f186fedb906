#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QToolButton;

namespace vistrel {

class OVNCanvasView;

// The shared drawing toolbar (`common_drawing_toolbar`): the eight canvas tools, copy, cut,
// import and export. Tool buttons show `canvasTool`; copy and cut follow `canCopyOrCut`. GUI
// thread only.
class OVNCanvasDrawingToolbar : public QWidget {
    Q_OBJECT

public:
    OVNCanvasDrawingToolbar(OVNCanvasView* canvas, Qt::Orientation orientation, QWidget* parent = nullptr);

    // The button of tool 1 to 8, null for other numbers.
    QToolButton* toolButton(int tool) const;
    QToolButton* toolCopy() const { return toolCopy_; }
    QToolButton* toolCut() const { return toolCut_; }
    QToolButton* toolImport() const { return toolImport_; }
    QToolButton* toolExport() const { return toolExport_; }

    void updateCanvasToolButtonState();

private:
    QPointer<OVNCanvasView> canvas_;
    std::array<QToolButton*, 8> tools_ {};
    QToolButton* toolCopy_;
    QToolButton* toolCut_;
    QToolButton* toolImport_;
    QToolButton* toolExport_;
};

} // namespace vistrel
