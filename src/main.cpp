#include "App/AppDelegate.h"
#include "App/MainWindow.h"
#include "App/SingleInstance.h"
#include "Capture/UI/OVNCameraController.h"
#include "Core/LanguageSwitch.h"
#include "Core/SettingsDefaults.h"
#include "Platform/Desktop/TerminationSignals.h"
#include "Platform/Foundation/LogCategories.h"
#include "Widgets/AccessibleFaces.h"
#include "Widgets/DoubleClickGuard.h"
#include "Widgets/FocusFrameStyle.h"

#include <QApplication>
#include <QScreen>

#include <csignal>

int main(int argc, char** argv)
{
    // A file that reaches the file-size limit (ulimit -f) then fails its write with EFBIG, which
    // is handled as a full disk (the movie so far is kept, a snapshot is not saved), instead of
    // the signal ending the process in the middle of a recording.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    // Startup lines too; holding Alt turns them on from the window's controller on.
    if (qEnvironmentVariable("VISTREL_DEBUG") == QLatin1String("1"))
        vistrel::enableDiagnosticLogging();
    QApplication::setApplicationName(QStringLiteral("Vistrel"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.vistrel.Vistrel"));
    vistrel::installAccessibleFaces();
    QApplication::setStyle(new vistrel::FocusFrameStyle);
    vistrel::DoubleClickGuard doubleClickGuard;
    app.installEventFilter(&doubleClickGuard);

    // A second start raises the running window; the camera stays with the first.
    vistrel::SingleInstance instance;
    if (instance.claim() == vistrel::SingleInstance::Claim::RaisedTheRunningOne)
        return 0;

    vistrel::registerDefaultSettings();
    vistrel::installStoredLanguage(app);

    vistrel::AppDelegate delegate;
    delegate.awakeFromNib();
    // Made after the application controller so that it goes first: its toolbars live in the window.
    vistrel::OVNCameraController camera({},
        { .picture = &delegate,
            .canvas = &delegate,
            .status = &delegate,
            .snapshots = &delegate,
            .displaySleep = &delegate });
    delegate.installCameraController(&camera);
    vistrel::MainWindow* window = delegate.mainWindow();
    window->placeWithin(QSize(1280, 860), window->screen()->availableGeometry());
    window->show();
    delegate.applicationDidFinishLaunching();
    QObject::connect(&instance, &vistrel::SingleInstance::raiseRequested, window, [window] {
        window->showNormal();
        window->raise();
        window->activateWindow();
    });
    // A signal to end (from the session, kill or a terminal) finishes a movie being recorded.
    vistrel::TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &vistrel::TerminationSignals::terminationRequested, &delegate,
        [&delegate](int signalNumber) {
            qInfo("terminationRequested: signal %d", signalNumber);
            delegate.terminateWithoutAsking();
        });
    return app.exec();
}
