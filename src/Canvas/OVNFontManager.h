#pragma once

#include <QFont>
#include <QObject>

namespace vistrel {

// The process-wide selected font: new text boxes take it, the font dialog changes it, and the
// application controller loads it from "textFont" at launch and stores it when the window
// closes. GUI thread only.
class OVNFontManager : public QObject {
    Q_OBJECT

public:
    static OVNFontManager& shared();

    QFont selectedFont() const { return selectedFont_; }
    void setSelectedFont(const QFont& font);

signals:
    void selectedFontChanged(const QFont& font);

private:
    OVNFontManager();

    QFont selectedFont_;
};

} // namespace vistrel
