#include "Platform/Writer/WriterError.h"

#include <QCoreApplication>

extern "C" {
#include <libavutil/error.h>
}

#include <cerrno>

namespace vistrel {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("AssetWriter", text);
}
} // namespace

Error writerError(WriterErrorCode code, const QString& detail)
{
    Error error { kWriterErrorDomain, static_cast<int>(code), {}, {}, {} };
    switch (code) {
    case WriterErrorCode::DiskFull:
        error.localizedDescription = tr("Disk Full");
        error.localizedFailureReason = tr("There is not enough available space to continue the file writing.");
        error.localizedRecoverySuggestion = tr("Make room by deleting existing videos or photos.");
        break;
    case WriterErrorCode::OutOfMemory:
        error.localizedDescription = tr("Cannot Complete Action");
        error.localizedFailureReason = tr("There is not enough memory to continue.");
        error.localizedRecoverySuggestion = tr("Close other applications and try again.");
        break;
    case WriterErrorCode::FileAlreadyExists:
        error.localizedDescription = tr("Cannot Complete Action");
        error.localizedFailureReason = tr("The file already exists.");
        error.localizedRecoverySuggestion = tr("Choose another name and try again.");
        break;
    case WriterErrorCode::EncoderNotFound:
        error.localizedDescription = tr("Cannot Encode");
        error.localizedFailureReason = tr("The encoder required for this media is not available.");
        error.localizedRecoverySuggestion = tr("Try saving with other settings.");
        break;
    case WriterErrorCode::Unknown:
        error.localizedDescription = tr("The operation could not be completed");
        error.localizedFailureReason = detail;
        error.localizedRecoverySuggestion = tr("Try again.");
        break;
    }
    return error;
}

Error writerErrorFromAv(int result, const QString& operation)
{
    if (result == AVERROR(ENOSPC) || result == AVERROR(EFBIG) || result == AVERROR(EDQUOT))
        return writerError(WriterErrorCode::DiskFull);
    if (result == AVERROR(ENOMEM))
        return writerError(WriterErrorCode::OutOfMemory);
    char message[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, message, sizeof message);
    return writerError(WriterErrorCode::Unknown, QStringLiteral("%1: %2").arg(operation, QString::fromLocal8Bit(message)));
}

} // namespace vistrel
