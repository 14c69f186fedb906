#pragma once

#include <QAccessibleWidget>

namespace vistrel {

// The accessible face of a window made from a plain QWidget (the interval window): a window
// named by its title. Qt gives such a widget the role of a filler, under which a screen reader
// neither announces it as a window nor reads its title. GUI thread only.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);

    // Puts this interface in front of Qt's for every such window made afterwards.
    static void installFactory();
};

} // namespace vistrel
