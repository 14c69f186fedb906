/*
 * Drives the mode base through fake roles that record what it asked of them, so every check reads
 * a fake's state after a call. A ModeRoles value names the roles a mode gets, and the ones left
 * out stay unset. The tests follow a picture from canvas to saved image and back, from picture
 * host to snapshot sink, and check the order in which the picture is emptied, shown and hidden.
 * The fakes are declared before the mode because it works on them through the pointers it was
 * given.
 */
#include "Core/OVNModeSwitch.h"

#include "fakes/Core/FakeCameraControl.h"
#include "fakes/Core/FakeModeRoles.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

namespace {

QImage filled(QColor color)
{
    QImage picture(8, 6, QImage::Format_ARGB32_Premultiplied);
    picture.fill(color);
    return picture;
}

// Opens the shared helpers of the base to the test.
class ProbeMode : public OVNModeSwitch {
public:
    using OVNModeSwitch::closeCameraAndToolbars;
    using OVNModeSwitch::hidePicture;
    using OVNModeSwitch::OVNModeSwitch;
    using OVNModeSwitch::requestCameraSnapshot;
    using OVNModeSwitch::resetPictureScale;
    using OVNModeSwitch::setupCamera;
    using OVNModeSwitch::showPictureAndCanvas;
};

} // namespace

TEST(OVNModeSwitch, EachOpenGetsBackThePictureItsLastCloseSaved)
{
    FakeCanvasHost canvas;
    OVNModeSwitch mode(ModeRoles { .canvas = &canvas });

    canvas.picture = filled(Qt::green);
    mode.openController();
    EXPECT_EQ(canvas.resets, 1);
    EXPECT_TRUE(canvas.picture.isNull()) << "the first open starts from an empty canvas";

    canvas.picture = filled(Qt::red);
    mode.closeController();
    EXPECT_EQ(mode.savedCanvasImage(), filled(Qt::red));

    // Blue stands for what others drew while the mode was closed. Reopening must bring back red,
    // and the saved image must then be null: it is handed over, not kept as a second copy.
    canvas.picture = filled(Qt::blue);
    mode.openController();
    EXPECT_EQ(canvas.picture, filled(Qt::red));
    EXPECT_TRUE(mode.savedCanvasImage().isNull());
}

TEST(OVNModeSwitch, TheBaseSnapshotIsThePictureOnShow)
{
    const struct {
        const char* name;
        QImage shown;
        size_t grabs;
    } cases[] = {
        { "a picture", filled(Qt::yellow), 1 },
        { "no picture", QImage(), 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePictureHost pictures;
        FakeSnapshotSink snapshots;
        pictures.picture = c.shown;
        OVNModeSwitch mode(ModeRoles { .pictures = &pictures, .snapshots = &snapshots });
        mode.requestImageGrab();
        ASSERT_EQ(snapshots.grabbed.size(), c.grabs);
        // front() on an empty list is undefined, so the picture is compared just where a grab is
        // expected.
        if (c.grabs) {
            EXPECT_EQ(snapshots.grabbed.front(), c.shown);
        }
    }
}

TEST(OVNModeSwitch, ThePictureIsEmptiedBeforeItShowsAndAfterItHides)
{
    FakePictureHost pictures;
    FakeCanvasHost canvas;
    ProbeMode mode(ModeRoles { .pictures = &pictures, .canvas = &canvas });
    pictures.picture = filled(Qt::white);

    mode.showPictureAndCanvas(Qt::darkGray);
    // Clearing comes first, so the white picture left from earlier is never visible when the host
    // shows.
    EXPECT_EQ(pictures.calls, (QStringList { "clear", "show", "background" }));
    EXPECT_EQ(pictures.background, QColor(Qt::darkGray));
    EXPECT_TRUE(pictures.picture.isNull());
    EXPECT_TRUE(canvas.shown);

    // The log is emptied so that the next check sees the calls of hidePicture alone. There the
    // order turns round: hide first, then clear.
    pictures.calls.clear();
    pictures.picture = filled(Qt::white);
    mode.hidePicture();
    EXPECT_EQ(pictures.calls, (QStringList { "hide", "clear" }));
    EXPECT_FALSE(pictures.visible);
    EXPECT_TRUE(pictures.picture.isNull());

    mode.resetPictureScale();
    ASSERT_EQ(pictures.scales.size(), 1u);
    EXPECT_EQ(pictures.scales.front(), std::make_pair(1.0, QPointF(0.5, 0.5)));
}

TEST(OVNModeSwitch, CameraHelpersDriveTheInstalledCameraAndNothingWithoutOne)
{
    FakeCameraControl camera;
    FakeCameraAccess access;
    ProbeMode mode(ModeRoles { .camera = &access });

    // Nothing installed yet: the helpers do nothing.
    mode.setupCamera();
    mode.requestCameraSnapshot();
    EXPECT_FALSE(camera.isSetUp);

    // The same mode now finds the camera, so the helpers must ask the access role at each call and
    // not remember the null from before.
    access.camera = &camera;
    mode.setupCamera();
    EXPECT_TRUE(camera.running);
    mode.requestCameraSnapshot();
    EXPECT_EQ(camera.snapRequests, 1);
    mode.closeCameraAndToolbars();
    EXPECT_FALSE(camera.running);
    EXPECT_FALSE(camera.isSetUp);

    // Modes made without the camera role at all work too.
    ProbeMode noCamera { ModeRoles {} };
    noCamera.setupCamera();
    noCamera.closeCameraAndToolbars();
}
