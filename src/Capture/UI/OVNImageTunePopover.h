#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;

namespace vistrel {

class OVNImageTunePopover;
class OVNValueSlider;

// What the popover tells the controller that shows it.
class OVNPopoverDelegate {
public:
    virtual ~OVNPopoverDelegate() = default;
    virtual void popoverWillShow(OVNImageTunePopover* popover) = 0;
    virtual void popoverDidShow(OVNImageTunePopover* popover) = 0;
    // False keeps it open.
    virtual bool popoverShouldClose(OVNImageTunePopover* popover) = 0;
    virtual void popoverWillClose(OVNImageTunePopover* popover) = 0;
    virtual void popoverDidClose(OVNImageTunePopover* popover) = 0;
};

// The image-tune popover: the white-balance temperature slider and its automatic check. It
// opens beside a toolbar button and closes when the user clicks elsewhere. GUI thread only.
class OVNImageTunePopover : public QFrame {
    Q_OBJECT
public:
    explicit OVNImageTunePopover(QWidget* parent = nullptr);

    OVNValueSlider* sliderWbTemp() const { return sliderWbTemp_; }
    QCheckBox* btnWbAuto() const { return btnWbAuto_; }
    // A camera without the control disables the slider, the check and their title.
    void setAdjustable(bool adjustable);

    // Not owned; cleared by its owner before it goes.
    void setDelegate(OVNPopoverDelegate* delegate) { delegate_ = delegate; }
    // Opens at the right-hand edge of the rectangle (global coordinates), centred on it.
    void showRelativeToRect(const QRect& globalRect);
    bool isShown() const { return isVisible(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    OVNPopoverDelegate* delegate_ = nullptr;
    QLabel* icon_;
    QLabel* title_;
    OVNValueSlider* sliderWbTemp_;
    QCheckBox* btnWbAuto_;
};

} // namespace vistrel
