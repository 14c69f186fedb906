#pragma once

#include "Platform/Image/FilterImage.h"

#include <QImage>

namespace vistrel {

// The filter image as a displayable picture whose size in points is the extent's size in
// pixels (one pixel per point). Rendered here, once; a null picture for a null, empty or
// infinite image. Any thread.
QImage asNSImage(const FilterImage& image);

} // namespace vistrel
