#pragma once

#include "Core/OVNModeSwitch.h"

#include <QPointer>
#include <QWidget>

namespace vistrel {

// The document scanner: takes a page from the camera, always fitted, with the scanner's own
// capture toolbar.
class OVNModeScanner : public OVNModeSwitch {
    Q_OBJECT
public:
    using OVNModeSwitch::OVNModeSwitch;

    void openController() override;
    void closeController() override;
    void requestImageGrab() override;

    QWidget* scanner_capture_toolbar() const { return scanner_capture_toolbar_; }

private:
    QPointer<QWidget> scanner_capture_toolbar_;
};

} // namespace vistrel
