/*
 * Builds the mode's two toolbars and turns clicks, slider movements and canvas keys into calls of
 * its actions. makeToolbars creates and connects the controls, and the accessors reach the movie
 * controls through playback_control_bar_. Keys come through the event filter on the canvas, first
 * as a ShortcutOverride that claims them and then as a KeyPress that handleKey acts on. Both steps
 * need a movie on screen; without one the keys go on to the canvas.
 */
#include "Playback/OVNModePlayback.h"

#include "Canvas/OVNCanvasView.h"
#include "Capture/UI/CaptureToolbarControls.h"
#include "Core/ToolbarHosting.h"
#include "Playback/PlaybackControlBar.h"
#include "Widgets/OVNHoverButton.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>

namespace vistrel {

void OVNModePlayback::makeToolbars(QWidget* window)
{
    playback_left_toolbar_ = makeToolbarHost(QStringLiteral("playback_left_toolbar"), Qt::Vertical, window);
    auto* left = static_cast<QBoxLayout*>(playback_left_toolbar_->layout());
    // Each row makes one button, from top to bottom in this order. The slot is a member function
    // without arguments, called on this mode.
    const struct {
        const char* objectName;
        QString name;
        const char* image;
        const char* action;
        void (OVNModePlayback::*slot)();
    } buttons[] = {
        { "btnOpenFile", tr("Open File"), "button_openfile.png", "openFile", &OVNModePlayback::openFile },
        { "btnPrevFile", tr("Previous File"), "button_prevfile.png", "prevFileAction",
            &OVNModePlayback::prevFileAction },
        { "btnNextFile", tr("Next File"), "button_nextfile.png", "nextFileAction", &OVNModePlayback::nextFileAction },
    };
    for (const auto& entry : buttons) {
        // The toolbar is the button's parent and deletes it along with itself.
        auto* button = new OVNHoverButton(playback_left_toolbar_);
        nameControl(button, QString::fromLatin1(entry.objectName), entry.name, QString::fromLatin1(entry.action));
        setButtonImage(button, QString::fromLatin1(entry.image));
        connect(button, &QAbstractButton::clicked, this, entry.slot);
        left->addWidget(button);
    }
    // A snapshot here is the picture or movie frame shown, with the drawing over it.
    auto* snapshot = new OVNHoverButton(playback_left_toolbar_);
    nameControl(snapshot, QStringLiteral("btnSnapshot"), tr("Snapshot"), QStringLiteral("makeStillSnap"));
    setButtonImage(snapshot, QStringLiteral("button_snapshoot.png"));
    // This button is not a row of the table because its call goes to the snapshot role and passes
    // the button itself.
    connect(snapshot, &QAbstractButton::clicked, this, [this, snapshot] { roles_.snapshots.makeStillSnap(snapshot); });
    left->addWidget(snapshot);
    left->addStretch(1);

    playback_bottom_toolbar_ = makeToolbarHost(QStringLiteral("playback_bottom_toolbar"), Qt::Horizontal, window);
    auto* bottom = static_cast<QBoxLayout*>(playback_bottom_toolbar_->layout());
    playback_control_bar_ = new PlaybackControlBar(playback_bottom_toolbar_);
    // activeMovieLayer shows the bar for a movie and hides it again; the label beside it is not
    // affected.
    playback_control_bar_->hide();
    bottom->addWidget(playback_control_bar_, 1);
    labelMediaInfo_ = new QLabel(playback_bottom_toolbar_);
    nameControl(labelMediaInfo_, QStringLiteral("labelMediaInfo"), tr("Media Information"), QString());
    labelMediaInfo_->setMinimumWidth(56);
    labelMediaInfo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bottom->addWidget(labelMediaInfo_);

    // The accessors used from here on go through playback_control_bar_, so the connections must
    // follow its creation.
    OVNHoverButton* play = btnPlayPause();
    connect(play, &QAbstractButton::clicked, this, [this](bool checked) { togglePlayPause(checked); });
    QSlider* time = sliderCurrentTime();
    // The press alone already counts as a drag, so the movie pauses as soon as the handle is
    // taken, even if it is not moved.
    connect(time, &QSlider::sliderPressed, this, [this] { changeCurrentTime(TimeSliderEvent::MouseDownOrDrag); });
    connect(time, &QSlider::sliderMoved, this, [this] { changeCurrentTime(TimeSliderEvent::MouseDownOrDrag); });
    connect(time, &QSlider::sliderReleased, this, [this] { changeCurrentTime(TimeSliderEvent::Other); });
    // A click on the groove: the position has moved, the value not yet.
    connect(time, &QSlider::actionTriggered, this, [this, time](int action) {
        // SliderMove is left out because sliderMoved covers dragging, and while the handle is held
        // the release makes the final seek. What remains, such as a page step from the groove or
        // an arrow key on the slider, makes one exact seek.
        if (action != QAbstractSlider::SliderMove && !time->isSliderDown())
            changeCurrentTime(TimeSliderEvent::Other);
    });
    // Connected to the value and not to the handle, so keyboard and wheel changes reach the player
    // too.
    connect(sliderVolume(), &QSlider::valueChanged, this, [this] { changeVolume(); });
}

// Null until makeToolbars has run, as with the four accessors below. The movie code uses some of
// these results without a test and so relies on openController having come first.
OVNHoverButton* OVNModePlayback::btnPlayPause() const
{
    return playback_control_bar_ ? playback_control_bar_->btnPlayPause() : nullptr;
}

QSlider* OVNModePlayback::sliderCurrentTime() const
{
    return playback_control_bar_ ? playback_control_bar_->sliderCurrentTime() : nullptr;
}

QSlider* OVNModePlayback::sliderVolume() const
{
    return playback_control_bar_ ? playback_control_bar_->sliderVolume() : nullptr;
}

QLabel* OVNModePlayback::labelCurrentTime() const
{
    return playback_control_bar_ ? playback_control_bar_->labelCurrentTime() : nullptr;
}

QLabel* OVNModePlayback::labelDuration() const
{
    return playback_control_bar_ ? playback_control_bar_->labelDuration() : nullptr;
}

// True keeps the event from the canvas, false lets it through. Events other than the two key types
// go to the base class.
bool OVNModePlayback::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return OVNModeSwitch::eventFilter(watched, event);
    auto* canvas = qobject_cast<OVNCanvasView*>(watched);
    // Typing into a text box keeps its keys.
    if (!canvas || canvas->editingView())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys with Shift, Ctrl or Alt are left to others. The keypad flag is ignored because keypad
    // keys carry it, and on macOS the arrow keys as well.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Qt sends ShortcutOverride before it looks for a matching shortcut; accepting it makes
        // the key arrive as an ordinary KeyPress. Nothing is done yet, so each press acts once.
        // The keys named here must match the cases in handleKey.
        const bool ours = movieLayerShown_
            && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Left || key->key() == Qt::Key_Right);
        if (ours)
            event->accept();
        return false;
    }
    return handleKey(key->key());
}

bool OVNModePlayback::handleKey(int key)
{
    if (!movieLayerShown_)
        return false;
    switch (key) {
    case Qt::Key_Space:
        // click() flips the checked state and emits clicked, so Space takes the same way through
        // togglePlayPause as the mouse. With the button disabled nothing plays, but the key is
        // still kept from the canvas.
        if (OVNHoverButton* play = btnPlayPause(); play && play->isEnabled())
            play->click();
        return true;
    case Qt::Key_Left:
        seekBy(-kKeySeek_s);
        return true;
    case Qt::Key_Right:
        seekBy(kKeySeek_s);
        return true;
    default:
        return false;
    }
}

} // namespace vistrel
