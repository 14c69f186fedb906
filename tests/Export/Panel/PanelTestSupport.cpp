/*
 * Clears stored panel settings, reads size and resolution from PNG bytes and runs command-line
 * tools for the export tests. The two helpers that can fail return an empty optional, so the
 * calling test decides how to report it.
 */
#include "Export/Panel/PanelTestSupport.h"

#include "Core/Settings.h"

#include <QProcess>
#include <QtEndian>

namespace vistrel::test {

void forgetExportSettings()
{
    for (const char* key : { "imageExportSizeWidth", "imageExportSizeHeight", "imageExportFormat", "imageExportUnit",
             "imageExportMedia", "imageExportKeepAspect" })
        removeSetting(QString::fromLatin1(key));
}

std::optional<PngInfo> readPngInfo(const QByteArray& png)
{
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(kSignature))
        return std::nullopt;
    const auto word = [&](qsizetype at) { return qFromBigEndian<quint32>(png.constData() + at); };
    PngInfo info;
    // A chunk is length, type, data and a 4-byte checksum, which is skipped unchecked. An IHDR of
    // 13 bytes at 8 has its data at 16 and the next chunk at 33.
    for (qsizetype at = kSignature.size(); at + 8 <= png.size();) {
        const quint32 length = word(at);
        const QByteArray type = png.mid(at + 4, 4);
        const qsizetype data = at + 8;
        if (data + length > png.size())
            return std::nullopt;
        if (type == "IHDR" && length >= 8)
            info.size = QSize(int(word(data)), int(word(data + 4)));
        else if (type == "pHYs" && length == 9)
            info = { info.size, word(data), word(data + 4), static_cast<unsigned char>(png[data + 8]) };
        else if (type == "IEND")
            return info;
        at = data + length + 4;
    }
    // Bytes that end before IEND count as a failure, even if the size was already found.
    return std::nullopt;
}

std::optional<QString> toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace vistrel::test
