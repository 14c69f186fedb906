/*
 * Composes vendor parameter access from the virtual id and value steps that each control path
 * implements.
 */
#include "UVC/CameraControls.h"

namespace vistrel {

bool CameraControls::setParamData(std::uint32_t paramId, std::uint32_t value)
{
    return _setParamID(paramId) && _setParamValue(value);
}

std::uint32_t CameraControls::getParam(std::uint32_t paramId)
{
    // A refused id reads nothing and gives 0, the same as a parameter whose value is 0.
    return _setParamID(paramId) ? _getParamValue() : 0;
}

bool CameraControls::setLedLamp(int value)
{
    return setParamData(kParamLedLamp, static_cast<std::uint32_t>(value));
}

} // namespace vistrel
