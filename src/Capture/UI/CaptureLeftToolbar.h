#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace vistrel {

class OVNHoverButton;
class OVNValueSlider;

// The capture mode's left toolbar: zoom in, the zoom slider and zoom out, then the brightness
// and rotation sliders, made as direct children of the host (capture_left_toolbar). GUI thread
// only.
class CaptureLeftToolbar : public QObject {
    Q_OBJECT
public:
    explicit CaptureLeftToolbar(QWidget* host);

    QWidget* host() const { return host_; }
    OVNHoverButton* btnZoomIn() const { return btnZoomIn_; }
    OVNHoverButton* btnZoomOut() const { return btnZoomOut_; }
    // zoomScale 0...1.
    OVNValueSlider* sliderZoom() const { return sliderZoom_; }
    // EV stops −2...2.
    OVNValueSlider* sliderBrightness() const { return sliderBrightness_; }
    // Degrees −180...180.
    OVNValueSlider* sliderRotate() const { return sliderRotate_; }
    QLabel* iconRotate() const { return iconRotate_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* host_;
    OVNHoverButton* btnZoomIn_;
    OVNValueSlider* sliderZoom_;
    OVNHoverButton* btnZoomOut_;
    OVNValueSlider* sliderBrightness_;
    QLabel* iconRotate_;
    OVNValueSlider* sliderRotate_;
};

} // namespace vistrel
