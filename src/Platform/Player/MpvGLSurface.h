#pragma once

#include <QOpenGLWidget>

namespace vistrel {

class MpvVideoWidget;

// The movie layer's drawing through OpenGL: a child filling the video widget into whose
// framebuffer mpv's OpenGL renderer draws. The render context lives as long as this widget's GL
// context. GUI thread only.
class MpvGLSurface : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit MpvGLSurface(MpvVideoWidget* view);
    ~MpvGLSurface() override;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void releaseRenderContext();

    MpvVideoWidget* view_;
};

} // namespace vistrel
