#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace vistrel {

class OVNHoverButton;
class OVNHoverOnOffButton;

// The capture mode's bottom toolbar: device settings, record with the recording time, snapshot,
// freeze, self timer, the two flips, fill screen, auto focus and the image-tune popover button.
// The controls are made as direct children of the host (capture_bottom_toolbar), so that a mode
// can show or hide one by its "action" property. GUI thread only.
class CaptureBottomToolbar : public QObject {
    Q_OBJECT
public:
    explicit CaptureBottomToolbar(QWidget* host);

    QWidget* host() const { return host_; }
    OVNHoverButton* btnDevice() const { return btnDevice_; }
    OVNHoverButton* btnRecord() const { return btnRecord_; }
    QLabel* recTime() const { return recTime_; }
    // The recording time blinks while paused. Drawn as the text's own alpha: a graphics effect
    // on the label, repainted each half second beside the live picture, made Qt paint it with
    // two painters at once.
    double recTimeOpacity() const { return recTimeOpacity_; }
    void setRecTimeOpacity(double opacity);
    OVNHoverButton* btnSnapshot() const { return btnSnapshot_; }
    OVNHoverOnOffButton* btnFreeze() const { return btnFreeze_; }
    OVNHoverButton* btnSelfTimer() const { return btnSelfTimer_; }
    OVNHoverOnOffButton* btnFlipH() const { return btnFlipH_; }
    OVNHoverOnOffButton* btnFlipV() const { return btnFlipV_; }
    // Stores "cameraFillScreen" itself when clicked.
    OVNHoverOnOffButton* btnFillScreen() const { return btnFillScreen_; }
    OVNHoverButton* btnAutoFocus() const { return btnAutoFocus_; }
    OVNHoverButton* btnImageTune() const { return btnImageTune_; }

private:
    QWidget* host_;
    OVNHoverButton* btnDevice_;
    OVNHoverButton* btnRecord_;
    QLabel* recTime_;
    double recTimeOpacity_ = 1.0;
    OVNHoverButton* btnSnapshot_;
    OVNHoverOnOffButton* btnFreeze_;
    OVNHoverButton* btnSelfTimer_;
    OVNHoverOnOffButton* btnFlipH_;
    OVNHoverOnOffButton* btnFlipV_;
    OVNHoverOnOffButton* btnFillScreen_;
    OVNHoverButton* btnAutoFocus_;
    OVNHoverButton* btnImageTune_;
};

} // namespace vistrel
