#pragma once

#include "Platform/Dispatch/Queue.h"

namespace vistrel {

// The shared concurrent queues: blocks run on a pool of worker threads in no fixed order.
// Used for one-off background work (creating a movie writer, a text recognition run).
class GlobalQueue {
public:
    static void async(QueuePriority priority, Queue::Block block);
};

} // namespace vistrel
