#pragma once

#include "Canvas/OVNCanvasUndoHistory.h"

namespace vistrel {

// Makes the undo steps recorded during one user event a single group, for the life of the scope.
class OVNCanvasUndoGroup {
public:
    explicit OVNCanvasUndoGroup(OVNCanvasUndoHistory& history)
        : history_(history)
    {
        history_.beginGroup();
    }
    ~OVNCanvasUndoGroup() { history_.endGroup(); }
    OVNCanvasUndoGroup(const OVNCanvasUndoGroup&) = delete;
    OVNCanvasUndoGroup& operator=(const OVNCanvasUndoGroup&) = delete;

private:
    OVNCanvasUndoHistory& history_;
};

} // namespace vistrel
