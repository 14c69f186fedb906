#include "Widgets/OVNNoEscapePanel.h"

#include <QKeyEvent>

namespace vistrel {

OVNNoEscapePanel::OVNNoEscapePanel(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

void OVNNoEscapePanel::keyPressEvent(QKeyEvent* event)
{
    // QDialog turns the cancel key into reject(); swallowing it keeps the panel open.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vistrel
