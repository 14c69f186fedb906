#pragma once

#include <QObject>
#include <QPointer>

namespace vistrel {

// Keeps a double click to the widget its first click pressed. A click that changes the screen
// (a button that opens the next step) puts another control under the mouse, and the second
// click of a habitual double click would press that one: that second press is dropped. Install
// on the application; GUI thread only.
class DoubleClickGuard : public QObject {
    Q_OBJECT
public:
    explicit DoubleClickGuard(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> pressed_;
    quint64 pressTime_ = 0;
    quint64 doubleClickTime_ = 0;
    bool doubleClickAllowed_ = true;
};

} // namespace vistrel
