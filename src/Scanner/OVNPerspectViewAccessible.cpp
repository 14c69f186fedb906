/*
 * Presents the quadrilateral editor to Qt's accessibility as a grouping with four indicator
 * children, one for each corner. The installed factory builds the interface for a view, and the
 * interface builds each corner the first time child() is asked for it. A corner stores just its
 * parent and an index from 0 to 3, which OVNPerspect::kCornerHandles turns into a handle number.
 * Names, positions and states are read from the view at each query, so nothing here has to be
 * updated when a corner moves.
 */
#include "Scanner/OVNPerspectViewAccessible.h"

#include "Scanner/OVNPerspect.h"
#include "Scanner/OVNPerspectView.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <iterator>

namespace vistrel {

// One corner of the quadrilateral; lives as long as the view's interface.
class OVNPerspectViewAccessible::Corner : public QAccessibleInterface {
public:
    Corner(const OVNPerspectViewAccessible* parent, int index)
        : parent_(parent)
        , index_(index)
    {
    }

    bool isValid() const override { return parent_->isValid(); }
    // A corner has no QObject behind it, so its place in the tree comes from parent() alone.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return const_cast<OVNPerspectViewAccessible*>(parent_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Indicator; }
    void setText(QAccessible::Text, const QString&) override { }

    QString text(QAccessible::Text t) const override
    {
        static const char* const kNames[4] = {
            QT_TRANSLATE_NOOP("vistrel::OVNPerspectView", "Top Left Corner"),
            QT_TRANSLATE_NOOP("vistrel::OVNPerspectView", "Top Right Corner"),
            QT_TRANSLATE_NOOP("vistrel::OVNPerspectView", "Bottom Left Corner"),
            QT_TRANSLATE_NOOP("vistrel::OVNPerspectView", "Bottom Right Corner"),
        };
        OVNPerspectView* view = parent_->perspectView();
        switch (t) {
        case QAccessible::Name:
        case QAccessible::Description:
            // The table holds untranslated source strings that are only marked for extraction, so
            // the lookup happens here, at each query.
            return QCoreApplication::translate("vistrel::OVNPerspectView", kNames[index_]);
        case QAccessible::Value: {
            const QPointF p = view->currentPerspect()->cornerOfHandle(OVNPerspect::kCornerHandles[index_]);
            QLocale locale;
            // Without this a group separator could be mistaken for the comma between the
            // coordinates: x 1234 and y 567 would read "1,234, 567" in English instead of "1234,
            // 567".
            locale.setNumberOptions(QLocale::OmitGroupSeparator);
            //: A corner's position in picture pixels: x, then y counted from the bottom.
            return QCoreApplication::translate("vistrel::OVNPerspectView", "%1, %2")
                .arg(locale.toString(p.x(), 'f', 0), locale.toString(p.y(), 'f', 0));
        }
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        OVNPerspectView* view = parent_->perspectView();
        // Rounds outward to whole pixels, so the rectangle covers the handle's partly filled edge
        // pixels too.
        const QRect local = view->cornerRectInViewport(OVNPerspect::kCornerHandles[index_]).toAlignedRect();
        return QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        OVNPerspectView* view = parent_->perspectView();
        s.focusable = true;
        s.selectable = true;
        s.movable = true;
        const bool chosen = view->selectedCorner() == OVNPerspect::kCornerHandles[index_];
        s.selected = chosen;
        // The choice outlives the view's keyboard focus, so a corner can be selected without being
        // focused.
        s.focused = chosen && view->hasFocus();
        s.invisible = !view->isVisible();
        return s;
    }

private:
    const OVNPerspectViewAccessible* parent_;
    int index_;
};

OVNPerspectViewAccessible::OVNPerspectViewAccessible(OVNPerspectView* view)
    : QAccessibleWidget(view, QAccessible::Grouping)
{
}

// The corners keep a bare pointer to this object, so they are removed from the accessibility cache
// and deleted with it. Corners nobody asked for are still null and are skipped.
OVNPerspectViewAccessible::~OVNPerspectViewAccessible()
{
    for (QAccessibleInterface* corner : corners_) {
        if (corner) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(corner));
        }
    }
}

void OVNPerspectViewAccessible::install()
{
    // The initializer of a static local runs once, so calling install() again adds no second
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className == QLatin1String("vistrel::OVNPerspectView") && object && object->isWidgetType()) {
                return new OVNPerspectViewAccessible(static_cast<OVNPerspectView*>(object));
            }
            // Null lets Qt go on to its other factories; this one is asked about objects of other
            // classes as well.
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}

int OVNPerspectViewAccessible::indexOfCorner(int handle)
{
    const int* begin = std::begin(OVNPerspect::kCornerHandles);
    const int* end = std::end(OVNPerspect::kCornerHandles);
    const int* found = std::find(begin, end, handle);
    // Handle 6 is third in the table and gives 2; 0, which stands for no chosen corner, is not in
    // it and gives −1.
    return found == end ? -1 : int(found - begin);
}

OVNPerspectView* OVNPerspectViewAccessible::perspectView() const
{
    return static_cast<OVNPerspectView*>(widget());
}

int OVNPerspectViewAccessible::childCount() const
{
    return 4;
}

QAccessibleInterface* OVNPerspectViewAccessible::child(int index) const
{
    if (index < 0 || index >= 4) {
        return nullptr;
    }
    // The array is mutable so that this const method can fill it; later calls return the same
    // object, which keeps a corner's identity stable.
    if (!corners_[index]) {
        corners_[index] = new Corner(this, index);
        // Registered so that the accessibility cache owns it and hands out a stable id.
        QAccessible::registerAccessibleInterface(corners_[index]);
    }
    return corners_[index];
}

// Compares with the corners made so far and creates none, since a corner not yet made cannot be
// the one passed in.
int OVNPerspectViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < 4; ++i) {
        if (corners_[i] && corners_[i] == child) {
            return i;
        }
    }
    return -1;
}

// Agrees with the focused state a corner reports: null unless a corner is chosen and the view has
// the focus.
QAccessibleInterface* OVNPerspectViewAccessible::focusChild() const
{
    const int index = indexOfCorner(perspectView()->selectedCorner());
    return index >= 0 && perspectView()->hasFocus() ? child(index) : nullptr;
}

// Takes screen coordinates, as rect() returns them. Where handles overlap, the lower index wins.
QAccessibleInterface* OVNPerspectViewAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < 4; ++i) {
        if (child(i)->rect().contains(x, y)) {
            return child(i);
        }
    }
    return nullptr;
}

} // namespace vistrel
