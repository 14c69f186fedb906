/*
 * Turns a media code back into text, high byte first, so 0x61766331 gives "avc1".
 */
#include "Platform/Media/FourCharCode.h"

namespace vistrel {

std::string fourCharCodeString(FourCharCode code)
{
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[i] = char((code >> (24 - 8 * i)) & 0xff);
    return text;
}

} // namespace vistrel
