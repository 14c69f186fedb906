/*
 * Keeps at most one mode open and moves between modes by ID. A switch closes the current mode
 * first, if that mode agrees, then opens the next, and at the end sets the button checks from
 * currentMode_.
 */
#include "App/AppDelegate.h"

#include "App/Modes/OVNModePlayback.h"
#include "App/OVNModeCapture.h"
#include "Canvas/OVNModeDrawing.h"
#include "Scanner/OVNModeScanner.h"

#include <QToolButton>

namespace vistrel {

OVNModeSwitch* AppDelegate::modeByID(int modeID) const
{
    switch (modeID) {
    case kModeCapture:
        return modeCapture_;
    case kModePlayback:
        return modePlayback_;
    case kModeDrawing:
        return modeDrawing_;
    case kModeScanner:
        return modeScanner_;
    default:
        return nullptr;
    }
}

void AppDelegate::switchModeByID(int modeID)
{
    OVNModeSwitch* next = modeByID(modeID);
    if (next != currentMode_) {
        if (currentMode_ && currentMode_->shouldCloseController()) {
            currentMode_->closeController();
            currentMode_ = nullptr;
        }
        // If the current mode refused to close, currentMode_ is still set and the next mode stays
        // shut. An unknown ID gives a null next: the current mode may close and none opens.
        if (next && !currentMode_) {
            next->openController();
            currentMode_ = next;
        }
    }
    // Runs even when the mode did not change, because a checkable button has already toggled
    // itself on the click.
    updateModeButtons();
}

void AppDelegate::changeMode(QObject* sender)
{
    if (sender)
        switchModeByID(sender->property("tag").toInt());
}

void AppDelegate::updateModeButtons()
{
    window_->btnModeCapture()->setChecked(currentMode_ == modeCapture_);
    window_->btnModePlayback()->setChecked(currentMode_ == modePlayback_);
    window_->btnModeDrawing()->setChecked(currentMode_ == modeDrawing_);
    window_->btnModeScanner()->setChecked(currentMode_ == modeScanner_);
}

} // namespace vistrel
