#include "Platform/Foundation/AtomicFile.h"

#include <QSaveFile>

namespace vistrel {

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    // A folder that does not allow a file beside the target gets no direct write either: that
    // would bring back the torn file this avoids.
    file.setDirectWriteFallback(false);
    // Unbuffered: Qt's buffer would hold a small file until the commit, whose flush takes a
    // write the disk cuts short for a whole one and renames the torn file into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A write the disk cuts short (full, or the file at its size limit) reports no error; the
    // write of the rest fails with the system's reason.
    for (qint64 done = 0; done < data.size();) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        done += written;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace vistrel
