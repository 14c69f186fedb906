/*
 * Assembles an error's log line in one pass, adding the reason and suggestion parts only when they
 * hold text, so no empty quotes appear.
 */
#include "Platform/Foundation/Error.h"

namespace vistrel {

QString Error::description() const
{
    QString text = QStringLiteral("Error Domain=%1 Code=%2 \"%3\"").arg(domain).arg(code).arg(localizedDescription);
    if (!localizedFailureReason.isEmpty())
        text += QStringLiteral(" Reason=\"%1\"").arg(localizedFailureReason);
    if (!localizedRecoverySuggestion.isEmpty())
        text += QStringLiteral(" Suggestion=\"%1\"").arg(localizedRecoverySuggestion);
    return text;
}

} // namespace vistrel
