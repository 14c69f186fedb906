#pragma once

#include "Platform/Capture/V4l2/VideoNodeMonitor.h"
#include "fakes/V4l2/FakeV4l2System.h"

#include <memory>
#include <string>
#include <vector>

namespace vistrel::test {

// The fake kernel is both the node monitor and the ioctl seam, but a V4L2 backend owns its
// monitor: this hands the backend a monitor that forwards to the shared fake.
struct MonitorOf final : VideoNodeMonitor {
    explicit MonitorOf(std::shared_ptr<FakeV4l2System> system)
        : system(std::move(system))
    {
    }
    std::vector<std::string> start(Handler handler) override { return system->start(std::move(handler)); }
    std::shared_ptr<FakeV4l2System> system;
};

} // namespace vistrel::test
