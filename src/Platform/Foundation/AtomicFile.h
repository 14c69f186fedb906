#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vistrel {

// Writes data into a temporary file in the target's folder, flushes it to the disk and renames
// it over path only when all of it is there: a full disk, a crash or a power cut leaves either
// the old file (or none) or the whole new one, never a truncated one. The reason on failure
// (the system's message), nothing on success. Any thread.
std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& data);

} // namespace vistrel
