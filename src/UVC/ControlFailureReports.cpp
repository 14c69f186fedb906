/*
 * Answers whether a failure is new by the very insert that records it, so one locked step does
 * both.
 */
#include "UVC/ControlFailureReports.h"

namespace vistrel {

ControlFailureReports& ControlFailureReports::shared()
{
    static ControlFailureReports reports;
    return reports;
}

bool ControlFailureReports::isFirstReport(std::uint32_t locationId, Failure failure, std::uint16_t control)
{
    const std::lock_guard<std::mutex> guard(lock_);
    return reported_.emplace(locationId, failure, control).second;
}

} // namespace vistrel
