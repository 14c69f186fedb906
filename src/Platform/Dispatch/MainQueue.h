#pragma once

#include "Platform/Dispatch/Queue.h"

namespace vistrel {

// The Qt GUI thread as a queue. Blocks are posted to the application object's event loop, so
// they run only while a QCoreApplication exists and its loop turns; delayed blocks use a QTimer.
class MainQueue final : public Queue {
public:
    static MainQueue& shared();

    const std::string& label() const override;
    void async(Block block) override;
    void sync(const Block& block) override;
    void after(std::chrono::milliseconds delay, Block block) override;
    bool isCurrent() const override;

private:
    MainQueue() = default;
};

} // namespace vistrel
