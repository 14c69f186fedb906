/*
 * Redirects the process's user folders into one temporary folder and locates test fixtures. The
 * folder's owner is a function-local static, so it lasts until the process exits.
 */
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace vistrel::test {

namespace {
std::unique_ptr<QTemporaryDir>& root()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void setFolder(const char* variable, const QString& path)
{
    QDir().mkpath(path);
    ::setenv(variable, QFile::encodeName(path).constData(), 1);
}
} // namespace

void isolateUserFolders()
{
    // A second call replaces the owner, and the earlier folder is removed with it.
    root() = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/vistrel-test-XXXXXX");
    const QString base = root()->path();
    setFolder("HOME", base + "/home");
    setFolder("XDG_CONFIG_HOME", base + "/config");
    setFolder("XDG_DATA_HOME", base + "/data");
    setFolder("XDG_CACHE_HOME", base + "/cache");
}

QString isolatedRoot()
{
    // Empty until isolateUserFolders() has run.
    return root() ? root()->path() : QString();
}

QString fixturePath(const QString& relativePath)
{
    const QByteArray source = qgetenv("VISTREL_SOURCE_DIR");
    // The environment variable, when not empty, wins over the path compiled in.
    const QString base = source.isEmpty() ? QStringLiteral(VISTREL_SOURCE_ROOT) : QString::fromLocal8Bit(source);
    return base + "/tests/fixtures/" + relativePath;
}

} // namespace vistrel::test
