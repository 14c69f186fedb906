/*
 * Checks that the version line joins name, short version and build number, and that the bundle
 * carries the values the test was compiled with.
 */
#include "Widgets/ApplicationInfo.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct VersionCase {
    ApplicationInfo info;
    const char* line;
};

TEST(ApplicationInfoTest, VersionLineJoinsNameShortVersionAndBuild)
{
    // The parts are joined as they stand, whatever their length: "2.0" and "15" give 2.0.15,
    // "0.1.0" and "0" give 0.1.0.0.
    const VersionCase cases[] = {
        { { "Viewer", "2.0", "15" }, "Viewer Ver:2.0.15" },
        { { "Vistrel", "0.1.0", "0" }, "Vistrel Ver:0.1.0.0" },
        { { "Vistrel", "1.2.3", "1042" }, "Vistrel Ver:1.2.3.1042" },
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(versionLine(c.info), QString::fromUtf8(c.line));
}

TEST(ApplicationInfoTest, BundleCarriesTheConfiguredVersionAndBuildNumber)
{
    const ApplicationInfo info = ApplicationInfo::bundle();
    EXPECT_EQ(info.name, QStringLiteral("Vistrel"));
    EXPECT_EQ(info.shortVersion, QStringLiteral(VISTREL_TEST_PROJECT_VERSION));
    EXPECT_EQ(info.buildNumber, QStringLiteral(VISTREL_TEST_BUILD_NUMBER));
}

} // namespace
} // namespace vistrel
