#pragma once

#include "Core/OVNModeSwitch.h"

#include <QPointer>
#include <QWidget>

namespace vistrel {

// The drawing board: the canvas on a plain board, always fitted, with the shared drawing
// toolbars and the board's own bottom toolbar.
class OVNModeDrawing : public OVNModeSwitch {
    Q_OBJECT
public:
    using OVNModeSwitch::OVNModeSwitch;

    void openController() override;
    void closeController() override;

    // The board's own toolbar, made when the mode first opens.
    QWidget* drawing_bottom_toolbar() const { return drawing_bottom_toolbar_; }

private:
    QPointer<QWidget> drawing_bottom_toolbar_;
};

} // namespace vistrel
