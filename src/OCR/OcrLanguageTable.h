#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vistrel {

// The languages text can be recognised in, in the order the choosers list them, each marked
// available when its data file "<code>.traineddata" is in the data folder. The titles are
// shown as they stand. English, the first row, stands in for whatever cannot be resolved.
class OcrLanguageTable {
public:
    struct Language {
        const char* code;
        const char* title;
    };
    // Ends with a row of nulls.
    static const Language kLanguages[];

    // The table of the application's own data folder, looked at once per process (files added
    // later are not seen). GUI thread.
    static const OcrLanguageTable& shared();

    // Looks at the folder now.
    explicit OcrLanguageTable(QString dataPath);

    const QString& dataPath() const { return dataPath_; }
    // The available languages' titles in table order.
    QStringList availableTitles() const;
    bool isAvailable(const QString& code) const;

    // The title of a code, or an empty string for an unknown code.
    static QString titleForCode(const QString& code);
    // The code of the row with that title, or English's for a title that is not in the table.
    static QString codeForTitle(const QString& title);
    // One code when both titles name the same row, else "primary+secondary".
    static QString specification(const QString& primaryTitle, const QString& secondaryTitle);
    // The codes a stored specification selects in the (primary, secondary) choosers: the first
    // part twice when there is one, the first two otherwise; "eng" for an empty one. Later
    // parts are ignored.
    static std::pair<QString, QString> storedSelection(const QString& stored);

private:
    QString dataPath_;
    std::vector<bool> available_;
};

} // namespace vistrel
