/*
 * Checks that the three toolbars and the canvas view stay in step in both directions: button
 * clicks change the view, and changes in the view update the buttons. Each test builds its
 * toolbars on the fixture's view, then acts through clicks, strokes or direct calls and reads both
 * sides. Toolbars are local to the test body, so they are gone before TearDown destroys the view
 * they point to.
 */
#include "CanvasTestSupport.h"

#include "Canvas/OVNCanvasDrawingToolbar.h"
#include "Canvas/OVNCanvasStyleToolbar.h"
#include "Canvas/OVNCanvasUndoToolbar.h"
#include "Canvas/OVNGraphic.h"

#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace vistrel::test {
namespace {

using CanvasToolbars = CanvasFixture;

TEST_F(CanvasToolbars, ToolButtonsFollowTheCanvasToolAndChangeIt)
{
    OVNCanvasDrawingToolbar toolbar(view.get(), Qt::Vertical);
    const QStringList names { "Pencil", "Eraser", "Line", "Arrow", "Rectangle", "Ellipse", "Text", "Selection" };
    for (int tool = 1; tool <= 8; ++tool) {
        // Tool numbers start at 1 and the list at 0, so tool 3 is compared with names[2], "Line".
        EXPECT_EQ(toolbar.toolButton(tool)->accessibleName(), names[tool - 1]);
        EXPECT_EQ(toolbar.toolButton(tool)->toolTip(), names[tool - 1]);
        EXPECT_EQ(toolbar.toolButton(tool)->property("tag").toInt(), tool);
    }
    toolbar.toolButton(kCanvasToolLine)->click();
    EXPECT_EQ(view->canvasTool(), kCanvasToolLine);
    EXPECT_TRUE(toolbar.toolButton(kCanvasToolLine)->isChecked());
    // Here the change comes from the view, and the buttons must follow without a click.
    view->canvasChangeTool(kCanvasToolText);
    EXPECT_FALSE(toolbar.toolButton(kCanvasToolLine)->isChecked());
    EXPECT_TRUE(toolbar.toolButton(kCanvasToolText)->isChecked());
    // Clicking the tool that is already checked switches it off, leaving the canvas with no tool.
    toolbar.toolButton(kCanvasToolText)->click();
    EXPECT_EQ(view->canvasTool(), kCanvasToolNone);
    EXPECT_FALSE(toolbar.toolButton(kCanvasToolText)->isChecked());
}

TEST_F(CanvasToolbars, CopyCutUndoAndRedoAreEnabledByTheCanvas)
{
    OVNCanvasDrawingToolbar drawing(view.get(), Qt::Vertical);
    OVNCanvasUndoToolbar undo(view.get(), Qt::Vertical);
    EXPECT_FALSE(drawing.toolCopy()->isEnabled());
    EXPECT_FALSE(drawing.toolCut()->isEnabled());
    EXPECT_FALSE(undo.undoButton()->isEnabled());
    EXPECT_FALSE(undo.redoButton()->isEnabled());

    drawing.toolButton(kCanvasToolRectangle)->click();
    // The finished stroke leaves a graphic that can be copied, which is what enables both buttons.
    stroke({ { 100, 100 }, { 300, 300 } });
    EXPECT_TRUE(drawing.toolCopy()->isEnabled());
    EXPECT_TRUE(drawing.toolCut()->isEnabled());
    drawing.toolCopy()->click();
    EXPECT_TRUE(undo.undoButton()->isEnabled());
    undo.undoButton()->click();
    // The stroke and the copy leave a single undo step, so one undo uses it up and opens redo.
    EXPECT_FALSE(undo.undoButton()->isEnabled());
    EXPECT_TRUE(undo.redoButton()->isEnabled());
    drawing.toolCut()->click();
    EXPECT_FALSE(drawing.toolCopy()->isEnabled());
    // Cleaning is itself undoable, and as a new step it discards what could be redone.
    undo.cleanButton()->click();
    EXPECT_TRUE(undo.undoButton()->isEnabled());
    EXPECT_FALSE(undo.redoButton()->isEnabled());
}

TEST_F(CanvasToolbars, StrokeWidthControlSetsTheCanvasAndTheFloatingGraphic)
{
    OVNCanvasStyleToolbar style(view.get(), Qt::Horizontal);
    EXPECT_EQ(style.strokeWidthBox()->value(), 8);
    EXPECT_EQ(style.strokeWidthBox()->accessibleName(), "Stroke Width");
    view->setCanvasTool(kCanvasToolRectangle);
    stroke({ { 100, 100 }, { 300, 300 } });
    // The stroke is already finished, so the new width must reach the existing graphic as well as
    // the setting for later ones.
    style.strokeWidthBox()->setValue(20);
    EXPECT_EQ(view->strokeWidth(), 20);
    EXPECT_EQ(view->currentGraphic()->strokeWidth(), 20);
}

TEST_F(CanvasToolbars, ScreenshotOfTheThreeToolbars)
{
    QWidget window;
    // The window owns the toolbars as their parent and deletes them when it leaves scope.
    auto* drawing = new OVNCanvasDrawingToolbar(view.get(), Qt::Horizontal, &window);
    auto* undo = new OVNCanvasUndoToolbar(view.get(), Qt::Horizontal, &window);
    auto* style = new OVNCanvasStyleToolbar(view.get(), Qt::Horizontal, &window);
    drawing->move(0, 0);
    undo->move(0, 50);
    style->move(0, 100);
    for (QWidget* toolbar :
        { static_cast<QWidget*>(drawing), static_cast<QWidget*>(undo), static_cast<QWidget*>(style) }) {
        // The window has no layout to size its children, so each toolbar takes its own preferred
        // size before the grab.
        toolbar->adjustSize();
    }
    window.resize(600, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString folder = qEnvironmentVariable("VISTREL_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        window.grab().save(folder + "/toolbars.png");
    }
    EXPECT_GT(drawing->width(), 12 * 28);
}

} // namespace
} // namespace vistrel::test
