#pragma once

#include "Core/OVNModeSwitch.h"

#include <QPointer>
#include <QWidget>

namespace vistrel {

// Viewing the saved pictures and movies, with the shared drawing toolbars and the mode's own
// bottom and left toolbars. Keeps the fit or fill choice of the mode before it.
class OVNModePlayback : public OVNModeSwitch {
    Q_OBJECT
public:
    using OVNModeSwitch::OVNModeSwitch;

    void openController() override;
    void closeController() override;

    QWidget* playback_bottom_toolbar() const { return playback_bottom_toolbar_; }
    QWidget* playback_left_toolbar() const { return playback_left_toolbar_; }

private:
    QPointer<QWidget> playback_bottom_toolbar_;
    QPointer<QWidget> playback_left_toolbar_;
};

} // namespace vistrel
