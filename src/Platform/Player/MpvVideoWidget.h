#pragma once

#include <QOpenGLWidget>
#include <QPointer>

#include <atomic>
#include <functional>
#include <vector>

struct mpv_render_context;

namespace vistrel {

class MpvPlayer;

// Shows the player's video through libmpv's OpenGL render API, letterboxed on black. While
// the picture is not to be shown the widget still renders mpv's frames (so that the first frame
// is known to be ready) but paints black over them. The render context lives as long as the
// widget's GL context; the widget must go before its player.
//
// GUI thread only; the GUI thread is the render thread. mpv's update callback, which may come
// on any thread (this one included), only posts a repaint.
class MpvVideoWidget : public QOpenGLWidget {
    Q_OBJECT
public:
    MpvVideoWidget(MpvPlayer* player, QWidget* parent = nullptr);
    ~MpvVideoWidget() override;

    // The current item's first frame has been rendered.
    bool isReadyForDisplay() const { return readyForDisplay_; }
    bool isPictureVisible() const { return pictureVisible_; }
    void setPictureVisible(bool visible);

    // Runs `call` once mpv can put video here: at once, or when the GL context is first made.
    // mpv opens a movie without its video when no render context exists yet.
    void whenRenderContextReady(std::function<void()> call);

signals:
    void readyForDisplayChanged(bool ready);

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void onMpvUpdate();
    void freeRenderContext();
    void setReadyForDisplay(bool ready);
    void checkReadyForDisplay();

    QPointer<MpvPlayer> player_;
    mpv_render_context* render_ = nullptr;
    // Set by the update callback until the GUI thread has taken the update.
    std::atomic<bool> updatePosted_ { false };
    // mpv's video output holds a frame of the current item. Known from the player, not from a
    // render update: mpv drops a new frame from its updates when no render takes it within a
    // fraction of a second, and a paused movie sends no other.
    bool frameAtOutput_ = false;
    // A paint has rendered that frame.
    bool frameSinceItemChange_ = false;
    bool readyForDisplay_ = false;
    bool pictureVisible_ = false;
    std::vector<std::function<void()>> waitingForContext_;
};

} // namespace vistrel
