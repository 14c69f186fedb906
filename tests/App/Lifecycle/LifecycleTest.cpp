#include "AccessibleTree.h"
#include "DesktopSession.h"

#include "support/FileSizeLimit.h"
#include "support/MovieProbe.h"
#include "support/TestEnvironment.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using namespace vistrel::test;

namespace {

// Vistrel as a new user starts it, on the demo camera, with a home folder of its own.
class Application {
public:
    Application(const DesktopSession& desktop, const QString& home)
        : home_(home)
    {
        QDir().mkpath(home);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR" })
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("DISPLAY"), desktop.display());
        environment.insert(QStringLiteral("VISTREL_DEMO_CAMERA"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        // The test follows the application by its diagnostic lines, which are quiet by default.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vistrel.*=true"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QStringLiteral(VISTREL_APPLICATION), {});
    }
    ~Application()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    QProcess& process() { return process_; }
    qint64 pid() const { return process_.processId(); }
    // Everything it logged so far.
    QString log()
    {
        log_ += QString::fromUtf8(process_.readAll());
        return log_;
    }
    bool ended() const { return process_.state() == QProcess::NotRunning; }
    // The movies in its save folder.
    QStringList movies() const { return files(QStringLiteral("*.mov")); }
    // Its files of that name pattern, hidden ones too.
    QStringList files(const QString& pattern) const
    {
        QStringList found;
        QDirIterator it(home_, { pattern }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

private:
    QString home_;
    QProcess process_;
    QString log_;
};

class ApplicationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { desktop = new DesktopSession(QSize(1366, 768)); }
    static void TearDownTestSuite()
    {
        delete desktop;
        desktop = nullptr;
    }

    void SetUp() override
    {
        ASSERT_FALSE(desktop->display().isEmpty()) << "Xvfb with openbox: " << qPrintable(desktop->failure());
        tree = AccessibleTree::connect();
        ASSERT_TRUE(tree) << "the accessibility bus";
    }

    std::unique_ptr<Application> launch(const QString& name)
    {
        auto app = std::make_unique<Application>(*desktop, QDir(isolatedRoot()).filePath(name));
        EXPECT_TRUE(waitUntil([&] { return !desktop->windowsOf(app->pid()).isEmpty() || app->ended(); }, kProcessWait))
            << qPrintable(app->log());
        return app;
    }

    // Clicks the control of that name with the mouse; false while there is none or it is disabled.
    bool click(Application& app, const QString& name)
    {
        const std::optional<QPoint> centre = tree->centreOf(app.pid(), name);
        if (!centre)
            return false;
        desktop->xdotool({ QStringLiteral("mousemove"), QString::number(centre->x()), QString::number(centre->y()),
            QStringLiteral("click"), QStringLiteral("1") });
        return true;
    }

    // Waits until the camera's pictures and the microphone's sound come in.
    void waitForThePicture(Application& app)
    {
        ASSERT_TRUE(waitUntil(
            [&] {
                return app.log().contains(QStringLiteral("setEffectRect"))
                    && app.log().contains(QStringLiteral("first audio sample"));
            },
            kProcessWait))
            << qPrintable(app.log());
    }

    // Ends the application as the session does, and checks that it ends well.
    void terminate(Application& app)
    {
        ::kill(pid_t(app.pid()), SIGTERM);
        ASSERT_TRUE(waitUntil([&] { return app.ended(); }, kProcessWait)) << qPrintable(app.log());
        EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.process().exitCode(), 0) << qPrintable(app.log());
    }

    // Presses Record and waits until the movie has grown past its first second or so.
    void startRecording(Application& app)
    {
        // A movie starts from the camera's first picture, and has sound from the microphone's
        // first sample on.
        ASSERT_NO_FATAL_FAILURE(waitForThePicture(app));
        ASSERT_TRUE(waitUntil([&] { return click(app, QStringLiteral("Record")); }, kProcessWait));
        ASSERT_TRUE(waitUntil(
            [&] { return app.log().contains(QStringLiteral("capturePipelineRecordingDidStart")); }, kProcessWait))
            << qPrintable(app.log());
        ASSERT_TRUE(waitUntil(
            [&] {
                const QStringList movies = app.movies();
                return movies.size() == 1 && QFileInfo(movies.front()).size() > 1'000'000;
            },
            kProcessWait));
    }

    static inline DesktopSession* desktop = nullptr;
    std::optional<AccessibleTree> tree;
};

enum class Ending {
    CloseButton,
    QuitShortcut,
    TerminateSignal,
    InterruptSignal,
    HangUpSignal,
};

struct EndingCase {
    const char* name;
    Ending ending;
};

void PrintTo(const EndingCase& c, std::ostream* os)
{
    *os << c.name;
}

class EndingWhileRecording : public ApplicationTest, public ::testing::WithParamInterface<EndingCase> { };

} // namespace

TEST_P(EndingWhileRecording, FinishesThePlayableMovieAndEndsTheProcess)
{
    const EndingCase& c = GetParam();
    std::unique_ptr<Application> app = launch(QString::fromLatin1(c.name));
    ASSERT_FALSE(app->ended()) << qPrintable(app->log());
    ASSERT_NO_FATAL_FAILURE(startRecording(*app));

    const QString window = desktop->windowsOf(app->pid()).value(0);
    switch (c.ending) {
    case Ending::CloseButton:
    case Ending::QuitShortcut:
        if (c.ending == Ending::CloseButton) {
            desktop->closeWindow(window);
        } else {
            desktop->xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
            // Keys go to the active window, and a busy window manager may make it so only later: a
            // key pressed before is lost.
            ASSERT_TRUE(waitUntil(
                [&] { return desktop->xdotool({ QStringLiteral("getactivewindow") }) == window; }, kProcessWait));
            desktop->xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+q") });
        }
        // "Will you stop recording ?" — yes. Pressed through the accessibility tree: a click at
        // the button's place could come before the window manager has shown the question there.
        ASSERT_TRUE(waitUntil([&] { return tree->press(app->pid(), QStringLiteral("Yes")); }, kProcessWait))
            << qPrintable(app->log());
        break;
    case Ending::TerminateSignal:
        ::kill(pid_t(app->pid()), SIGTERM);
        break;
    case Ending::InterruptSignal:
        ::kill(pid_t(app->pid()), SIGINT);
        break;
    case Ending::HangUpSignal:
        ::kill(pid_t(app->pid()), SIGHUP);
        break;
    }
    ASSERT_TRUE(waitUntil([&] { return app->ended(); }, kProcessWait)) << "the process ends with its window\n"
                                                                       << qPrintable(app->log());
    EXPECT_EQ(app->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app->process().exitCode(), 0) << qPrintable(app->log());

    const QStringList movies = app->movies();
    ASSERT_EQ(movies.size(), 1);
    const auto movie = MovieProbe::read(movies.front());
    ASSERT_TRUE(movie) << "a finished movie that plays";
    const MovieProbe::Track* video = movie->track("video");
    const MovieProbe::Track* audio = movie->track("audio");
    ASSERT_TRUE(video);
    ASSERT_TRUE(audio);
    ASSERT_FALSE(video->packets.empty());
    ASSERT_FALSE(audio->packets.empty());
    const double videoEnd = video->packets.back().ptsSeconds + video->packets.back().durationSeconds;
    const double audioEnd = audio->packets.back().ptsSeconds + audio->packets.back().durationSeconds;
    EXPECT_GT(videoEnd, 0.5);
    // The sound lasts as long as the picture.
    EXPECT_NEAR(audioEnd, videoEnd, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Application, EndingWhileRecording,
    ::testing::Values(EndingCase { "CloseButton", Ending::CloseButton },
        EndingCase { "QuitShortcut", Ending::QuitShortcut }, EndingCase { "SIGTERM", Ending::TerminateSignal },
        EndingCase { "SIGINT", Ending::InterruptSignal }, EndingCase { "SIGHUP", Ending::HangUpSignal }),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, TheFirstWindowFitsOnASmallScreen)
{
    std::unique_ptr<Application> app = launch(QStringLiteral("small-screen"));
    ASSERT_FALSE(app->ended()) << qPrintable(app->log());
    // Placed by the window manager once it is shown.
    ASSERT_TRUE(waitUntil([&] { return app->log().contains(QStringLiteral("_running = 1")); }, kProcessWait))
        << qPrintable(app->log());
    const QString window = desktop->windowsOf(app->pid()).value(0);
    ASSERT_FALSE(window.isEmpty());
    // "Position: X,Y (screen: 0)" and "Geometry: WxH" of the window inside its frame.
    const QString geometry = desktop->xdotool({ QStringLiteral("getwindowgeometry"), window });
    const QRegularExpressionMatch position
        = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(geometry);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
    ASSERT_TRUE(position.hasMatch() && size.hasMatch()) << qPrintable(geometry);
    const QRect content(
        position.captured(1).toInt(), position.captured(2).toInt(), size.captured(1).toInt(), size.captured(2).toInt());
    EXPECT_TRUE(QRect(QPoint(0, 0), desktop->screenSize()).contains(content))
        << content.x() << "," << content.y() << " " << content.width() << "x" << content.height();
}

TEST_F(ApplicationTest, ASecondStartRaisesTheRunningWindow)
{
    std::unique_ptr<Application> first = launch(QStringLiteral("first"));
    ASSERT_FALSE(first->ended()) << qPrintable(first->log());
    ASSERT_TRUE(waitUntil([&] { return first->log().contains(QStringLiteral("_running = 1")); }, kProcessWait))
        << qPrintable(first->log());

    Application second(*desktop, QDir(isolatedRoot()).filePath(QStringLiteral("second")));
    ASSERT_TRUE(waitUntil([&] { return second.ended(); }, kProcessWait)) << qPrintable(second.log());
    EXPECT_EQ(second.process().exitCode(), 0);
    EXPECT_FALSE(second.log().contains(QStringLiteral("_running = 1"))) << "the second never opened the camera";
    EXPECT_TRUE(waitUntil(
        [&] { return first->log().contains(QStringLiteral("raise requested by a new instance")); }, kProcessWait))
        << qPrintable(first->log());
    EXPECT_FALSE(first->ended());
}

TEST_F(ApplicationTest, ScannedPagesComeBackAfterAKillAtTheNextStart)
{
    constexpr int kPages = 3;
    const QString home = QStringLiteral("killed-scan");
    {
        std::unique_ptr<Application> app = launch(home);
        ASSERT_FALSE(app->ended()) << qPrintable(app->log());
        ASSERT_TRUE(waitUntil([&] { return click(*app, QStringLiteral("Scanner")); }, kProcessWait));
        const QString cameraRuns = QStringLiteral("session started running");
        for (int page = 1; page <= kPages; ++page) {
            // A photo of the demo camera's page once the scanner's camera shows it (the capture
            // mode's camera ran once before), straightened and kept.
            ASSERT_TRUE(waitUntil([&] { return app->log().count(cameraRuns) > page; }, kProcessWait))
                << qPrintable(app->log());
            ASSERT_TRUE(waitUntil([&] { return click(*app, QStringLiteral("Take Photo")); }, kProcessWait));
            ASSERT_TRUE(
                waitUntil([&] { return app->log().count(QStringLiteral("Snap Image Size")) == page; }, kProcessWait))
                << qPrintable(app->log());
            ASSERT_TRUE(waitUntil([&] { return click(*app, QStringLiteral("Straighten")); }, kProcessWait))
                << qPrintable(app->log());
            // Add Page is enabled once the page is there; after it the capture screen comes back
            // with Add Page disabled. One click: one more, still queued when the screen changes,
            // would open the Device Settings that the capture screen has in the same place.
            ASSERT_TRUE(waitUntil([&] { return click(*app, QStringLiteral("Add Page")); }, kProcessWait))
                << qPrintable(app->log());
            ASSERT_TRUE(waitUntil(
                [&] { return app->log().contains(QStringLiteral("page added to the scan session: %1").arg(page)); },
                kProcessWait))
                << qPrintable(app->log());
        }
        ::kill(pid_t(app->pid()), SIGKILL);
        ASSERT_TRUE(waitUntil([&] { return app->ended(); }, kProcessWait));
    }
    std::unique_ptr<Application> again = launch(home);
    ASSERT_FALSE(again->ended()) << qPrintable(again->log());
    // "Restore the unfinished scan?"
    ASSERT_TRUE(waitUntil([&] { return click(*again, QStringLiteral("Restore")); }, kProcessWait))
        << qPrintable(again->log());
    ASSERT_TRUE(waitUntil(
        [&] { return again->log().contains(QStringLiteral("scan session restored with %1 pages").arg(kPages)); },
        kProcessWait))
        << qPrintable(again->log());
    // The scanner opens with the pages right after they are read back.
    EXPECT_TRUE(waitUntil(
        [&] { return again->log().contains(QStringLiteral("-[OVNModeScanner openController]")); }, kProcessWait))
        << qPrintable(again->log());
}

// A disk that fills up during a recording (a file-size limit set on the running process: the
// write past it fails, and the kernel's signal for it would end the process) stops the
// recording with what was written.
TEST_F(ApplicationTest, AFullDiskStopsTheRecordingAndKeepsThePartWritten)
{
    std::unique_ptr<Application> app = launch(QStringLiteral("full-disk-recording"));
    ASSERT_FALSE(app->ended()) << qPrintable(app->log());
    ASSERT_NO_FATAL_FAILURE(startRecording(*app));
    ASSERT_TRUE(limitFileSizeOf(pid_t(app->pid()), std::size_t(QFileInfo(app->movies().value(0)).size()) + 1'000'000));
    // The alert that says so.
    ASSERT_TRUE(
        waitUntil([&] { return tree->centreOf(app->pid(), QStringLiteral("OK")) || app->ended(); }, kProcessWait))
        << qPrintable(app->log());
    ASSERT_FALSE(app->ended()) << "the process goes on\n" << qPrintable(app->log());

    const QStringList movies = app->movies();
    ASSERT_EQ(movies.size(), 1);
    const std::optional<DecodedVideo> decoded = decodeVideo(movies.front());
    ASSERT_TRUE(decoded) << "the part written plays";
    EXPECT_EQ(decoded->failures, 0);
    EXPECT_GT(decoded->seconds, 0.5);
    EXPECT_TRUE(tree->centreOf(app->pid(),
        QStringLiteral("Recording stopped: the disk is full; the first %1 s were saved").arg(int(decoded->seconds))));
    ASSERT_TRUE(click(*app, QStringLiteral("OK")));
    ASSERT_NO_FATAL_FAILURE(terminate(*app));
}

// A snapshot that does not fit on the disk is not saved, says so, and leaves nothing behind.
TEST_F(ApplicationTest, ASnapshotOnAFullDiskIsNotSaved)
{
    std::unique_ptr<Application> app = launch(QStringLiteral("full-disk-snapshot"));
    ASSERT_FALSE(app->ended()) << qPrintable(app->log());
    ASSERT_NO_FATAL_FAILURE(waitForThePicture(*app));
    ASSERT_TRUE(limitFileSizeOf(pid_t(app->pid()), 64 * 1024));
    ASSERT_TRUE(waitUntil([&] { return click(*app, QStringLiteral("Snapshot")); }, kProcessWait));
    ASSERT_TRUE(
        waitUntil([&] { return app->log().contains(QStringLiteral("could not save")) || app->ended(); }, kProcessWait))
        << qPrintable(app->log());
    ASSERT_FALSE(app->ended()) << "the process goes on\n" << qPrintable(app->log());
    EXPECT_EQ(app->files(QStringLiteral("*.jpg*")), QStringList()) << "neither a torn picture nor a temporary file";
    ASSERT_NO_FATAL_FAILURE(terminate(*app));
}

TEST_F(ApplicationTest, DraggingTheThirdPageBeforeTheFirstReordersTheDocument)
{
    // Three pages an earlier run left, told apart by their colours.
    const QString home = QDir(isolatedRoot()).filePath(QStringLiteral("dragged-scan"));
    const QDir session(QDir(home).filePath(QStringLiteral(".cache/Vistrel/scan-session")));
    ASSERT_TRUE(session.mkpath(QStringLiteral(".")));
    const QStringList pages { QStringLiteral("page-1.png"), QStringLiteral("page-2.png"),
        QStringLiteral("page-3.png") };
    const QList<QColor> colours { Qt::red, Qt::green, Qt::blue };
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QImage picture(300, 400, QImage::Format_RGB32);
        picture.fill(colours[page]);
        ASSERT_TRUE(picture.save(session.filePath(pages[page])));
    }
    const auto orderOnDisk = [&session] {
        QFile list(session.filePath(QStringLiteral("session.json")));
        return list.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(list.readAll()).object().value(QStringLiteral("pages")).toVariant().toStringList()
            : QStringList();
    };
    {
        QFile list(session.filePath(QStringLiteral("session.json")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(QJsonDocument(QJsonObject { { QStringLiteral("version"), 1 },
                                     { QStringLiteral("pages"), QJsonArray::fromStringList(pages) } })
                       .toJson());
    }
    ASSERT_EQ(orderOnDisk(), pages);

    std::unique_ptr<Application> app = launch(QStringLiteral("dragged-scan"));
    ASSERT_FALSE(app->ended()) << qPrintable(app->log());
    ASSERT_TRUE(waitUntil([&] { return click(*app, QStringLiteral("Restore")); }, kProcessWait))
        << qPrintable(app->log());
    ASSERT_TRUE(waitUntil(
        [&] { return app->log().contains(QStringLiteral("scan session restored with 3 pages")); }, kProcessWait))
        << qPrintable(app->log());
    // The thumbnails are named by their place in the document.
    std::optional<QPoint> third;
    std::optional<QPoint> first;
    ASSERT_TRUE(waitUntil(
        [&] {
            third = tree->centreOf(app->pid(), QStringLiteral("3"));
            first = tree->centreOf(app->pid(), QStringLiteral("1"));
            return third && first;
        },
        kProcessWait));
    ASSERT_EQ(third->y(), first->y()) << "one row of thumbnails";
    // The pointer held down on the third page and moved in steps to the first one's left edge:
    // the place before it.
    const QPoint to(first->x() - (third->x() - first->x()) / 4 + 2, first->y());
    desktop->xdotool({ QStringLiteral("mousemove"), QString::number(third->x()), QString::number(third->y()) });
    desktop->xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
    constexpr int kSteps = 10;
    for (int step = 1; step <= kSteps; ++step) {
        const QPoint at = *third + (to - *third) * step / kSteps;
        desktop->xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()) });
    }
    desktop->xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
    const QStringList dragged { pages[2], pages[0], pages[1] };
    EXPECT_TRUE(waitUntil([&] { return orderOnDisk() == dragged; }, kProcessWait)) << qPrintable(
        orderOnDisk().join(' ')) << "\n" << qPrintable(app->log());
    EXPECT_FALSE(app->ended());
}
