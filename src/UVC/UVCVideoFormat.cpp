/*
 * Builds a format's label by shifting out the code's bytes, lowest first, so 'MJPG' reads
 * forwards.
 */
#include "UVC/UVCVideoFormat.h"

namespace vistrel {

QString UVCVideoFormat::localizedName() const
{
    const auto c = [this](int i) { return static_cast<char>((fcc_ >> (8 * i)) & 0xFF); };
    return QString::asprintf("%c%c%c%c, %d x %d", c(0), c(1), c(2), c(3), dimensions_.width, dimensions_.height);
}

} // namespace vistrel
