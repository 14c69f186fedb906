#pragma once

namespace vistrel {

// A value that lands within `tolerance` of a multiple of `interval` becomes that multiple (the
// rotation slider's quarter turns); other values, and any value for an interval of 0 or less,
// stay as they are. Pure logic.
double snappedToMultiple(double value, double interval, double tolerance);

} // namespace vistrel
