#pragma once

#include <QAccessibleWidget>

namespace vistrel {

class OVNPerspectView;

// What screen readers see of the quadrilateral editor: the view with its four corners as
// children, named "Top Left Corner" and so on, whose values are their positions in picture
// pixels. GUI thread only.
class OVNPerspectViewAccessible : public QAccessibleWidget {
public:
    explicit OVNPerspectViewAccessible(OVNPerspectView* view);
    ~OVNPerspectViewAccessible() override;

    // Registers the interface with Qt's accessibility once per process.
    static void install();
    // 0…3 for handles 1, 3, 6 and 8; −1 for anything else.
    static int indexOfCorner(int handle);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    OVNPerspectView* perspectView() const;

private:
    class Corner;
    mutable QAccessibleInterface* corners_[4] = {};
};

} // namespace vistrel
