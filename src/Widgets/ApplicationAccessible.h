#pragma once

#include <QAccessibleObject>

namespace vistrel {

// The accessible face of the application: its children are the windows on screen. Qt's own
// lists every window ever shown, so a closed dialog stayed in a screen reader's tree with the
// items of its lists reported as showing, and it leaves out every popup, so the image-tune
// popover never appeared while it was open. Menus and the lists of combo boxes stay out; Qt
// shows them under their menu or box. GUI thread only.
class ApplicationAccessible : public QAccessibleApplication {
public:
    // Puts this interface in place of Qt's, also when Qt has made its own already.
    static void installFactory();

    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* child(int index) const override;

private:
    static QObjectList shownWindows();
};

} // namespace vistrel
