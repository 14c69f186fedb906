#pragma once

#include <QString>

namespace vistrel {

// A time label: "mm:ss" of the whole seconds (truncated), "-mm:ss" for a negative time. Hours
// are not shown, so 3725 s read "02:05".
QString playbackTimeText(double seconds);

} // namespace vistrel
