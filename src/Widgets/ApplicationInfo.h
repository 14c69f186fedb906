#pragma once

#include <QString>

namespace vistrel {

// What the application says about itself: its name, the short version and the build number,
// all fixed when the build is configured (the project version and the build number of CMake).
struct ApplicationInfo {
    QString name;
    QString shortVersion;
    QString buildNumber;

    // The values this build was made with.
    static ApplicationInfo bundle();
};

// The version line of the About window: "Viewer Ver:2.0.15" for Viewer, 2.0 and build 15.
QString versionLine(const ApplicationInfo& info);

} // namespace vistrel
