#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vistrel {

// Watches video nodes (/dev/videoN) come and go.
class VideoNodeMonitor {
public:
    enum class Change {
        Added,
        Removed,
    };
    // Called on the monitor's own thread.
    using Handler = std::function<void(Change change, const std::string& devicePath)>;

    virtual ~VideoNodeMonitor() = default;

    // Starts watching and returns the nodes present now; changes after that go to the handler
    // until the monitor is destroyed.
    virtual std::vector<std::string> start(Handler handler) = 0;
};

} // namespace vistrel
