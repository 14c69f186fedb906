#pragma once

namespace vistrel {

// How a view that shows pictures or movies puts them on screen. Painter: into a view-sized
// buffer that Qt's raster engine blits. OpenGL: through an OpenGL child widget.
enum class ViewDrawing { Automatic, Painter, OpenGL };

// What Automatic resolves to on this machine, decided once per process from the OpenGL driver's
// GL_RENDERER: Painter on a software rasteriser or without OpenGL (a GL widget there makes Qt
// compose the whole window through the rasteriser for every frame), else OpenGL. The
// environment variable VISTREL_PREVIEW_DRAWING ("painter" or "opengl") overrides it. GUI thread,
// once a QGuiApplication exists.
ViewDrawing automaticViewDrawing();

// `drawing`, with Automatic resolved.
ViewDrawing resolvedViewDrawing(ViewDrawing drawing);

} // namespace vistrel
