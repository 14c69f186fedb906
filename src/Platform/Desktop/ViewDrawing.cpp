/*
 * Decides between QPainter and OpenGL by making a throwaway context and reading its renderer name,
 * unless the environment forces a choice. The result is cached, so views asking for Automatic all
 * agree.
 */
#include "Platform/Desktop/ViewDrawing.h"

#include "Platform/Foundation/LogCategories.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace vistrel {

namespace {

// Matches parts of the name regardless of case, since the renderer string also carries other
// details: "llvmpipe (LLVM ...)" counts as software.
bool isSoftwareRasteriser(const QByteArray& renderer)
{
    const QByteArray name = renderer.toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("software rasterizer")
        || name.contains("swrast");
}

ViewDrawing detectDrawing()
{
    // Values other than the two exact lower-case words are ignored and detection goes on.
    const QByteArray forced = qgetenv("VISTREL_PREVIEW_DRAWING");
    if (forced == "painter")
        return ViewDrawing::Painter;
    if (forced == "opengl")
        return ViewDrawing::OpenGL;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        qCInfo(lcPlatform, "ViewDrawing: no OpenGL, drawing with QPainter");
        return ViewDrawing::Painter;
    }
    // Needs the context current. A null result becomes an empty name, which matches no software
    // rasteriser and so selects OpenGL.
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = name ? QByteArray(name) : QByteArray();
    context.doneCurrent();
    const bool software = isSoftwareRasteriser(renderer);
    qCInfo(lcPlatform, "ViewDrawing: GL_RENDERER %s, drawing with %s", renderer.constData(),
        software ? "QPainter" : "OpenGL");
    return software ? ViewDrawing::Painter : ViewDrawing::OpenGL;
}

} // namespace

ViewDrawing automaticViewDrawing()
{
    static const ViewDrawing drawing = detectDrawing();
    return drawing;
}

ViewDrawing resolvedViewDrawing(ViewDrawing drawing)
{
    return drawing == ViewDrawing::Automatic ? automaticViewDrawing() : drawing;
}

} // namespace vistrel
