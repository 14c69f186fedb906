#pragma once

#include "Platform/Dispatch/Queue.h"

#include <memory>
#include <thread>

namespace vistrel {

// A serial queue on its own thread, named after the label (e.g. "capturepipeline.video").
// Blocks run in the order they were queued; delayed blocks run once their time has come.
// Destroying the queue runs the blocks already queued, drops the delayed ones that are not yet
// due, and joins the thread.
class DispatchQueue final : public Queue {
public:
    explicit DispatchQueue(std::string label, QueuePriority priority = QueuePriority::Default);
    ~DispatchQueue() override;

    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    static std::shared_ptr<DispatchQueue> create(std::string label, QueuePriority priority = QueuePriority::Default);

    const std::string& label() const override { return label_; }
    QueuePriority priority() const { return priority_; }
    void async(Block block) override;
    void sync(const Block& block) override;
    void after(std::chrono::milliseconds delay, Block block) override;
    bool isCurrent() const override;

    // The serial queue whose thread is calling, or null.
    static DispatchQueue* current();

private:
    struct State;

    const std::string label_;
    const QueuePriority priority_;
    // Shared with the thread, so that a queue released by one of its own blocks stays valid
    // until that block returns.
    std::shared_ptr<State> state_;
    std::thread thread_;
};

} // namespace vistrel
