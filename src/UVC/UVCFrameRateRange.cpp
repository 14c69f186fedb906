/*
 * Turns a frame interval into a rate and its label: 333333 units of 100 ns give "FPS: 30.0".
 */
#include "UVC/UVCFrameRateRange.h"

namespace vistrel {

double UVCFrameRateRange::maxFrameRate() const
{
    const double seconds = minFrameDuration_.seconds();
    return seconds > 0 ? 1.0 / seconds : 0.0;
}

QString UVCFrameRateRange::localizedName() const
{
    return QString::asprintf("FPS: %0.1f", maxFrameRate());
}

} // namespace vistrel
