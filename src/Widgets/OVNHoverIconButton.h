#pragma once

#include "Widgets/OVNHoverButton.h"

namespace vistrel {

// A hover button that draws only its image and title: no fill and no border.
class OVNHoverIconButton : public OVNHoverButton {
    Q_OBJECT
public:
    explicit OVNHoverIconButton(QWidget* parent = nullptr);
};

} // namespace vistrel
