#include "Widgets/OVNNoEscapePanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

void pressEscape(QWidget& widget)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&widget, &escape);
}

TEST(OVNNoEscapePanel, EscapeLeavesItOpen)
{
    OVNNoEscapePanel panel;
    int rejected = 0;
    QObject::connect(&panel, &QDialog::rejected, [&rejected] { ++rejected; });
    panel.show();
    pressEscape(panel);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(rejected, 0);

    // An ordinary dialog closes on the same key, and the panel still closes when asked to.
    QDialog dialog;
    dialog.show();
    pressEscape(dialog);
    EXPECT_FALSE(dialog.isVisible());
    panel.close();
    EXPECT_FALSE(panel.isVisible());
}

} // namespace
} // namespace vistrel
