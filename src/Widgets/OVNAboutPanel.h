#pragma once

#include "Widgets/ApplicationInfo.h"

#include <QDialog>
#include <QUrl>

#include <memory>
#include <optional>

class QLabel;
class QTextBrowser;

namespace Ui {
class OVNAboutPanel;
}

namespace vistrel {

class UrlOpener;

// The About window: the application's icon, name, version and build number over the About page.
// The page view never navigates away: the page itself loads, every other address goes to the
// desktop (a web link opens in the user's browser) and the page stays. GUI thread only.
class OVNAboutPanel : public QDialog {
    Q_OBJECT
public:
    enum class NavigationPolicy { Use, Ignore };

    // The opener is not owned and must outlive the window.
    explicit OVNAboutPanel(
        UrlOpener& opener, QWidget* parent = nullptr, const ApplicationInfo& info = ApplicationInfo::bundle());
    ~OVNAboutPanel() override;

    // The About page in the interface language's translation ("de", "zh-Hans", ...) when one is
    // shipped, else the English one.
    static QUrl aboutPageForTranslation(const std::optional<QString>& translation);

    const QUrl& startPageURL() const { return startPageURL_; }
    QLabel* appIconImageView() const;
    QLabel* appVersionText() const;
    QTextBrowser* webView() const;

    // Decides a navigation of the page view to the address (resolved against the shown page).
    NavigationPolicy decidePolicyForNavigation(const QUrl& url);

private:
    void windowDidLoad(const ApplicationInfo& info);
    void navigate(const QUrl& link);

    std::unique_ptr<Ui::OVNAboutPanel> ui_;
    UrlOpener& opener_;
    QUrl startPageURL_;
};

} // namespace vistrel
