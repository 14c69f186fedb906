#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace vistrel::test {

// The user's cache folder pointed at a fresh one for the object's lifetime, so that a scan
// session one test leaves is not offered to the next.
class CacheFolder {
public:
    CacheFolder()
        : saved_(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder_.path()));
    }
    ~CacheFolder() { qputenv("XDG_CACHE_HOME", saved_); }
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

private:
    QTemporaryDir folder_;
    QByteArray saved_;
};

} // namespace vistrel::test
