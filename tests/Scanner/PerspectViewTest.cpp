/*
 * Drives an OVNPerspectView in a shown window with synthesised mouse, key and focus events, and
 * checks which corner moves, how far, and what is announced. The fixture sets zoom and canvas,
 * then the bounds, then the four corners, and starts counting change notifications last, so a
 * test's count begins at zero. Tests give positions in picture coordinates, whose y runs upward;
 * the fixture maps them to viewport pixels and the view has to map them back. The notification
 * centre outlives each window, so the fixture disconnects before the window goes.
 */
#include "Scanner/OVNPerspectView.h"

#include "Core/NotificationCenter.h"
#include "Core/ViewMapping.h"
#include "Scanner/OVNPerspect.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace vistrel {
namespace {

// The judged geometry: a 1000 × 800 view over a 4000 × 3000 picture at zoom 0.85. One picture
// pixel is 0.2125 screen points; handles are 56 pixels wide.
class PerspectViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        view = new OVNPerspectView;
        view->setFixedSize(1000, 800);
        after = new QLineEdit;
        // Adding a widget to the layout makes the window its parent, so the window owns the view
        // and the line edit and the raw pointers end with it.
        layout->addWidget(view);
        layout->addWidget(after);
        // Fit takes the smaller of 1000 / 4000 = 0.25 and 800 / 3000 = 0.267, and 0.25 × 0.85
        // gives the scale of 0.2125. The handle width leaves the zoom out: 14 / 0.25 = 56.
        view->setRelScale(0.85);
        view->setCanvasSize(QSizeF(4000, 3000));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        view->updateBounds();
        OVNPerspect* p = view->currentPerspect();
        // The scanner's starting quadrilateral: one eighth in from each edge.
        p->setTopLeft({ 500, 2625 });
        p->setTopRight({ 3500, 2625 });
        p->setBottomLeft({ 500, 375 });
        p->setBottomRight({ 3500, 375 });
        // Comes last so that the corner setters above cannot add to the count.
        connect();
    }

    void TearDown() override
    {
        // The connection has no receiver object that would end it, and its lambda holds this. Left
        // in place, it would let a later notification write into a destroyed fixture.
        QObject::disconnect(connection);
        window.reset();
    }

    void connect()
    {
        connection = QObject::connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted,
            [this](const QString& name, QObject* object) {
                // The centre serves the whole process, so both the name and the sender are
                // compared.
                if (name == QLatin1String("OVNPerspectiveChanged") && object == view) {
                    ++changes;
                }
            });
    }

    QPointF viewportPoint(QPointF picturePoint) const { return view->viewportTransform().map(picturePoint); }

    // sendEvent() delivers before it returns, so a test can check the view on its next line.
    // button is the one that caused the event and buttons are those held after it, which is why a
    // drag passes NoButton with the left one held and a release the reverse.
    void send(QEvent::Type type, QPointF picturePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF at = viewportPoint(picturePoint);
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void press(QPointF p) { send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void drag(QPointF p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF p) { send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void hover(QPointF p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    Qt::CursorShape cursor() const { return view->viewport()->cursor().shape(); }

    std::unique_ptr<QWidget> window;
    OVNPerspectView* view = nullptr;
    // The next widget in the tab order, there to receive the focus when Tab leaves the view.
    QLineEdit* after = nullptr;
    QMetaObject::Connection connection;
    int changes = 0;
};

TEST_F(PerspectViewFixture, TheJudgedViewGetsItsBoundsAndHandleSize)
{
    // The view shows 1000 / 0.2125 = 4705.88 by 800 / 0.2125 = 3764.71 picture pixels around
    // (2000, 1500), so its left edge is at 2000 − 2352.94 = −352.94.
    const QRectF b = view->bounds();
    EXPECT_NEAR(b.x(), -352.941176, 1e-5);
    EXPECT_NEAR(b.y(), -382.352941, 1e-5);
    EXPECT_NEAR(b.width(), 4705.882353, 1e-5);
    EXPECT_NEAR(b.height(), 3764.705882, 1e-5);
    EXPECT_DOUBLE_EQ(view->scale(), 0.2125);
    EXPECT_DOUBLE_EQ(OVNGraphicHandleWidth, 56.0);
    EXPECT_EQ(viewportPoint({ 2000, 1500 }), QPointF(500, 400));

    // The same mapping as the picture view's for any zoom and anchor: the picture lies where
    // the shared mapping puts it, y turned upward, to the last fraction of a pixel.
    struct Case {
        double relScale;
        QPointF anchor;
    };
    for (const Case& c : { Case { 0.85, { 0.5, 0.5 } }, Case { 2.3, { 0.31, 0.77 } }, Case { 0.37, { 0.9, 0.05 } } }) {
        view->setRelScale(c.relScale);
        view->setAnchor(c.anchor);
        view->updateBounds();
        const auto mapping
            = ViewMapping::make(QSizeF(1000, 800), QSizeF(4000, 3000), ViewFitMode::Fit, c.relScale, c.anchor);
        ASSERT_TRUE(mapping);
        // The mapping measures upward from the view's lower edge while viewport rows run down,
        // hence 800 − top. At zoom 0.85 the picture's bottom is 382.35 × 0.2125 = 81.25 above that
        // edge, which is row 718.75.
        const QRectF picture = mapping->contentRectInView();
        const QPointF bottomLeft = viewportPoint({ 0, 0 });
        const QPointF topRight = viewportPoint({ 4000, 3000 });
        EXPECT_NEAR(bottomLeft.x(), picture.left(), 1e-6) << c.relScale;
        EXPECT_NEAR(bottomLeft.y(), 800 - picture.top(), 1e-6) << c.relScale;
        EXPECT_NEAR(topRight.x(), picture.right(), 1e-6) << c.relScale;
        EXPECT_NEAR(topRight.y(), 800 - picture.bottom(), 1e-6) << c.relScale;
        EXPECT_EQ(view->bounds(), mapping->viewRectInContent()) << c.relScale;
    }
}

TEST_F(PerspectViewFixture, TheHandleSizeFollowsTheFitScaleWithAFloorOfTwoPixels)
{
    struct Case {
        QSizeF canvas;
        double relScale;
        double handle;
    };
    // 14 / F; the zoom does not count; small pictures stop at 2.
    const Case cases[] = { { { 4000, 3000 }, 3.0, 56.0 }, { { 2000, 1600 }, 1.0, 28.0 }, { { 100, 80 }, 1.0, 2.0 } };
    // The first canvas fits at 0.25 and gives 56 although the zoom is 3; the second fits at 0.5
    // and gives 28; the third fits at 10, where 14 / 10 = 1.4 is raised to 2.
    for (const Case& c : cases) {
        view->setRelScale(c.relScale);
        view->setCanvasSize(c.canvas);
        EXPECT_DOUBLE_EQ(OVNGraphicHandleWidth, c.handle) << c.canvas.width();
    }
    // Fill uses the larger ratio.
    view->setFitMode(ViewFitMode::Fill);
    // The ratios are 1000 / 4000 = 0.25 and 800 / 1600 = 0.5. The zoom is still 1 from the last
    // case, so the scale is the larger ratio itself.
    view->setCanvasSize(QSizeF(4000, 1600));
    EXPECT_DOUBLE_EQ(view->scale(), 0.5);
}

TEST_F(PerspectViewFixture, HandlesAreTestedBeforeTheInside)
{
    // 20 pixels inside the top-left corner: within its 56-pixel handle and inside the shape.
    press({ 520, 2605 });
    EXPECT_EQ(view->mouseDragType(), kPerspectDragCorner);
    EXPECT_EQ(view->resizingHandle(), kUpperLeftHandle);
    EXPECT_EQ(cursor(), Qt::PointingHandCursor);
    drag({ 300, 2900 });
    drag({ 250, 2950 });
    // The corner lands on the pointer itself: the 20 pixels between the press and the corner are
    // not carried along. Each move posts one change, the release none.
    EXPECT_EQ(view->currentPerspect()->topLeft(), QPointF(250, 2950));
    EXPECT_EQ(changes, 2);
    release({ 250, 2950 });
    EXPECT_EQ(changes, 2);
}

TEST_F(PerspectViewFixture, AMoveDragShiftsAllCornersAndAMissStartsNothing)
{
    press({ 2000, 1500 });
    EXPECT_EQ(view->mouseDragType(), kPerspectDragMove);
    EXPECT_EQ(cursor(), Qt::ClosedHandCursor);
    drag({ 2100, 1450 });
    drag({ 2200, 1400 });
    const OVNPerspect* p = view->currentPerspect();
    // The two steps add up to (200, −100), taking (500, 2625) to (700, 2525). A move must count
    // from the previous position, or the first step would be added twice.
    EXPECT_EQ(p->topLeft(), QPointF(700, 2525));
    EXPECT_EQ(p->bottomRight(), QPointF(3700, 275));
    EXPECT_EQ(p->bounds(), QRectF(700, 275, 3000, 2250));
    EXPECT_EQ(changes, 2);
    release({ 2200, 1400 });
    EXPECT_EQ(cursor(), Qt::OpenHandCursor);

    // Off the path and the handles but inside the drawing bounds (which reach 28 pixels out).
    view->viewport()->setCursor(Qt::IBeamCursor);
    const int before = changes;
    // The bottom edge is now at y = 275. A point 20 below it is within the 28 that half a handle
    // adds, and 1500 away from either bottom corner.
    const QPointF miss(2200, 275 - 20);
    ASSERT_TRUE(p->drawingBounds().contains(miss));
    press(miss);
    EXPECT_EQ(view->mouseDragType(), kPerspectDragNone);
    // The I-beam set above is a marker: finding it still there shows that a missed press leaves
    // the cursor alone.
    EXPECT_EQ(cursor(), Qt::IBeamCursor);
    drag({ 2500, 100 });
    EXPECT_EQ(changes, before);
    EXPECT_EQ(p->topLeft(), QPointF(700, 2525));
    EXPECT_EQ(view->lastMouseLocation(), QPointF(2500, 100));
}

TEST_F(PerspectViewFixture, CrossedCornersStillMoveByTheirOwnHandles)
{
    OVNPerspect* p = view->currentPerspect();
    press({ 500, 2625 });
    drag({ 3800, 2700 });
    release({ 3800, 2700 });
    ASSERT_EQ(p->topLeft(), QPointF(3800, 2700));
    // Handle 1 is found at its new place, right of top right, and still moves top left.
    press({ 3800, 2700 });
    // A handle belongs to its corner, not to a place in the outline. Top left is now 300 to the
    // right of top right, far beyond that handle's reach of 28.
    EXPECT_EQ(view->resizingHandle(), kUpperLeftHandle);
    drag({ 3900, 2800 });
    EXPECT_EQ(p->topLeft(), QPointF(3900, 2800));
    EXPECT_EQ(p->topRight(), QPointF(3500, 2625));
    // Far outside the picture is allowed.
    drag({ -2000, 9000 });
    EXPECT_EQ(p->topLeft(), QPointF(-2000, 9000));
}

TEST_F(PerspectViewFixture, HoverShowsWhatAPressWouldDo)
{
    struct Case {
        QPointF at;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        { { 3500, 375 }, Qt::PointingHandCursor },
        { { 2000, 1500 }, Qt::OpenHandCursor },
        { { 100, 100 }, Qt::ArrowCursor },
        { { 3500, 2625 }, Qt::PointingHandCursor },
    };
    for (const Case& c : cases) {
        hover(c.at);
        EXPECT_EQ(cursor(), c.shape) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(view->mouseDragType(), kPerspectDragNone);
        EXPECT_EQ(view->lastMouseLocation(), c.at);
    }
}

TEST_F(PerspectViewFixture, TabWalksTheCornersAndArrowsMoveByScreenPoints)
{
    after->setFocus(Qt::OtherFocusReason);
    // While the window is not active, setFocus() only records the focus widget, so the focus-in is
    // also sent by hand. Its Tab reason is what selects the first corner.
    QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
    view->setFocus(Qt::TabFocusReason);
    QApplication::sendEvent(view, &tabIn);
    ASSERT_EQ(view->selectedCorner(), kUpperLeftHandle);

    OVNPerspect* p = view->currentPerspect();
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int corner;
        QPointF moved; // in screen points
    };
    // corner is the one expected after the key, so a Tab step names the corner it arrives at, and
    // that corner must not have moved. Shift makes an arrow move ten points instead of one.
    const Step steps[] = {
        { Qt::Key_Right, Qt::NoModifier, kUpperLeftHandle, { 1, 0 } },
        { Qt::Key_Tab, Qt::NoModifier, kUpperRightHandle, {} },
        { Qt::Key_Up, Qt::ShiftModifier, kUpperRightHandle, { 0, -10 } },
        { Qt::Key_Tab, Qt::NoModifier, kLowerLeftHandle, {} },
        { Qt::Key_Tab, Qt::NoModifier, kLowerRightHandle, {} },
        { Qt::Key_Left, Qt::ShiftModifier, kLowerRightHandle, { -10, 0 } },
        { Qt::Key_Down, Qt::NoModifier, kLowerRightHandle, { 0, 1 } },
        { Qt::Key_Backtab, Qt::ShiftModifier, kLowerLeftHandle, {} },
    };
    for (const Step& step : steps) {
        const int before = changes;
        const QPointF start = p->cornerOfHandle(step.corner);
        QKeyEvent key(QEvent::KeyPress, step.key, step.modifiers);
        QApplication::sendEvent(view, &key);
        EXPECT_EQ(view->selectedCorner(), step.corner) << step.key;
        const QPointF onScreen = viewportPoint(p->cornerOfHandle(step.corner)) - viewportPoint(start);
        EXPECT_NEAR(onScreen.x(), step.moved.x(), 1e-9) << step.key;
        EXPECT_NEAR(onScreen.y(), step.moved.y(), 1e-9) << step.key;
        EXPECT_EQ(changes - before, step.moved.isNull() ? 0 : 1) << step.key;
    }
    // One screen point is 1 / 0.2125 = 4.71 picture pixels, so Right takes x from 500 to 504.71.
    // Shift+Up adds 47.06 to y, because up on the screen is a larger y in the picture.
    EXPECT_NEAR(p->topLeft().x(), 500 + 1 / 0.2125, 1e-9);
    EXPECT_NEAR(p->topRight().y(), 2625 + 10 / 0.2125, 1e-9);

    // Past the last corner, Tab leaves the view.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The walk ended on bottom left, so the first Tab reaches bottom right and the second finds no
    // corner after it.
    QApplication::sendEvent(view, &tab);
    QApplication::sendEvent(view, &tab);
    EXPECT_EQ(view->selectedCorner(), 0);
    EXPECT_EQ(window->focusWidget(), after);
}

// The main window pans the picture with the arrows; a selected corner keeps them.
TEST_F(PerspectViewFixture, ASelectedCornerTakesTheArrowsBeforeTheWindow)
{
    int pans = 0;
    auto* pan = new QAction(window.get());
    pan->setShortcuts({ QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Down) });
    QObject::connect(pan, &QAction::triggered, [&pans] { ++pans; });
    window->addAction(pan);
    // The action's shortcuts work only while its window is the active one.
    QApplication::setActiveWindow(window.get());
    view->setFocus(Qt::OtherFocusReason);
    // Sent to the window so that the key passes through shortcut handling first. No corner is
    // selected yet, so the action gets it.
    QTest::keyClick(window->windowHandle(), Qt::Key_Left);
    EXPECT_EQ(pans, 1);

    QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
    view->setFocus(Qt::TabFocusReason);
    QApplication::sendEvent(view, &tabIn);
    ASSERT_EQ(view->selectedCorner(), kUpperLeftHandle);
    const QPointF start = view->currentPerspect()->topLeft();
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(pans, 1);
    EXPECT_LT(view->currentPerspect()->topLeft().y(), start.y());
}

TEST_F(PerspectViewFixture, TheCornersAreNamedForScreenReadersWithTheirPositions)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    ASSERT_TRUE(face);
    ASSERT_EQ(face->childCount(), 4);
    const char* names[4] = { "Top Left Corner", "Top Right Corner", "Bottom Left Corner", "Bottom Right Corner" };
    const char* values[4] = { "500, 2625", "3500, 2625", "500, 375", "3500, 375" };
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* corner = face->child(i);
        ASSERT_TRUE(corner);
        EXPECT_EQ(corner->text(QAccessible::Name), QString::fromLatin1(names[i]));
        EXPECT_EQ(corner->text(QAccessible::Value), QString::fromLatin1(values[i]));
        EXPECT_EQ(face->indexOfChild(corner), i);
        EXPECT_EQ(corner->parent(), face);
        // On screen where the handle is drawn.
        const QPointF handle = viewportPoint(view->currentPerspect()->cornerOfHandle(OVNPerspect::kCornerHandles[i]));
        EXPECT_TRUE(corner->rect().contains(view->viewport()->mapToGlobal(handle.toPoint())));
    }
    view->setSelectedCorner(kLowerRightHandle);
    view->setFocus(Qt::OtherFocusReason);
    view->moveSelectedCornerByScreenPoints({ 17, 0 });
    // 17 / 0.2125 = 80 picture pixels, so x goes from 3500 to 3580, and the interface obtained
    // before the move has to report it.
    EXPECT_EQ(face->child(3)->text(QAccessible::Value), QStringLiteral("3580, 375"));
    EXPECT_TRUE(face->child(3)->state().selected);
}

} // namespace
} // namespace vistrel
