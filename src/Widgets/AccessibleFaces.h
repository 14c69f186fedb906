#pragma once

namespace vistrel {

// Puts Vistrel's accessible interfaces (the application's windows, buttons, sliders) in front
// of Qt's. Call once after the application object exists and before the first window is shown.
void installAccessibleFaces();

} // namespace vistrel
