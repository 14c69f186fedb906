#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace vistrel {

// The container of the picture, the canvas and the snapshot thumbnail. Its background is black;
// every child but the thumbnail fills it. Wheel events that no child took go to the wheel
// handler (the controller's, where Control + scroll zooms the camera).
class MainView : public QWidget {
    Q_OBJECT
public:
    explicit MainView(std::function<void(QWheelEvent*)> wheelHandler, QWidget* parent = nullptr);

    // 160 x 120, 20 in from the right and bottom edges of the part no toolbar frame covers,
    // transparent while idle.
    QLabel* thumbLayer() const { return thumbLayer_; }
    // How far the window's toolbar frames reach over the right and bottom edges.
    void setCoveredEdges(int right, int bottom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void layoutChildren();

    std::function<void(QWheelEvent*)> wheelHandler_;
    QLabel* thumbLayer_ = nullptr;
    int coveredRight_ = 0;
    int coveredBottom_ = 0;
};

} // namespace vistrel
