#pragma once

#include <QPointer>
#include <QWidget>

class QSpinBox;
class QToolButton;

namespace vistrel {

class OVNCanvasView;

// The shared style toolbar (`common_style_toolbar`): stroke colour, fill colour with opacity,
// stroke width and the text font, each applied to the canvas (and its floating graphic) at once.
// GUI thread only.
class OVNCanvasStyleToolbar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumStrokeWidth = 1;
    static constexpr int kMaximumStrokeWidth = 64;

    OVNCanvasStyleToolbar(OVNCanvasView* canvas, Qt::Orientation orientation, QWidget* parent = nullptr);

    QToolButton* strokeColorButton() const { return strokeColorButton_; }
    QToolButton* fillColorButton() const { return fillColorButton_; }
    QSpinBox* strokeWidthBox() const { return strokeWidthBox_; }
    QToolButton* fontButton() const { return fontButton_; }

    // Shows the canvas's current values; the application controller calls it after loading
    // the stored style.
    void updateFromCanvas();

    void changeStrokeColor();
    void changeFillColor();
    void changeFont();

private:
    QPointer<OVNCanvasView> canvas_;
    QToolButton* strokeColorButton_;
    QToolButton* fillColorButton_;
    QSpinBox* strokeWidthBox_;
    QToolButton* fontButton_;
};

} // namespace vistrel
