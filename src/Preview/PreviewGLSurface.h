#pragma once

#include "Platform/Media/PixelBuffer.h"

#include <QMatrix4x4>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <memory>

class QOpenGLShaderProgram;

namespace vistrel {

class OVNOpenGLView;

// The picture view's drawing through OpenGL: a child filling the view that shows the view's
// image as one texture. The view decides what is drawn and where; this class owns the GL state.
// GUI thread only.
class PreviewGLSurface : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit PreviewGLSurface(OVNOpenGLView* view);
    ~PreviewGLSurface() override;

    // The next draw fills the texture again.
    void invalidateTexture() { textureStale_ = true; }

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void releaseGL();
    void uploadPixels(const PixelBuffer& pixels);
    void drawTexture(const QRect& destination, const QRectF& source);

    OVNOpenGLView* view_;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    QMatrix4x4 projection_;
    QSize viewportSize_;
    unsigned int texture_ = 0;
    QSize textureSize_;
    // The part of the image in the texture, in image pixels from the bottom left.
    QRect textureRegion_;
    bool textureStale_ = true;
};

} // namespace vistrel
