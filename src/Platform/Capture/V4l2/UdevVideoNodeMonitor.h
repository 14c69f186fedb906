#pragma once

#include "Platform/Capture/V4l2/VideoNodeMonitor.h"

#include <memory>
#include <thread>

namespace vistrel {

// Video nodes as udev sees them (subsystem "video4linux"); changes arrive on the thread
// "udev: monitor", which waits on the monitor socket and a stop event.
class UdevVideoNodeMonitor final : public VideoNodeMonitor {
public:
    UdevVideoNodeMonitor();
    ~UdevVideoNodeMonitor() override;

    std::vector<std::string> start(Handler handler) override;

private:
    struct Udev;
    void run(Handler handler);

    std::unique_ptr<Udev> udev_;
    int stopEvent_ = -1;
    std::thread thread_;
};

} // namespace vistrel
