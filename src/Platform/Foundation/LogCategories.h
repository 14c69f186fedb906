#pragma once

#include <QLoggingCategory>

// The diagnostic lines of each subsystem. They are quiet by default (only warnings show) and
// all on with VISTREL_DEBUG=1 or debug mode (Alt held at start); QT_LOGGING_RULES picks single
// ones, e.g. "vistrel.capture.info=true".
namespace vistrel {

#define VISTREL_LOG_CATEGORY(function, name)                                                                           \
    inline const QLoggingCategory& function()                                                                          \
    {                                                                                                                  \
        static const QLoggingCategory category(name, QtWarningMsg);                                                    \
        return category;                                                                                               \
    }

VISTREL_LOG_CATEGORY(lcApp, "vistrel.app")
VISTREL_LOG_CATEGORY(lcCanvas, "vistrel.canvas")
VISTREL_LOG_CATEGORY(lcCapture, "vistrel.capture")
VISTREL_LOG_CATEGORY(lcCore, "vistrel.core")
VISTREL_LOG_CATEGORY(lcExport, "vistrel.export")
VISTREL_LOG_CATEGORY(lcOcr, "vistrel.ocr")
VISTREL_LOG_CATEGORY(lcPlatform, "vistrel.platform")
VISTREL_LOG_CATEGORY(lcScanner, "vistrel.scanner")
VISTREL_LOG_CATEGORY(lcUvc, "vistrel.uvc")
VISTREL_LOG_CATEGORY(lcWidgets, "vistrel.widgets")

#undef VISTREL_LOG_CATEGORY

// Turns every category above on, for debug mode.
inline void enableDiagnosticLogging()
{
    QLoggingCategory::setFilterRules(QStringLiteral("vistrel.*=true"));
}

} // namespace vistrel
