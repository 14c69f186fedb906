#include "App/Lesson/LessonRig.h"

#include "App/ToolbarBox.h"
#include "Canvas/OVNCanvasView.h"
#include "Capture/CapturePipeline.h"
#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/OVNCameraController.h"
#include "Capture/UI/OVNValueSlider.h"
#include "Preview/OVNOpenGLView.h"
#include "Widgets/OVNHoverButton.h"
#include "Widgets/OVNHoverOnOffButton.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace vistrel::test {
namespace {

class KeyboardLessonTest : public LessonRig {
protected:
    // The window's keys work while it is the active window. Other tests' windows on the same X
    // server can take the activation at any time, so it is given back right before each key.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QApplication::setActiveWindow(window());
        QTest::keyClick(window()->windowHandle(), Qt::Key(key), modifiers);
    }
    // Snapshots of one second share a name, so each is taken away once it is there.
    bool snapshotWritten()
    {
        if (!waitUntil([&] { return !savedFiles(QStringLiteral("*.jpg")).isEmpty(); }))
            return false;
        for (const QString& file : savedFiles(QStringLiteral("*.jpg")))
            QFile::remove(folder() + QLatin1Char('/') + file);
        return true;
    }
};

// A lesson given from the keyboard: snapshot, freeze, record, zoom, reset, full screen, hiding
// the toolbars, all with the picture (the canvas) holding the focus as it does at the start.
TEST_F(KeyboardLessonTest, TheLessonKeysDoWhatTheirButtonsDo)
{
    app().canvasView()->setFocus();
    VideoRenderer& renderer = camera().capturePipeline()->renderer();

    struct Snapshot {
        int key;
        const char* name;
    };
    for (const Snapshot snapshot : { Snapshot { Qt::Key_S, "S" }, Snapshot { Qt::Key_PageDown, "Page Down" } }) {
        press(snapshot.key);
        EXPECT_TRUE(snapshotWritten()) << snapshot.name;
    }

    for (const int freezeKey : { Qt::Key_F, Qt::Key_B }) {
        press(freezeKey);
        ASSERT_TRUE(camera().freezed());
        const PixelBufferRef frozen = app().openGLView()->pixelBuffer();
        const int shown = pictures();
        // The camera goes on (a snapshot takes its next frame) while the picture stays.
        press(Qt::Key_S);
        ASSERT_TRUE(snapshotWritten());
        EXPECT_EQ(app().openGLView()->pixelBuffer(), frozen);
        EXPECT_EQ(pictures(), shown);
        press(freezeKey);
        EXPECT_FALSE(camera().freezed());
        EXPECT_TRUE(waitForPictures(2));
    }

    press(Qt::Key_R);
    ASSERT_TRUE(waitUntil([&] { return camera().recording(); }));
    ASSERT_TRUE(waitForPictures(10));
    press(Qt::Key_R);
    ASSERT_TRUE(waitUntil([&] { return !camera().recording(); }));
    EXPECT_EQ(savedFiles(QStringLiteral("*.mov")).size(), 1);

    // A key is one step of the held zoom: it starts, and ends at the next repeat.
    press(Qt::Key_Plus);
    advanceCameraTimers(OVNCameraController::kZoomRepeat);
    EXPECT_TRUE(waitUntil([&] { return renderer.zoomScale() > 0; }));
    press(Qt::Key_Plus);
    advanceCameraTimers(OVNCameraController::kZoomRepeat);
    const double zoomed = renderer.zoomScale();
    press(Qt::Key_Minus);
    advanceCameraTimers(OVNCameraController::kZoomRepeat);
    EXPECT_TRUE(waitUntil([&] { return renderer.zoomScale() < zoomed; }));
    // The zoomed picture is looked over with the arrows.
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    EXPECT_GT(renderer.zoomCentre().x(), 0.5);
    EXPECT_GT(renderer.zoomCentre().y(), 0.5);
    camera().leftToolbar()->sliderRotate()->setValue(camera().leftToolbar()->sliderRotate()->value() + 30);
    EXPECT_TRUE(waitUntil([&] { return renderer.rotateDegree() != 0; }));
    press(Qt::Key_0);
    EXPECT_TRUE(waitUntil([&] { return renderer.zoomScale() == 0 && renderer.rotateDegree() == 0; }));
    EXPECT_EQ(camera().leftToolbar()->sliderRotate()->floatValue(), 0);
    EXPECT_EQ(renderer.zoomCentre(), QPointF(0.5, 0.5));

    press(Qt::Key_H);
    EXPECT_TRUE(app().hideToolbar());
    EXPECT_TRUE(app().mainWindow()->boxBottom()->isHidden());
    // The keys still work with the toolbars hidden.
    press(Qt::Key_S);
    EXPECT_TRUE(snapshotWritten());
    press(Qt::Key_H);
    EXPECT_FALSE(app().hideToolbar());

    press(Qt::Key_F11);
    EXPECT_TRUE(waitUntil([&] { return window()->isFullScreen(); }));
    press(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !window()->isFullScreen(); }));
}

TEST_F(KeyboardLessonTest, TooltipsNameTheKeys)
{
    CaptureBottomToolbar* bottom = camera().bottomToolbar();
    struct Case {
        QWidget* control;
        QString key;
    };
    for (const Case& c : { Case { bottom->btnSnapshot(), "S" }, Case { bottom->btnRecord(), "R" },
             Case { bottom->btnFreeze(), "F" }, Case { bottom->btnFreeze(), "B" },
             Case { camera().leftToolbar()->btnZoomIn(), "+" }, Case { app().hideToolbarButton(), "H" } }) {
        EXPECT_TRUE(c.control->toolTip().startsWith(c.control->accessibleName())) << c.control->toolTip().toStdString();
        EXPECT_TRUE(c.control->toolTip().contains(QStringLiteral("(") + c.key)
            || c.control->toolTip().contains(QStringLiteral(", ") + c.key))
            << c.control->toolTip().toStdString();
    }
}

// A double-click on the picture with no canvas tool chosen toggles full screen; with a tool it
// draws instead.
TEST_F(KeyboardLessonTest, DoubleClickOnThePictureTogglesFullScreen)
{
    QWidget* picture = app().canvasView()->viewport();
    QTest::mouseDClick(picture, Qt::LeftButton, Qt::NoModifier, picture->rect().center());
    EXPECT_TRUE(waitUntil([&] { return window()->isFullScreen(); }));
    QTest::mouseDClick(picture, Qt::LeftButton, Qt::NoModifier, picture->rect().center());
    EXPECT_TRUE(waitUntil([&] { return !window()->isFullScreen(); }));
    app().canvasView()->setCanvasTool(1);
    QTest::mouseDClick(picture, Qt::LeftButton, Qt::NoModifier, picture->rect().center());
    EXPECT_FALSE(window()->isFullScreen());
}

// While a text box of the canvas takes the keys, letters are text, not shortcuts.
TEST_F(KeyboardLessonTest, LettersTypedIntoATextBoxAreNoShortcuts)
{
    OVNCanvasView* canvas = app().canvasView();
    canvas->setFocus();
    canvas->setCanvasTool(7);
    QWidget* picture = canvas->viewport();
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, picture->rect().center());
    ASSERT_TRUE(waitUntil([&] { return canvas->editingView() != nullptr; }));
    // The arrows move the text cursor, not a zoomed picture.
    VideoRenderer& renderer = camera().capturePipeline()->renderer();
    renderer.setZoomScale(1);
    for (const int key : { Qt::Key_S, Qt::Key_F, Qt::Key_R, Qt::Key_H, Qt::Key_Left, Qt::Key_Up })
        press(key);
    EXPECT_EQ(renderer.zoomCentre(), QPointF(0.5, 0.5));
    EXPECT_FALSE(camera().freezed());
    EXPECT_FALSE(camera().recording());
    EXPECT_FALSE(app().hideToolbar());
    EXPECT_TRUE(savedFiles(QStringLiteral("*.jpg")).isEmpty());
}

} // namespace
} // namespace vistrel::test
