/*
 * Checks where a small window is placed beside a main window, as a table of rectangles and
 * expected corners. Each result must also lie wholly on the usable screen.
 */
#include "Widgets/WindowPlacement.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A 1600 × 1000 screen whose top panel takes 30 pixels; a 330 × 290 interval window.
TEST(WindowPlacement, BesideTheMainWindowElseOverItsPictureAndAlwaysOnTheScreen)
{
    const QRect screen(0, 30, 1600, 970);
    const QSize frame(330, 290);
    const struct {
        const char* name;
        QRect main;
        QPoint expected;
    } cases[] = {
        { "on the right, tops level", QRect(100, 100, 900, 600), QPoint(1008, 100) },
        { "on the left when the right has no room", QRect(600, 100, 900, 600), QPoint(262, 100) },
        { "over the picture when neither side has room", QRect(157, 30, 1290, 900), QPoint(1037, 110) },
        { "up from the screen's bottom", QRect(100, 800, 900, 200), QPoint(1008, 710) },
        { "down from above the screen", QRect(100, -50, 900, 600), QPoint(1008, 30) },
        { "a main window wider than the screen", QRect(-100, 30, 1800, 970), QPoint(1270, 110) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint position = besideWindowPosition(c.main, frame, screen, 8, 80);
        EXPECT_EQ(position, c.expected) << position.x() << "," << position.y();
        EXPECT_TRUE(screen.contains(QRect(position, frame)));
    }
}

} // namespace
} // namespace vistrel
