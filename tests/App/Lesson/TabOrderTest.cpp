#include "App/Lesson/LessonRig.h"

#include "App/MainWindow.h"
#include "App/ToolbarBox.h"
#include "Canvas/OVNCanvasView.h"
#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/OVNCameraController.h"
#include "Capture/UI/OVNValueSlider.h"
#include "Widgets/OVNHoverButton.h"

#include <QApplication>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace vistrel::test {
namespace {

enum class Region { Top, Left, Picture, Bottom, Right, None };

class TabOrderTest : public LessonRig {
protected:
    // The keys go to the window's own focus widget, which is also what is read back: another
    // test's window on the same display may take the activation, and the application's focus
    // widget is empty while none of ours is active.
    void press(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QApplication::setActiveWindow(window());
        QTest::keyClick(window()->windowHandle(), Qt::Key_Tab, modifiers);
    }
    Region regionOf(const QWidget* widget)
    {
        MainWindow* main = app().mainWindow();
        const auto within = [widget](const QWidget* area) { return area == widget || area->isAncestorOf(widget); };
        if (within(main->boxTop()) || within(main->hideToolbarButton()))
            return Region::Top;
        if (within(main->boxLeft()))
            return Region::Left;
        if (within(app().canvasView()))
            return Region::Picture;
        if (within(main->boxBottom()))
            return Region::Bottom;
        if (within(main->boxRight()))
            return Region::Right;
        return Region::None;
    }
    QPoint placeOf(const QWidget* widget) { return widget->mapTo(window(), QPoint(0, 0)); }
};

// Real Tab presses walk the window in reading order: the mode buttons first, the rest of the top,
// the left toolbars, the picture, the bottom toolbars and the right one; Shift+Tab goes back.
TEST_F(TabOrderTest, TabRunsTopLeftPictureBottomRight)
{
    QWidget* canvas = app().canvasView();
    canvas->setFocus();
    std::vector<QWidget*> cycle { canvas };
    for (int presses = 0; presses < 200; ++presses) {
        press();
        QWidget* focus = window()->focusWidget();
        ASSERT_TRUE(focus);
        if (focus == canvas)
            break;
        cycle.push_back(focus);
    }
    ASSERT_EQ(window()->focusWidget(), canvas) << "Tab does not come round to the picture";

    MainWindow* main = app().mainWindow();
    const auto first = std::find(cycle.begin(), cycle.end(), main->btnModeCapture());
    ASSERT_NE(first, cycle.end());
    std::rotate(cycle.begin(), first, cycle.end());
    const std::vector<QWidget*> modes { main->btnModeCapture(), main->btnModePlayback(), main->btnModeDrawing(),
        main->btnModeScanner() };
    EXPECT_TRUE(std::equal(modes.begin(), modes.end(), cycle.begin()));

    std::vector<Region> seen;
    for (size_t i = 0; i < cycle.size(); ++i) {
        const Region region = regionOf(cycle[i]);
        ASSERT_NE(region, Region::None) << cycle[i]->objectName().toStdString();
        EXPECT_TRUE(seen.empty() || seen.back() <= region)
            << cycle[i]->accessibleName().toStdString() << " comes after a later part of the window";
        if (!seen.empty() && seen.back() == region) {
            const QPoint before = placeOf(cycle[i - 1]);
            const QPoint now = placeOf(cycle[i]);
            const bool across = region == Region::Top || region == Region::Bottom;
            EXPECT_LE(across ? before.x() : before.y(), across ? now.x() : now.y())
                << cycle[i]->accessibleName().toStdString();
        }
        if (seen.empty() || seen.back() != region)
            seen.push_back(region);
    }
    EXPECT_EQ(
        seen, (std::vector<Region> { Region::Top, Region::Left, Region::Picture, Region::Bottom, Region::Right }));
    const auto reached = [&](const QWidget* widget) { return std::count(cycle.begin(), cycle.end(), widget) == 1; };
    CaptureBottomToolbar* bottom = camera().bottomToolbar();
    for (const QWidget* expected :
        { static_cast<QWidget*>(main->btnAbout()), static_cast<QWidget*>(camera().leftToolbar()->sliderZoom()),
            static_cast<QWidget*>(bottom->btnRecord()), static_cast<QWidget*>(bottom->btnImageTune()),
            static_cast<QWidget*>(main->common_style_toolbar()->findChild<QSpinBox*>()) })
        EXPECT_TRUE(reached(expected)) << expected->accessibleName().toStdString();

    // Back: from the first mode button to the last control of the right toolbar, then on back.
    main->btnModeCapture()->setFocus();
    press(Qt::ShiftModifier);
    EXPECT_EQ(window()->focusWidget(), cycle.back());
    press(Qt::ShiftModifier);
    EXPECT_EQ(window()->focusWidget(), cycle[cycle.size() - 2]);
}

} // namespace
} // namespace vistrel::test
