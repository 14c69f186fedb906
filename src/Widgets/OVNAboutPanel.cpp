/*
 * Fills the dialog once, in the constructor, and then decides where each clicked link goes. The
 * first load and later clicks both pass through navigate(), which resolves the address and has it
 * compared with startPageURL_: a match is loaded, anything else is handed to the opener. The start
 * page must therefore be stored before the first navigate() call.
 */
#include "Widgets/OVNAboutPanel.h"

#include "Core/LanguageSwitch.h"
#include "Platform/Desktop/Resources.h"
#include "Platform/Desktop/UrlOpener.h"

#include "ui_OVNAboutPanel.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>

namespace vistrel {

namespace {
constexpr int kIconSide = 96;
}

OVNAboutPanel::OVNAboutPanel(UrlOpener& opener, QWidget* parent, const ApplicationInfo& info)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::OVNAboutPanel>())
    , opener_(opener)
{
    ui_->setupUi(this);
    connect(ui_->webView, &QTextBrowser::anchorClicked, this, &OVNAboutPanel::navigate);
    windowDidLoad(info);
}

// Defined here because destroying the unique_ptr needs the complete Ui class, which the header
// only declares.
OVNAboutPanel::~OVNAboutPanel() = default;

QLabel* OVNAboutPanel::appIconImageView() const
{
    return ui_->appIconImageView;
}

QLabel* OVNAboutPanel::appVersionText() const
{
    return ui_->appVersionText;
}

QTextBrowser* OVNAboutPanel::webView() const
{
    return ui_->webView;
}

QUrl OVNAboutPanel::aboutPageForTranslation(const std::optional<QString>& translation)
{
    // The page is probed by its ":" file path but returned as a qrc: URL, because QFileInfo does
    // not take the URL form. For "de" the probe is ":/about/de/About.html".
    if (translation) {
        const QString translated = QStringLiteral("/about/%1/About.html").arg(*translation);
        if (QFileInfo::exists(QLatin1Char(':') + translated))
            return QUrl(QStringLiteral("qrc:") + translated);
    }
    return QUrl(QStringLiteral("qrc:/about/About.html"));
}

void OVNAboutPanel::windowDidLoad(const ApplicationInfo& info)
{
    // The image is requested in device pixels and then tagged with the ratio, so it still takes up
    // 96 logical pixels: at ratio 2 it is asked for at 192 by 192.
    const qreal ratio = devicePixelRatioF();
    QImage icon = Resources::image(QStringLiteral("vistrel.png"), QSize(kIconSide, kIconSide) * ratio);
    icon.setDevicePixelRatio(ratio);
    ui_->appIconImageView->setPixmap(QPixmap::fromImage(icon));
    setWindowTitle(info.name);
    ui_->appVersionText->setText(versionLine(info));

    // The default locale carries the interface language chosen at startup.
    startPageURL_ = aboutPageForTranslation(translationForLanguages(QLocale().uiLanguages()));
    navigate(startPageURL_);
}

OVNAboutPanel::NavigationPolicy OVNAboutPanel::decidePolicyForNavigation(const QUrl& url)
{
    if (url == startPageURL_)
        return NavigationPolicy::Use;
    if (!opener_.openUrl(url))
        qWarning().noquote() << "could not open" << url.toString();
    return NavigationPolicy::Ignore;
}

void OVNAboutPanel::navigate(const QUrl& link)
{
    // On the first load the view has no source yet, so the link is used as it stands.
    const QUrl shown = ui_->webView->source();
    const QUrl url = shown.isEmpty() ? link : shown.resolved(link);
    if (decidePolicyForNavigation(url) == NavigationPolicy::Use)
        ui_->webView->setSource(url);
}

} // namespace vistrel
