/*
 * Holds one reference to each pending operation. Finished ones are released on the next add(), so
 * the set does not grow with every lookup.
 */
#include "Platform/Capture/Pulse/PulseOperationSet.h"

#include <algorithm>

namespace vistrel {

PulseOperationSet::~PulseOperationSet()
{
    cancelAll();
}

void PulseOperationSet::add(pa_operation* operation)
{
    std::erase_if(operations_, [](pa_operation* pending) {
        if (pa_operation_get_state(pending) == PA_OPERATION_RUNNING)
            return false;
        pa_operation_unref(pending);
        return true;
    });
    if (operation)
        operations_.push_back(operation);
}

void PulseOperationSet::cancelAll()
{
    for (pa_operation* operation : operations_) {
        // Cancelling keeps the callback from running; dropping the reference alone would not.
        if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }
    operations_.clear();
}

} // namespace vistrel
