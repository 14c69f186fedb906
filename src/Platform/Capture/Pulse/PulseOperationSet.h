#pragma once

#include <pulse/pulseaudio.h>

#include <vector>

namespace vistrel {

// Sound-server operations whose callbacks point at an object that may go before they finish.
// Every call is made holding the loop's lock (as is the destruction, unless cancelAll() came
// first). After cancelAll() no callback of them runs.
class PulseOperationSet {
public:
    PulseOperationSet() = default;
    ~PulseOperationSet();
    PulseOperationSet(const PulseOperationSet&) = delete;
    PulseOperationSet& operator=(const PulseOperationSet&) = delete;

    // Takes over `operation` (null is ignored) and releases those that have finished.
    void add(pa_operation* operation);
    void cancelAll();

private:
    std::vector<pa_operation*> operations_;
};

} // namespace vistrel
