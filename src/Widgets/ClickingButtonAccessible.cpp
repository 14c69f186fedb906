/*
 * Lets assistive tools read and operate buttons, check boxes and radio buttons. Qt asks
 * buttonFactory() for an interface, and a button gets one whose state and actions follow the live
 * widget. Its press and toggle actions end in click(), the same path as a user's click.
 */
#include "Widgets/ClickingButtonAccessible.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

namespace vistrel {

namespace {
QAccessible::Role roleOf(const QAbstractButton* button)
{
    if (qobject_cast<const QCheckBox*>(button))
        return QAccessible::CheckBox;
    if (qobject_cast<const QRadioButton*>(button))
        return QAccessible::RadioButton;
    return QAccessible::Button;
}

QAccessibleInterface* buttonFactory(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return new ClickingButtonAccessible(button);
    return nullptr;
}

// A lone & marks the shortcut letter and && stands for a real one: "&Open" becomes "Open". In "A
// && B" the pattern removes the second &, leaving "A & B"; the replace serves longer runs, as
// "&&&&" goes to "&&&" and then "&&".
QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace(QStringLiteral("&&"), QStringLiteral("&"));
}
} // namespace

ClickingButtonAccessible::ClickingButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, roleOf(button))
{
}

void ClickingButtonAccessible::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(buttonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QAbstractButton* ClickingButtonAccessible::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString ClickingButtonAccessible::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    // A name the base class finds wins; the label is only the fallback.
    if (t == QAccessible::Name && own.isEmpty())
        return withoutMnemonic(button()->text());
    return own;
}

QAccessible::State ClickingButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QAbstractButton* b = button();
    state.checkable = b->isCheckable();
    state.checked = b->isChecked();
    state.pressed = b->isDown();
    return state;
}

QStringList ClickingButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << (button()->isCheckable() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
}

void ClickingButtonAccessible::doAction(const QString& actionName)
{
    // Either name clicks, whatever the button's kind; on a disabled button the request ends here
    // without effect.
    if (actionName == toggleAction() || actionName == pressAction()) {
        if (widget()->isEnabled())
            button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

} // namespace vistrel
