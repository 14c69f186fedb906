#pragma once

#include "Widgets/OVNHoverButton.h"

namespace vistrel {

// A hover button that switches on and off with each click and shows the switched-on look.
class OVNHoverOnOffButton : public OVNHoverButton {
    Q_OBJECT
public:
    explicit OVNHoverOnOffButton(QWidget* parent = nullptr);
};

} // namespace vistrel
