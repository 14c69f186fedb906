#include "App/Lesson/LessonRig.h"

#include "App/MainView.h"
#include "App/SnapThumb.h"
#include "Canvas/OVNCanvasView.h"
#include "Playback/OVNModePlayback.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QProcess>
#include <QPropertyAnimation>
#include <QTest>
#include <QWindow>

namespace vistrel::test {
namespace {

class SnapshotThumbnailTest : public LessonRig {
protected:
    QLabel* thumbnail() { return app().mainViewWidget()->thumbLayer(); }
    // The window's focus widget: other tests' windows on the same X server may take the
    // activation at any time, and with it the application's focus widget.
    QWidget* focused() { return window()->focusWidget(); }
    void press(Qt::Key key)
    {
        QApplication::setActiveWindow(window());
        QTest::keyClick(window()->windowHandle(), key);
    }
    // Saves a snapshot and, before the event loop runs the fade on, tabs from the picture.
    QUrl saveSnapshotAndTab()
    {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QUrl file = QUrl::fromLocalFile(folder() + QStringLiteral("/shot.jpg"));
        app().canvasView()->setFocus();
        app().saveImageToURL(picture, file);
        press(Qt::Key_Tab);
        return file;
    }
    bool opensInPlayback(const QUrl& file)
    {
        return waitUntil(
            [&] { return app().currentMode() == app().modePlayback() && app().modePlayback()->fileURL() == file; });
    }
};

// Tab reaches the thumbnail only while it shows; with the focus it stays, and Return opens it.
TEST_F(SnapshotThumbnailTest, TabReachesTheShownThumbnailAndReturnOpensIt)
{
    app().canvasView()->setFocus();
    press(Qt::Key_Tab);
    EXPECT_NE(focused(), thumbnail());

    const QUrl file = saveSnapshotAndTab();
    ASSERT_EQ(focused(), thumbnail());
    SnapThumb* thumb = app().snapThumb();
    EXPECT_EQ(thumb->animation()->state(), QAbstractAnimation::Paused);
    EXPECT_EQ(thumb->opacityEffect()->opacity(), 1.0);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(thumbnail());
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Show in Playback"));
    EXPECT_FALSE(face->state().invisible);

    press(Qt::Key_Return);
    EXPECT_TRUE(opensInPlayback(file));
    EXPECT_FALSE(thumb->isClickable());
    EXPECT_EQ(thumbnail()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(face->state().invisible);
    ASSERT_TRUE(face->actionInterface());
    EXPECT_TRUE(face->actionInterface()->actionNames().isEmpty());
}

// A screen reader's client finds the shown thumbnail over the accessibility bus and presses it.
TEST_F(SnapshotThumbnailTest, PressedOverTheAccessibilityBusItOpensInPlayback)
{
    if (qEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != QLatin1String("1"))
        GTEST_SKIP() << "no accessibility bus (test.sh starts one)";
    const QUrl file = saveSnapshotAndTab();
    ASSERT_EQ(focused(), thumbnail());
    const QString script
        = qEnvironmentVariable("VISTREL_SOURCE_DIR") + QStringLiteral("/tests/App/Lesson/atspi_action.py");
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(QStringLiteral("/usr/bin/python3"),
        { script, QString::number(QCoreApplication::applicationPid()), QStringLiteral("Show in Playback"),
            QStringLiteral("Press") });
    ASSERT_TRUE(client.waitForStarted());
    const bool opened = waitUntil(
        [&] { return app().currentMode() == app().modePlayback() && app().modePlayback()->fileURL() == file; },
        std::chrono::seconds(60));
    waitUntil([&] { return client.state() == QProcess::NotRunning; }, std::chrono::seconds(60));
    EXPECT_TRUE(opened) << client.readAll().toStdString();
    EXPECT_EQ(client.exitCode(), 0) << client.readAll().toStdString();
}

} // namespace
} // namespace vistrel::test
