#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class QLabel;

namespace vistrel {

class SnapThumb;

// The accessible face of the snapshot thumbnail: a button named as its tooltip whose "Press"
// opens the saved picture, as a click does; hidden from screen readers while the thumbnail is
// not shown. GUI thread only.
class SnapThumbAccessible : public QAccessibleWidget {
public:
    explicit SnapThumbAccessible(SnapThumb* thumb);

    // Puts this interface in front of Qt's for the layer of every thumbnail, also for a layer
    // whose face Qt has made already.
    static void installFactory(QLabel* layer);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QPointer<SnapThumb> thumb_;
};

} // namespace vistrel
