#pragma once

#include <QColor>

namespace vistrel {

class AppController;

// The view set-up the modes share when they open: the picture view visible with no picture
// over the background colour, the canvas visible and taking the keyboard.
void showPictureAndCanvas(AppController& app, const QColor& background);

} // namespace vistrel
