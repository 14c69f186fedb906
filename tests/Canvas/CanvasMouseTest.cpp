/*
 * Plays mouse and key input into the canvas view and checks the floating graphic, the bitmap and
 * the undo history. Pencil and eraser change the bitmap directly, whereas shapes, text and
 * pictures float above it as the current graphic until Return, a copy or another tool paints them,
 * or Escape drops them. Drags are queued and take effect in a later turn of the main loop or at
 * the release, so a test that looks in the middle of a drag has to call processEvents first.
 * Positions are in canvas units, on a canvas of 1920 by 1080.
 */
#include "CanvasTestSupport.h"

#include "Canvas/OVNCanvasUndoHistory.h"
#include "Canvas/OVNImage.h"
#include "Canvas/OVNLine.h"
#include "Canvas/OVNRectangle.h"
#include "Canvas/OVNSelection.h"
#include "Canvas/OVNText.h"
#include "Core/Settings.h"
#include "Export/TiffEncoding.h"
#include "Platform/Desktop/DialogService.h"

#include <QFile>
#include <QGraphicsTextItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cmath>

namespace vistrel::test {
namespace {

using CanvasMouse = CanvasFixture;

// Strokes and outlines come out in this colour unless a test sets another one.
const QRgb kRed = qRgba(255, 0, 0, 255);

TEST_F(CanvasMouse, PencilStrokePaintsTheBitmapAndIsOneUndoStep)
{
    view->canvasChangeTool(kCanvasToolPencil);
    stroke({ { 200, 200 }, { 300, 200 }, { 400, 200 } });
    EXPECT_EQ(pixel(200, 200), kRed);
    EXPECT_EQ(pixel(350, 200), kRed);
    EXPECT_EQ(pixel(350, 210), 0u);
    // All the drags between press and release belong to one undo step, however many points the
    // stroke has.
    EXPECT_EQ(view->undoHistory().undoCount(), 1);
    view->canvasUndo();
    EXPECT_EQ(pixel(350, 200), 0u);
    EXPECT_FALSE(view->canUndo());
    EXPECT_TRUE(view->canRedo());
}

TEST_F(CanvasMouse, DragsWaitForALaterTurnOfTheMainLoopAndKeepTheirOrder)
{
    view->canvasChangeTool(kCanvasToolPencil);
    press({ 100, 100 });
    drag({ 500, 100 });
    drag({ 500, 500 });
    // Nothing is painted yet, as both drags are still waiting.
    EXPECT_EQ(pixel(300, 100), 0u);
    processEvents();
    EXPECT_EQ(pixel(300, 100), kRed);
    EXPECT_EQ(pixel(500, 300), kRed);
    // Each queued drag keeps its own position. Had the two been merged into the last one, a
    // diagonal from 100, 100 to 500, 500 would have painted this point.
    EXPECT_EQ(pixel(300, 300), 0u);
    release({ 500, 500 });
}

TEST_F(CanvasMouse, ReleaseHandlesTheDragsBeforeIt)
{
    view->canvasChangeTool(kCanvasToolRectangle);
    press({ 100, 100 });
    drag({ 300, 200 });
    // The release comes without processEvents in between, so it must work off the waiting drag
    // itself; otherwise the rectangle would have no size and be discarded.
    release({ 300, 200 });
    ASSERT_NE(view->currentGraphic(), nullptr);
    EXPECT_EQ(view->currentGraphic()->bounds(), QRectF(100, 100, 200, 100));
}

TEST_F(CanvasMouse, EraserClearsSquaresAtTheEventPositions)
{
    struct Case {
        double strokeWidth;
        int side;
    };
    // The side of the square does not grow in proportion to the stroke width: it is 24 for width 3
    // and 40 for width 10.
    for (const Case& c : { Case { 3, 24 }, Case { 10, 40 } }) {
        view->setImage(filledPicture({ 1920, 1080 }, Qt::green));
        view->setStrokeWidth(c.strokeWidth);
        view->setCanvasTool(kCanvasToolEraser);
        stroke({ { 500, 500 } });
        // With a side of 24 the half is 12, so columns 488 to 511 are cleared while 487 and 512
        // keep their colour.
        const int half = c.side / 2;
        EXPECT_EQ(qAlpha(pixel(500 - half, 500 - half)), 0) << c.side;
        EXPECT_EQ(qAlpha(pixel(500 + half - 1, 500 + half - 1)), 0) << c.side;
        EXPECT_EQ(qAlpha(pixel(500 + half, 500)), 255) << c.side;
        EXPECT_EQ(qAlpha(pixel(500 - half - 1, 500)), 255) << c.side;
    }
}

TEST_F(CanvasMouse, EveryShapeToolDragsOutItsGraphicAndPaintsItOnReturn)
{
    struct Case {
        int tool;
        QPointF paintedPoint;
    };
    // The ellipse is sampled at its centre, which only its fill reaches. The rectangle is sampled
    // on its left edge and the line and arrow on their diagonal.
    view->setFillColor(QColor(0, 0, 255, 255));
    for (const Case& c : { Case { kCanvasToolLine, { 300, 300 } }, Case { kCanvasToolArrow, { 300, 300 } },
             Case { kCanvasToolRectangle, { 200, 300 } }, Case { kCanvasToolEllipse, { 300, 300 } } }) {
        view->setImage(QImage());
        view->setCanvasTool(c.tool);
        stroke({ { 200, 200 }, { 300, 300 }, { 400, 400 } });
        ASSERT_NE(view->currentGraphic(), nullptr) << c.tool;
        EXPECT_EQ(view->currentGraphic()->bounds(), QRectF(200, 200, 200, 200)) << c.tool;
        // The graphic is still floating at this point, so the bitmap below it has to be untouched.
        EXPECT_EQ(view->image().pixel(c.paintedPoint.toPoint()), 0u) << c.tool;
        view->insertNewline();
        EXPECT_EQ(view->currentGraphic(), nullptr);
        EXPECT_NE(qAlpha(view->image().pixel(c.paintedPoint.toPoint())), 0) << c.tool;
    }
}

TEST_F(CanvasMouse, SelectionToolMarksARegionThatIsNeverPainted)
{
    view->setCanvasTool(kCanvasToolSelection);
    stroke({ { 100, 100 }, { 600, 500 } });
    ASSERT_NE(dynamic_cast<OVNSelection*>(view->currentGraphic()), nullptr);
    EXPECT_EQ(view->activeRegion(), QRectF(100, 100, 500, 400));
    EXPECT_TRUE(view->canCopyOrCut());
    view->insertNewline();
    // Return drops a selection without painting it, so no undo step appears and the active region
    // is the whole canvas again.
    EXPECT_FALSE(view->canUndo());
    EXPECT_EQ(view->activeRegion(), QRectF(0, 0, 1920, 1080));
}

TEST_F(CanvasMouse, AClickWithoutADragLeavesNoRectangle)
{
    view->setCanvasTool(kCanvasToolRectangle);
    stroke({ { 300, 300 } });
    EXPECT_EQ(view->currentGraphic(), nullptr);
}

TEST_F(CanvasMouse, AHorizontalLineIsKeptAndATinyOneIsDiscarded)
{
    view->setCanvasTool(kCanvasToolLine);
    stroke({ { 100, 300 }, { 200, 300 } });
    ASSERT_NE(dynamic_cast<OVNLine*>(view->currentGraphic()), nullptr);
    // The line's bounds have no height, so empty bounds alone must not decide that a graphic is
    // discarded. The stroke further down, 2 units each way, is too small to keep.
    EXPECT_EQ(view->currentGraphic()->bounds(), QRectF(100, 300, 100, 0));
    view->insertNewline();
    EXPECT_EQ(pixel(150, 300), kRed);

    stroke({ { 500, 500 }, { 502, 502 } });
    EXPECT_EQ(view->currentGraphic(), nullptr);
}

TEST_F(CanvasMouse, AGraphicMovedOffTheCanvasIsDiscarded)
{
    view->setCanvasTool(kCanvasToolRectangle);
    stroke({ { 100, 100 }, { 300, 300 } });
    ASSERT_NE(view->currentGraphic(), nullptr);
    // The drag moves the rectangle by -400 both ways, from 100 to 300 to -300 to -100, wholly
    // outside the canvas. It is discarded without reaching the bitmap, hence no undo step.
    stroke({ { 200, 200 }, { 0, 0 }, { -200, -200 } });
    EXPECT_EQ(view->currentGraphic(), nullptr);
    EXPECT_FALSE(view->canUndo());
}

TEST_F(CanvasMouse, TheBodyMovesTheGraphic)
{
    view->setCanvasTool(kCanvasToolRectangle);
    stroke({ { 100, 100 }, { 300, 300 } });
    // The press lands inside the body, so the rectangle moves by the drag's 60, 40 and keeps its
    // size.
    stroke({ { 200, 200 }, { 260, 240 } });
    ASSERT_NE(view->currentGraphic(), nullptr);
    EXPECT_EQ(view->currentGraphic()->bounds(), QRectF(160, 140, 200, 200));
}

TEST_F(CanvasMouse, BottomRightHandleDraggedPastTheLeftEdgeContinuesAsBottomLeft)
{
    view->setCanvasTool(kCanvasToolRectangle);
    stroke({ { 100, 100 }, { 300, 200 } });
    press({ 300, 200 });
    // Handle 8 is the bottom right corner and 6 the bottom left.
    EXPECT_EQ(view->resizingHandle(), 8);
    drag({ 50, 250 });
    processEvents();
    // The pointer at 50 has passed the left edge at 100. The old left edge becomes the right one
    // and stays put, the rectangle spans 50 to 100, and the drag goes on with the mirrored handle.
    EXPECT_EQ(view->resizingHandle(), 6);
    EXPECT_EQ(view->currentGraphic()->bounds(), QRectF(50, 100, 50, 150));
    drag({ 80, 260 });
    processEvents();
    release({ 80, 260 });
    // The next drag moves the left edge and the bottom: from 80 to 100 is a width of 20, and from
    // 100 to 260 a height of 160. With the old handle the right edge would have moved instead.
    EXPECT_EQ(view->currentGraphic()->bounds(), QRectF(80, 100, 20, 160));
}

TEST_F(CanvasMouse, AClickWithTheTextToolOpensAnEditorOnAFittingTextBox)
{
    view->setCanvasTool(kCanvasToolText);
    stroke({ { 400, 400 } });
    auto* text = dynamic_cast<OVNText*>(view->currentGraphic());
    ASSERT_NE(text, nullptr);
    ASSERT_NE(view->editingView(), nullptr);
    EXPECT_EQ(text->contents()->toPlainText(), "Text");
    const double h = OVNGraphicHandleWidth;
    // A width this large keeps the text from wrapping, so its natural size is measured. The box
    // adds one handle width to each side length and rounds up.
    const QSizeF measured = text->natureSizeForWidth(1e7);
    EXPECT_EQ(text->bounds(), QRectF(400, 400, std::ceil(measured.width() + h), std::ceil(measured.height() + h)));
    EXPECT_GT(measured.width(), 2 * OVNText::kLineFragmentPadding);
    EXPECT_EQ(view->scene()->focusItem(), text->editingTextItem());

    // All of "Text" is selected, so typing replaces it; the box grows downward by lines.
    typeTextIntoEditor("Hello");
    EXPECT_EQ(text->contents()->toPlainText(), "Hello");
    const double heightBefore = text->bounds().height();
    typeIntoEditor(Qt::Key_Return, "\r");
    typeTextIntoEditor("World");
    processEvents();
    EXPECT_GT(text->bounds().height(), heightBefore);
    const QRectF grown = text->bounds();
    // Two Backspaces leave "Wor" on the second line, so there are still two lines and the box
    // keeps its bounds.
    typeIntoEditor(Qt::Key_Backspace);
    typeIntoEditor(Qt::Key_Backspace);
    processEvents();
    EXPECT_EQ(text->bounds(), grown);
    grabScreenshot("text-editing");

    // The area has to be read before insertNewline, which paints the text and ends the graphic
    // that this pointer refers to.
    const QRect textArea = text->textBounds().toAlignedRect();
    view->insertNewline();
    EXPECT_EQ(view->editingView(), nullptr);
    const QImage painted = view->image().copy(textArea);
    int inked = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            // Counts clearly red, mostly opaque pixels and leaves out faint edge pixels. Only a
            // minimum is required, since the exact number depends on the font.
            inked += qAlpha(painted.pixel(x, y)) > 128 && qRed(painted.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 50);
    grabScreenshot("text-painted");
}

TEST_F(CanvasMouse, TheTextColourIsTheStrokeColourWhenTheEditorOpened)
{
    view->setCanvasTool(kCanvasToolText);
    stroke({ { 400, 400 } });
    auto* text = dynamic_cast<OVNText*>(view->currentGraphic());
    ASSERT_NE(text, nullptr);
    // The text took its colour when the editor opened, so a later change of the stroke colour must
    // reach neither the graphic nor the editor.
    view->setStrokeColor(Qt::blue);
    EXPECT_EQ(text->textColor(), QColor(Qt::red));
    EXPECT_EQ(text->editingTextItem()->defaultTextColor(), QColor(Qt::red));
}

TEST_F(CanvasMouse, EscapeDiscardsAndReturnPaints)
{
    view->setCanvasTool(kCanvasToolRectangle);
    stroke({ { 100, 100 }, { 300, 300 } });
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_EQ(view->currentGraphic(), nullptr);
    EXPECT_EQ(pixel(100, 200), 0u);
    stroke({ { 100, 100 }, { 300, 300 } });
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(view->currentGraphic(), nullptr);
    EXPECT_EQ(pixel(100, 200), kRed);
}

TEST_F(CanvasMouse, PressingTheActiveToolTurnsItOffAndAnotherToolPaintsTheGraphic)
{
    view->canvasChangeTool(kCanvasToolRectangle);
    stroke({ { 100, 100 }, { 300, 300 } });
    // Choosing another tool paints the floating rectangle first. Choosing the tool that is already
    // active switches to no tool.
    view->canvasChangeTool(kCanvasToolEllipse);
    EXPECT_EQ(view->canvasTool(), kCanvasToolEllipse);
    EXPECT_EQ(view->currentGraphic(), nullptr);
    EXPECT_EQ(pixel(100, 200), kRed);
    view->canvasChangeTool(kCanvasToolEllipse);
    EXPECT_EQ(view->canvasTool(), kCanvasToolNone);
}

TEST_F(CanvasMouse, CopyOfASelectionFloatsThePixelsAndLeavesTheBitmap)
{
    view->setImage(filledPicture({ 1920, 1080 }, Qt::green));
    view->emptyUndo();
    view->setCanvasTool(kCanvasToolSelection);
    stroke({ { 100, 100 }, { 300, 300 } });
    // A deep copy, so that the comparison below does not share its pixels with the view.
    const QImage before = view->image().copy();
    view->canvasCopy();
    auto* floating = dynamic_cast<OVNImage*>(view->currentGraphic());
    ASSERT_NE(floating, nullptr);
    // The copy floats 72 units right and down of the original, so 100 becomes 172. It has not been
    // painted, so the bitmap is unchanged and there is nothing to undo.
    EXPECT_EQ(floating->bounds(), QRectF(172, 172, 200, 200));
    EXPECT_EQ(floating->contents().size(), QSize(200, 200));
    EXPECT_EQ(view->image(), before);
    EXPECT_FALSE(view->canUndo());
}

TEST_F(CanvasMouse, CutOfASelectionClearsItAndOneUndoRestoresItWhileTheCopyFloats)
{
    view->setImage(filledPicture({ 1920, 1080 }, Qt::green));
    view->emptyUndo();
    view->setCanvasTool(kCanvasToolSelection);
    stroke({ { 100, 100 }, { 300, 300 } });
    view->canvasCut();
    ASSERT_NE(dynamic_cast<OVNImage*>(view->currentGraphic()), nullptr);
    EXPECT_EQ(qAlpha(pixel(150, 150)), 0);
    EXPECT_EQ(qAlpha(pixel(99, 150)), 255);
    EXPECT_EQ(view->undoHistory().undoCount(), 1);
    // The cleared area is the only undoable part of the cut. Undo refills it and leaves the
    // floating copy alone, so the cut pixels then exist twice.
    view->canvasUndo();
    EXPECT_EQ(pixel(150, 150), qRgba(0, 255, 0, 255));
    EXPECT_NE(dynamic_cast<OVNImage*>(view->currentGraphic()), nullptr);
}

TEST_F(CanvasMouse, CopyOfAShapeStampsItAndFloatsADuplicate)
{
    view->setCanvasTool(kCanvasToolRectangle);
    stroke({ { 100, 100 }, { 300, 300 } });
    // A shape is not in the bitmap yet, so copying first paints the original in place and then
    // floats the duplicate.
    view->canvasCopy();
    ASSERT_NE(view->currentGraphic(), nullptr);
    EXPECT_EQ(view->currentGraphic()->bounds(), QRectF(172, 172, 200, 200));
    EXPECT_EQ(pixel(100, 200), kRed);
    // The duplicate covers 172 to 372, so this point lies on its right edge and must stay empty
    // until it is painted.
    EXPECT_EQ(pixel(371, 250), 0u);
}

TEST_F(CanvasMouse, ImportFitsThePictureIntoTheCanvas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("wide.png");
    ASSERT_TRUE(filledPicture({ 4000, 1000 }, Qt::blue).save(path));
    ASSERT_TRUE(view->importImageFromFile(path));
    ASSERT_NE(dynamic_cast<OVNImage*>(view->currentGraphic()), nullptr);
    // The width decides the scale, 1920 / 4000 = 0.48, which gives a height of 480. The remaining
    // 600 rows are split evenly, so the picture starts at 300.
    EXPECT_EQ(view->currentGraphic()->bounds(), QRectF(0, 300, 1920, 480));
    EXPECT_EQ(pixel(960, 540), 0u);
    grabScreenshot("import");
    view->insertNewline();
    EXPECT_EQ(pixel(960, 540), qRgba(0, 0, 255, 255));

    const QString broken = folder.filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // Unreadable content is reported by the return value, and no graphic is left floating.
    EXPECT_FALSE(view->importImageFromFile(broken));
    EXPECT_EQ(view->currentGraphic(), nullptr);
}

// The import dialog offers TIFF, the scanner's export format; it needs Qt's TIFF reader.
TEST_F(CanvasMouse, ImportReadsTiffPictures)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("page.tiff");
    const QByteArray tiff = TIFFDataWithProperties(filledPicture({ 960, 720 }, Qt::blue), ExportOptions());
    ASSERT_FALSE(tiff.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tiff);
    // Closing writes out the buffered bytes before the import opens the same path.
    file.close();
    ASSERT_TRUE(view->importImageFromFile(path)) << "no TIFF reader: is qt6-image-formats-plugins installed?";
    ASSERT_NE(dynamic_cast<OVNImage*>(view->currentGraphic()), nullptr);
    // The picture already fits into the canvas, so it keeps its size and is not enlarged.
    EXPECT_EQ(view->currentGraphic()->bounds().size(), QSizeF(960, 720));
    view->insertNewline();
    EXPECT_EQ(pixel(960, 540), qRgba(0, 0, 255, 255));
}

// Answers at once instead of opening windows: alerts get their first button, and the save and open
// panels both return path. The last save request is kept so that a test can see what the panel
// would have offered.
class AnsweringDialogs : public DialogService {
public:
    int runAlert(QWidget*, const AlertRequest&) override { return 0; }
    void presentError(QWidget*, const ErrorReport&) override { }
    std::optional<QString> runSavePanel(QWidget*, const SavePanelRequest& request) override
    {
        saveRequest = request;
        return path;
    }
    QStringList runOpenPanel(QWidget*, const OpenPanelRequest&) override { return { path }; }

    QString path;
    SavePanelRequest saveRequest;
};

TEST_F(CanvasMouse, ExportWritesTheSelectionTheFloatingGraphicOrTheCanvas)
{
    QTemporaryDir folder;
    AnsweringDialogs dialogs;
    dialogs.path = folder.filePath("export.png");
    // The service is registered by address and lives on this test's stack, so it has to be taken
    // out again before the test ends.
    setDialogService(&dialogs);
    setSettingObject("saveLocation", folder.path());

    view->canvasChangeTool(kCanvasToolPencil);
    stroke({ { 100, 100 }, { 200, 100 } });
    // Nothing is floating or selected, so the whole canvas is written.
    view->canvasExport();
    EXPECT_EQ(dialogs.saveRequest.directory, folder.path()) << "the panel opens in the save folder";
    EXPECT_TRUE(dialogs.saveRequest.proposedName.contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.png$")))
        << dialogs.saveRequest.proposedName.toStdString();
    QImage written(dialogs.path);
    EXPECT_EQ(written.size(), QSize(1920, 1080));
    EXPECT_EQ(written.pixel(150, 100), kRed);

    view->canvasChangeTool(kCanvasToolRectangle);
    stroke({ { 400, 400 }, { 500, 450 } });
    view->canvasExport();
    written = QImage(dialogs.path);
    // With a shape floating, only the shape is written. The picture has the size of its drawing
    // bounds, rounded up, which include the outline and so exceed the 100 by 50 that was dragged.
    const QRectF frame = view->currentGraphic()->drawingBounds();
    EXPECT_EQ(written.size(), QSize(int(std::ceil(frame.width())), int(std::ceil(frame.height()))));
    // The PNG keeps transparency: the half-transparent fill stays at alpha 128 and the corner
    // outside the outline is empty.
    EXPECT_EQ(qAlpha(written.pixel(written.width() / 2, written.height() / 2)), 128);
    EXPECT_EQ(written.pixel(0, 0), 0u);
    EXPECT_EQ(written.pixel(int(400 - frame.x()), written.height() / 2), kRed);
    // Drops the rectangle, as the tool change below would otherwise paint it into the bitmap.
    view->cancelOperation();

    view->canvasChangeTool(kCanvasToolSelection);
    stroke({ { 80, 80 }, { 240, 120 } });
    view->canvasExport();
    written = QImage(dialogs.path);
    EXPECT_EQ(written.size(), QSize(160, 40));
    // The selection starts at 80, 80, so this pixel is canvas point 150, 100, on the pencil line.
    EXPECT_EQ(written.pixel(70, 20), kRed);
    setDialogService(nullptr);
}

TEST_F(CanvasMouse, APencilPressThatPaintsTheFloatingGraphicIsOneUndoStep)
{
    view->setCanvasTool(kCanvasToolRectangle);
    stroke({ { 100, 100 }, { 300, 300 } });
    // Unlike canvasChangeTool, setCanvasTool leaves the rectangle floating, so it is the pencil
    // press that paints it. Rectangle and stroke then share one undo step, and a single undo
    // removes both.
    view->setCanvasTool(kCanvasToolPencil);
    stroke({ { 800, 800 }, { 900, 800 } });
    EXPECT_EQ(pixel(100, 200), kRed);
    EXPECT_EQ(pixel(850, 800), kRed);
    EXPECT_EQ(view->undoHistory().undoCount(), 1);
    view->canvasUndo();
    EXPECT_EQ(pixel(100, 200), 0u);
    EXPECT_EQ(pixel(850, 800), 0u);
}

TEST_F(CanvasMouse, HistoryKeepsTwentyGroupsAndUndoRedoIsExact)
{
    view->canvasChangeTool(kCanvasToolPencil);
    // One stroke more than the history holds, so the first one, at 100, can no longer be undone
    // and survives the twenty undos below, while the second, at 140, disappears.
    for (int i = 0; i < 21; ++i) {
        stroke({ { 100.0 + 40 * i, 100 }, { 100.0 + 40 * i, 600 } });
    }
    EXPECT_EQ(view->undoHistory().undoCount(), 20);
    const QImage before = view->image().copy();
    view->canvasUndo();
    EXPECT_NE(view->image(), before);
    view->canvasRedo();
    EXPECT_EQ(view->image(), before);
    for (int i = 0; i < 20; ++i) {
        view->canvasUndo();
    }
    EXPECT_FALSE(view->canUndo());
    EXPECT_EQ(pixel(100, 300), kRed);
    EXPECT_EQ(pixel(140, 300), 0u);

    view->canvasRedo();
    // Only one of the undone steps has been redone, so there are others left for the new stroke to
    // discard.
    EXPECT_TRUE(view->canRedo());
    stroke({ { 1500, 100 }, { 1500, 600 } });
    EXPECT_FALSE(view->canRedo());
}

TEST_F(CanvasMouse, ScreenshotShowsShapesHandlesAndThePencilOutline)
{
    view->canvasChangeTool(kCanvasToolPencil);
    stroke({ { 100, 100 }, { 400, 300 }, { 700, 150 } });
    view->canvasChangeTool(kCanvasToolArrow);
    stroke({ { 200, 800 }, { 900, 500 } });
    // Paints the arrow, while the ellipse drawn after it stays floating, so the picture shows both
    // a painted shape and one with its handles.
    view->insertNewline();
    view->setFillColor(QColor(0, 0, 255, 128));
    view->canvasChangeTool(kCanvasToolEllipse);
    stroke({ { 1000, 200 }, { 1600, 700 } });
    const QImage shot = grabScreenshot("shapes");
    EXPECT_EQ(shot.size(), QSize(960, 540));
}

} // namespace
} // namespace vistrel::test
