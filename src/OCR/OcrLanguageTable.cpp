/*
 * Translates between engine language codes and the titles shown to the user, and records which
 * languages have a data file in a given folder. Choosers are filled from the available titles, a
 * pair of chosen titles becomes an engine specification, and a stored specification is split back
 * into two codes. The translations are static and ignore availability.
 */
#include "OCR/OcrLanguageTable.h"

#include "OCR/RZTesseract.h"

#include <QFileInfo>

namespace vistrel {

// The null row ends every loop over the table. The order is that of the choosers, the position is
// the index into available_, and the first row is what codeForTitle falls back on.
const OcrLanguageTable::Language OcrLanguageTable::kLanguages[] = {
    { "eng", "English" },
    { "deu", "German" },
    { "fra", "French" },
    { "ita", "Italian" },
    { "rus", "Russian" },
    { "spa", "Spanish" },
    { "jpn", "Japanese" },
    { "chi_tra", "Chinese - Traditional" },
    { "chi_sim", "Chinese - Simplified" },
    { nullptr, nullptr },
};

const OcrLanguageTable& OcrLanguageTable::shared()
{
    // Built on first use, so the files are looked up once and data added later is not noticed by
    // this table.
    static const OcrLanguageTable table(RZTesseract::defaultDataPath());
    return table;
}

OcrLanguageTable::OcrLanguageTable(QString dataPath)
    : dataPath_(std::move(dataPath))
{
    // Adds one entry for each row, present or not, to keep the indexes in step with kLanguages. An
    // empty folder path makes every language unavailable.
    for (const Language* row = kLanguages; row->code; ++row)
        available_.push_back(!dataPath_.isEmpty()
            && QFileInfo(QStringLiteral("%1/%2.traineddata").arg(dataPath_, QLatin1String(row->code))).isFile());
}

QStringList OcrLanguageTable::availableTitles() const
{
    QStringList titles;
    for (size_t i = 0; kLanguages[i].code; ++i) {
        if (available_[i])
            titles << QLatin1String(kLanguages[i].title);
    }
    return titles;
}

bool OcrLanguageTable::isAvailable(const QString& code) const
{
    for (size_t i = 0; kLanguages[i].code; ++i) {
        if (code == QLatin1String(kLanguages[i].code))
            return available_[i];
    }
    return false;
}

QString OcrLanguageTable::titleForCode(const QString& code)
{
    for (const Language* row = kLanguages; row->code; ++row) {
        if (code == QLatin1String(row->code))
            return QLatin1String(row->title);
    }
    return QString();
}

QString OcrLanguageTable::codeForTitle(const QString& title)
{
    for (const Language* row = kLanguages; row->code; ++row) {
        if (title == QLatin1String(row->title))
            return QLatin1String(row->code);
    }
    // An unknown title, such as the empty text of a chooser without entries, counts as English.
    return QLatin1String(kLanguages[0].code);
}

QString OcrLanguageTable::specification(const QString& primaryTitle, const QString& secondaryTitle)
{
    const QString primary = codeForTitle(primaryTitle);
    const QString secondary = codeForTitle(secondaryTitle);
    // English and German give "eng+deu"; English twice gives just "eng".
    return primary == secondary ? primary : primary + QLatin1Char('+') + secondary;
}

std::pair<QString, QString> OcrLanguageTable::storedSelection(const QString& stored)
{
    const QStringList parts = (stored.isEmpty() ? QStringLiteral("eng") : stored).split(QLatin1Char('+'));
    // A single code fills both places: "deu" gives German twice, which specification turns back
    // into "deu". Parts after the second are dropped.
    return { parts.at(0), parts.size() > 1 ? parts.at(1) : parts.at(0) };
}

} // namespace vistrel
