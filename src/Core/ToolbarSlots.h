#pragma once

class QWidget;

namespace vistrel {

// The main window's panel slots and the toolbars the modes share. A mode inserts toolbars into
// the slots when it opens and removes them when it closes. The application controller implements
// it; any of them may be null in a window without it. GUI thread only.
class ToolbarSlots {
public:
    virtual ~ToolbarSlots() = default;

    virtual QWidget* left_pannel1() const = 0;
    virtual QWidget* left_pannel2() const = 0;
    virtual QWidget* right_pannel1() const = 0;
    virtual QWidget* bottom_pannel1() const = 0;
    virtual QWidget* bottom_pannel2() const = 0;

    virtual QWidget* common_undo_toolbar() const = 0;
    virtual QWidget* common_drawing_toolbar() const = 0;
    virtual QWidget* common_style_toolbar() const = 0;
    virtual QWidget* capture_bottom_toolbar() const = 0;
    virtual QWidget* capture_left_toolbar() const = 0;
};

} // namespace vistrel
