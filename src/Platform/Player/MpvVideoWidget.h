#pragma once

#include "Platform/Desktop/ViewDrawing.h"
#include "Platform/Media/PixelBuffer.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <vector>

struct mpv_render_context;

namespace vistrel {

class MpvGLSurface;
class MpvPlayer;

// Shows the player's video, letterboxed on black, through one of libmpv's render APIs. Painter:
// mpv's software renderer scales each new frame once into a view-sized buffer that Qt's raster
// engine blits. OpenGL: mpv renders into an MpvGLSurface child filling the widget. While the
// picture is not to be shown the widget still renders mpv's frames (so that the first frame is
// known to be ready) but paints black over them. The widget must go before its player.
//
// GUI thread only; the GUI thread is the render thread. mpv's update callback, which may come
// on any thread (this one included), only posts a repaint.
class MpvVideoWidget : public QWidget {
    Q_OBJECT
public:
    MpvVideoWidget(MpvPlayer* player, QWidget* parent = nullptr, ViewDrawing drawing = ViewDrawing::Automatic);
    ~MpvVideoWidget() override;

    // The path in use: Painter or OpenGL.
    ViewDrawing drawing() const { return drawing_; }
    // The widget's pixels as drawn now.
    QImage grabPicture();

    // The current item's first frame has been rendered.
    bool isReadyForDisplay() const { return readyForDisplay_; }
    bool isPictureVisible() const { return pictureVisible_; }
    void setPictureVisible(bool visible);

    // Runs `call` once mpv can put video here: at once, or when the render context is made (on
    // the OpenGL path with the GL context, when the widget is first shown). mpv opens a movie
    // without its video when no render context exists yet.
    void whenRenderContextReady(std::function<void()> call);

    // For the OpenGL surface: the player, the render context it made (null after a failure),
    // freeing it (with its GL context current) and telling that a render has been made.
    MpvPlayer* player() const;
    mpv_render_context* renderContext() const { return render_; }
    void attachRenderContext(mpv_render_context* render);
    void freeRenderContext();
    void finishRender();

signals:
    void readyForDisplayChanged(bool ready);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createSoftwareRenderContext();
    void renderSoftware();
    void redraw();
    void onMpvUpdate();
    void setReadyForDisplay(bool ready);
    void checkReadyForDisplay();

    QPointer<MpvPlayer> player_;
    ViewDrawing drawing_;
    // Null on the painter path.
    MpvGLSurface* surface_ = nullptr;
    mpv_render_context* render_ = nullptr;
    // Set by the update callback until the GUI thread has taken the update.
    std::atomic<bool> updatePosted_ { false };
    // Painter path: the last frame rendered at the widget's size, over buffer_'s memory, and
    // whether it is to be rendered again at the next paint (the size changed, or mpv's kept
    // frame is the item's after a restart).
    PixelBufferRef buffer_;
    QImage frame_;
    bool frameStale_ = true;
    // mpv's video output holds a frame of the current item. Known from the player, not from a
    // render update: mpv drops a new frame from its updates when no render takes it within a
    // fraction of a second, and a paused movie sends no other.
    bool frameAtOutput_ = false;
    // A render has drawn that frame.
    bool frameSinceItemChange_ = false;
    bool readyForDisplay_ = false;
    bool pictureVisible_ = false;
    std::vector<std::function<void()>> waitingForContext_;
};

} // namespace vistrel
