#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/Controller/ControllerRig.h"
#include "Capture/UI/OVNCameraController.h"
#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Platform/Writer/FragmentedMovie.h"
#include "Widgets/OVNHoverButton.h"
#include "support/FileSizeLimit.h"
#include "support/MovieProbe.h"
#include "support/TestEnvironment.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace vistrel;
using namespace vistrel::test;
using namespace std::chrono_literals;

namespace {

// Lines the child printed, until `line` comes or the time is up.
bool waitForLine(QProcess& child, const QByteArray& line)
{
    return waitUntil(
               [&] {
                   while (child.canReadLine()) {
                       if (child.readLine().trimmed() == line)
                           return true;
                   }
                   return child.state() == QProcess::NotRunning;
               },
               60s)
        && child.state() == QProcess::Running;
}

} // namespace

// The recorder writes its movie in fragments, each flushed when complete: a process killed
// in the middle of a recording leaves a movie that plays up to about its last second.
TEST(RecordingFaults, AMovieKilledFiveSecondsInPlaysItsFirstFourSeconds)
{
    const QString path = QDir(isolatedRoot()).filePath("killed.mov");
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(VISTREL_ABANDONED_RECORDER), { path });
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(waitForLine(child, "recorded 5")) << "the recording did not get to 5 s";
    // The encoder may lag behind the frames handed to it on a busy machine; a movie written in
    // one piece at its end never gets there.
    waitUntil([&] { return FragmentedMovie::readableVideoSeconds(path) >= 4.0; }, 60s);
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    const std::optional<DecodedVideo> decoded = decodeVideo(path);
    ASSERT_TRUE(decoded) << "the movie does not open";
    EXPECT_EQ(decoded->failures, 0);
    EXPECT_GE(decoded->frames, 4 * 30);
    EXPECT_GE(decoded->seconds, 4.0);
}

// A disk that fills up while recording ends the recording with what was written, which plays,
// and says how much that is.
TEST(RecordingFaults, AFullDiskWhileRecordingKeepsThePartWrittenAndSaysSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    registerDefaultSettings();
    setSettingObject("saveLocation", folder.path());
    // A camera the device tables do not know: the plain V4L2 path.
    ControllerRig rig(0x046D, 0x0825);
    ASSERT_TRUE(rig.startCapture());
    OVNCameraController& controller = rig.controller();
    {
        const FileSizeLimit fullDisk(96 * 1024);
        ASSERT_TRUE(fullDisk.active());
        controller.bottomToolbar()->btnRecord()->click();
        ASSERT_TRUE(waitUntil([&] { return controller.recording(); }));
        ASSERT_TRUE(waitUntil([&] { return !controller.recording(); }, 120s))
            << "the recording did not stop at the full disk";
    }
    ASSERT_EQ(rig.dialogs().errors.size(), 1u);
    const QString message = rig.dialogs().errors.front().localizedDescription;
    EXPECT_TRUE(message.startsWith("Recording stopped: the disk is full; the first ")) << qPrintable(message);
    EXPECT_TRUE(message.endsWith(" s were saved")) << qPrintable(message);
    EXPECT_TRUE(controller.bottomToolbar()->btnRecord()->isEnabled());

    const QStringList movies = QDir(folder.path()).entryList({ "*.mov" }, QDir::Files);
    ASSERT_EQ(movies.size(), 1) << "the part written is kept, and nothing else is left behind";
    const std::optional<DecodedVideo> decoded = decodeVideo(QDir(folder.path()).filePath(movies.front()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->failures, 0);
    EXPECT_GT(decoded->frames, 0);
    EXPECT_EQ(
        message, QString("Recording stopped: the disk is full; the first %1 s were saved").arg(int(decoded->seconds)));
}
