/*
 * Rounds to the nearest multiple and keeps it only if close: with interval 90 and tolerance 3, 88
 * becomes 90, 86 stays.
 */
#include "Capture/UI/ValueSnap.h"

#include <cmath>

namespace vistrel {

double snappedToMultiple(double value, double interval, double tolerance)
{
    if (!(interval > 0))
        return value;
    const double multiple = std::round(value / interval) * interval;
    return std::abs(value - multiple) <= tolerance ? multiple : value;
}

} // namespace vistrel
