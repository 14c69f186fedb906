/*
 * Builds an Error in the capture domain from a code and its texts, for callers to hand out.
 */
#include "Platform/Capture/CaptureError.h"

namespace vistrel::CaptureError {

Error make(Code code, const QString& description, const QString& recoverySuggestion)
{
    Error error;
    error.domain = kDomain;
    error.code = code;
    error.localizedDescription = description;
    error.localizedRecoverySuggestion = recoverySuggestion;
    return error;
}

} // namespace vistrel::CaptureError
