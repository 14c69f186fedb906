#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace vistrel::test {

// The language files the build staged for the program.
inline QString stagedTessdata()
{
    return QStringLiteral(VISTREL_TESSDATA_DIR);
}

inline const QString kEnglishText = QStringLiteral("The quick brown fox jumps over the lazy dog.\n"
                                                   "Pack my box with five dozen liquor jugs.\n"
                                                   "Sphinx of black quartz, judge my vow: 1234567890.");

inline const QString kGermanText = QStringLiteral("Über die Brücke fährt ein großer Lastwagen.\n"
                                                  "Zwölf Boxkämpfer jagen Viktor quer über den Deich.\n"
                                                  "Die Straße ist heute früh geschlossen.");

// Writes a data folder holding the named files with the given content.
inline void writeDataFiles(const QString& folder, const QStringList& codes, const QByteArray& content)
{
    QDir().mkpath(folder);
    for (const QString& code : codes) {
        QFile file(QDir(folder).filePath(code + QStringLiteral(".traineddata")));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
}

} // namespace vistrel::test
