#include "App/AppDelegate.h"
#include "Capture/UI/OVNCameraController.h"
#include "Core/LanguageSwitch.h"
#include "Core/SettingsDefaults.h"
#include "Platform/Foundation/LogCategories.h"
#include "Widgets/ClickingButtonAccessible.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Startup lines too; holding Alt turns them on from the window's controller on.
    if (qEnvironmentVariable("VISTREL_DEBUG") == QLatin1String("1"))
        vistrel::enableDiagnosticLogging();
    QApplication::setApplicationName(QStringLiteral("Vistrel"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.vistrel.Vistrel"));
    vistrel::ClickingButtonAccessible::installFactory();
    vistrel::registerDefaultSettings();
    vistrel::installStoredLanguage(app);

    vistrel::AppDelegate delegate;
    delegate.awakeFromNib();
    // Made after the application controller so that it goes first: its toolbars live in the window.
    vistrel::OVNCameraController camera({}, { .picture = &delegate, .canvas = &delegate, .status = &delegate, .snapshots = &delegate, .displaySleep = &delegate });
    delegate.installCameraController(&camera);
    delegate.mainWindow()->resize(1280, 860);
    delegate.mainWindow()->show();
    delegate.applicationDidFinishLaunching();
    return app.exec();
}
