#pragma once

#include "Platform/Foundation/Error.h"

#include <QString>

namespace vistrel {

// The writer's errors live in the media framework's domain with its codes, so that clients
// comparing codes (a full disk, for one) see the values they know.
inline constexpr const char* kWriterErrorDomain = "AVFoundationErrorDomain";

enum class WriterErrorCode : int {
    Unknown = -11800,
    OutOfMemory = -11801,
    DiskFull = -11807,
    FileAlreadyExists = -11823,
    EncoderNotFound = -11834,
};

// A writer error with its standard texts; detail (what failed, the system's message) goes
// into the failure reason where the code has no fixed reason of its own.
Error writerError(WriterErrorCode code, const QString& detail = {});

// An FFmpeg result (AVERROR(errno) included) as a writer error: a full disk or a reached
// file-size limit is DiskFull, exhausted memory OutOfMemory, anything else Unknown with
// "<operation>: <system message>" as the reason.
Error writerErrorFromAv(int result, const QString& operation);

} // namespace vistrel
