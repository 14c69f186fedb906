#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <tuple>

namespace vistrel {

// Remembers which camera control failures have been reported, so that a control a camera does
// not have is reported once per camera rather than with every request (the white balance is
// read twice a second while its popover shows). Safe from any thread.
class ControlFailureReports {
public:
    enum class Failure { NoInterface, OpenFailed, RequestFailed };

    // The one the application's camera controls share: a camera keeps its location id across
    // the sessions that each make a control object for it.
    static ControlFailureReports& shared();

    // True the first time this failure is seen for this control (unit << 8 | selector, 0 for the
    // whole camera) of the camera at this location.
    bool isFirstReport(std::uint32_t locationId, Failure failure, std::uint16_t control);

private:
    std::mutex lock_;
    // Guarded by lock_.
    std::set<std::tuple<std::uint32_t, Failure, std::uint16_t>> reported_;
};

} // namespace vistrel
