#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace vistrel {

// The accessible face of every button: its "Press" or "Toggle" action clicks the button, as a
// mouse click would, so that the button's action runs. Qt's own toggle only flips the checked
// state without emitting clicked(), which left a "recording" button showing the stop symbol
// while nothing recorded. GUI thread only.
class ClickingButtonAccessible : public QAccessibleWidget {
public:
    explicit ClickingButtonAccessible(QAbstractButton* button);

    // Puts this interface in front of Qt's for every QAbstractButton made afterwards; call once
    // after the application object exists and before the first window is shown.
    static void installFactory();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton* button() const;
};

} // namespace vistrel
