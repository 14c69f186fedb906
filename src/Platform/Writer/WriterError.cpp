/*
 * Builds the errors the writer reports, with texts a user can read. writerErrorFromAv() sorts
 * FFmpeg's result codes into the few kinds it tells apart and hands them to writerError(), which
 * fills in the translated description, reason and suggestion. Other results become Unknown and
 * carry the operation and FFmpeg's own message as their reason.
 */
#include "Platform/Writer/WriterError.h"

#include <QCoreApplication>

extern "C" {
#include <libavutil/error.h>
}

#include <cerrno>

namespace vistrel {

namespace {
// The context must equal the one in the QT_TRANSLATE_NOOP marks, which only let the translation
// tools find the texts; with another one the lookup fails and the source text is shown.
QString translated(const char* text)
{
    return QCoreApplication::translate("AssetWriter", text);
}
} // namespace

// The detail is used for Unknown alone; the other codes have fixed texts.
Error writerError(WriterErrorCode code, const QString& detail)
{
    Error error { kWriterErrorDomain, static_cast<int>(code), {}, {}, {} };
    switch (code) {
    case WriterErrorCode::DiskFull:
        error.localizedDescription = translated(QT_TRANSLATE_NOOP("AssetWriter", "Disk Full"));
        error.localizedFailureReason = translated(
            QT_TRANSLATE_NOOP("AssetWriter", "There is not enough available space to continue the file writing."));
        error.localizedRecoverySuggestion
            = translated(QT_TRANSLATE_NOOP("AssetWriter", "Make room by deleting existing videos or photos."));
        break;
    case WriterErrorCode::OutOfMemory:
        error.localizedDescription = translated(QT_TRANSLATE_NOOP("AssetWriter", "Cannot Complete Action"));
        error.localizedFailureReason
            = translated(QT_TRANSLATE_NOOP("AssetWriter", "There is not enough memory to continue."));
        error.localizedRecoverySuggestion
            = translated(QT_TRANSLATE_NOOP("AssetWriter", "Close other applications and try again."));
        break;
    case WriterErrorCode::FileAlreadyExists:
        error.localizedDescription = translated(QT_TRANSLATE_NOOP("AssetWriter", "Cannot Complete Action"));
        error.localizedFailureReason = translated(QT_TRANSLATE_NOOP("AssetWriter", "The file already exists."));
        error.localizedRecoverySuggestion
            = translated(QT_TRANSLATE_NOOP("AssetWriter", "Choose another name and try again."));
        break;
    case WriterErrorCode::EncoderNotFound:
        error.localizedDescription = translated(QT_TRANSLATE_NOOP("AssetWriter", "Cannot Encode"));
        error.localizedFailureReason
            = translated(QT_TRANSLATE_NOOP("AssetWriter", "The encoder required for this media is not available."));
        error.localizedRecoverySuggestion
            = translated(QT_TRANSLATE_NOOP("AssetWriter", "Try saving with other settings."));
        break;
    case WriterErrorCode::Unknown:
        error.localizedDescription
            = translated(QT_TRANSLATE_NOOP("AssetWriter", "The operation could not be completed"));
        error.localizedFailureReason = detail;
        error.localizedRecoverySuggestion = translated(QT_TRANSLATE_NOOP("AssetWriter", "Try again."));
        break;
    }
    return error;
}

Error writerErrorFromAv(int result, const QString& operation)
{
    // FFmpeg passes system errors as negated errno values. A file-size limit and a used-up quota
    // count as a full disk too; the operation text is dropped here.
    if (result == AVERROR(ENOSPC) || result == AVERROR(EFBIG) || result == AVERROR(EDQUOT))
        return writerError(WriterErrorCode::DiskFull);
    if (result == AVERROR(ENOMEM))
        return writerError(WriterErrorCode::OutOfMemory);
    char message[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, message, sizeof message);
    // Both places are filled in one pass, so a %2 inside operation, which may hold a file path,
    // stays as it is. A reason reads, for example, "Cannot read the movie file: Invalid data found
    // when processing input".
    return writerError(
        WriterErrorCode::Unknown, QStringLiteral("%1: %2").arg(operation, QString::fromLocal8Bit(message)));
}

} // namespace vistrel
