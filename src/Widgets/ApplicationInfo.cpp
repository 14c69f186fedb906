#include "Widgets/ApplicationInfo.h"

#include "VistrelVersion.h"

namespace vistrel {

ApplicationInfo ApplicationInfo::bundle()
{
    return ApplicationInfo {
        QStringLiteral(VISTREL_BUNDLE_NAME),
        QStringLiteral(VISTREL_SHORT_VERSION),
        QStringLiteral(VISTREL_BUILD_NUMBER),
    };
}

QString versionLine(const ApplicationInfo& info)
{
    // The same in every language, like the version itself.
    return QStringLiteral("%1 Ver:%2.%3").arg(info.name, info.shortVersion, info.buildNumber);
}

} // namespace vistrel
