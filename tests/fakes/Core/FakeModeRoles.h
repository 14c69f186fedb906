/*
 * Stands in for the surroundings a mode works with: the picture view, the canvas, the snapshot
 * receiver and the access to a camera. The fakes draw nothing; they store what they are given in
 * public fields, which a test reads afterwards or sets beforehand. Pointers to widgets and cameras
 * are borrowed, so the test keeps those objects alive.
 */
#pragma once

#include "Core/CameraAccess.h"
#include "Core/CanvasHost.h"
#include "Core/PictureHost.h"
#include "Core/SnapshotSink.h"

#include <QStringList>

#include <vector>

namespace vistrel::test {

// A view stack without widgets: it keeps the picture, the background, the visibility and the
// fit choice, and writes each call that changes the view into `calls`.
class FakePictureHost final : public PictureHost {
public:
    // There are no widgets behind this host, so code under test has to cope with null for all
    // three views.
    QWidget* window() const override { return nullptr; }
    QWidget* mainView() const override { return nullptr; }
    QWidget* pictureView() const override { return nullptr; }
    void showPictureView() override
    {
        visible = true;
        calls << QStringLiteral("show");
    }
    void hidePictureView() override
    {
        visible = false;
        calls << QStringLiteral("hide");
    }
    void clearPicture() override
    {
        // Leaves a null image, which previewPicture() then returns.
        picture = QImage();
        calls << QStringLiteral("clear");
    }
    void setPicture(const QImage& shown) override
    {
        picture = shown;
        calls << QStringLiteral("picture");
    }
    QImage previewPicture() const override { return picture; }
    void setPictureBackgroundColor(const QColor& color) override
    {
        background = color;
        calls << QStringLiteral("background");
    }
    void setPictureEffectRect(QRectF rect) override
    {
        effectRect = rect;
        calls << QStringLiteral("effectRect");
    }
    void reshapePictureView() override { calls << QStringLiteral("reshape"); }
    // Scale changes go to their own list with their anchors and do not appear in `calls`.
    void updateScaleWithAnchor(double scale, QPointF anchor) override { scales.push_back({ scale, anchor }); }
    // Writes the same field as setPictureEffectRect() but adds no entry to `calls`, so only the
    // other one can be found in the recorded order.
    void updateEfffectRect(QRectF rect) override { effectRect = rect; }
    void insertModeLayer(QWidget* layer) override { layers.push_back(layer); }
    // Removes each entry equal to the pointer, so a layer inserted twice is gone after one call;
    // an unknown layer changes nothing. The widget itself is not deleted.
    void removeModeLayer(QWidget* layer) override { std::erase(layers, layer); }
    bool forceFitMode() const override { return forceFit; }
    void setForceFitMode(bool fit) override { forceFit = fit; }
    // Fill and fit exclude each other here: one flag decides both, and fill is the initial state.
    bool isFillMode() const override { return !forceFit; }

    // Holds the names in call order, so a test can check the sequence as well as the fact of a
    // call.
    QStringList calls;
    bool visible = false;
    QImage picture;
    QColor background;
    QRectF effectRect;
    bool forceFit = false;
    std::vector<std::pair<double, QPointF>> scales;
    std::vector<QWidget*> layers;
};

// A canvas that only keeps its picture, its size and whether it was shown.
class FakeCanvasHost final : public CanvasHost {
public:
    void showCanvas() override { shown = true; }
    void adjustCanvasSize(QSizeF pictureSize) override { size = pictureSize; }
    // The angle is dropped, so a rotation leaves no trace in this fake.
    void rotateCanvasImage(double) override { }
    void resetCanvasImage(const QImage& replacement) override
    {
        picture = replacement;
        // Counted apart from the picture, because resetting to an equal image could not be noticed
        // otherwise.
        ++resets;
    }
    QImage canvasImage() const override { return picture; }

    bool shown = false;
    QSizeF size;
    QImage picture;
    int resets = 0;
};

// Keeps the grabbed pictures and counts the snapshot requests.
class FakeSnapshotSink final : public SnapshotSink {
public:
    void makeStillSnap(QObject*) override { ++stillSnaps; }
    void selfTimerTriggered(QObject*) override { ++selfTimerSnaps; }
    void imageGrabCompleted(const QImage& picture) override { grabbed.push_back(picture); }

    int stillSnaps = 0;
    int selfTimerSnaps = 0;
    std::vector<QImage> grabbed;
};

// Hands out the camera it is given, none by default.
class FakeCameraAccess final : public CameraAccess {
public:
    CameraControl* cameraControl() const override { return camera; }

    // Null until a test sets it, which also lets the case without a camera be tested.
    CameraControl* camera = nullptr;
};

} // namespace vistrel::test
