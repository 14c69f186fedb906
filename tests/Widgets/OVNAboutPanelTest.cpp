/*
 * Checks which page the About panel picks for a language, what it shows, and where its links lead.
 * The panel takes its page from the default locale when it is built, so the fixture sets US
 * English first and a test for another language changes it before making the panel. The start page
 * alone may load in the view; other addresses go to a recording opener, so no browser is started
 * and the tests can read what was handed out.
 */
#include "Widgets/OVNAboutPanel.h"

#include "fakes/Desktop/RecordingUrlOpener.h"

#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <optional>

namespace vistrel {
namespace {

using test::RecordingUrlOpener;

TEST(OVNAboutPanelTest, PageForTranslationFallsBackToEnglish)
{
    // No translation at all (nullopt) and a language without a page of its own both end at the
    // English page, which lies directly under about/.
    const struct {
        std::optional<QString> translation;
        const char* page;
    } cases[] = {
        { std::nullopt, "qrc:/about/About.html" },
        { QStringLiteral("de"), "qrc:/about/de/About.html" },
        { QStringLiteral("fr"), "qrc:/about/fr/About.html" },
        { QStringLiteral("es"), "qrc:/about/es/About.html" },
        // No translated page is shipped for these.
        { QStringLiteral("ko"), "qrc:/about/About.html" },
        { QStringLiteral("xx"), "qrc:/about/About.html" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(OVNAboutPanel::aboutPageForTranslation(c.translation), QUrl(QString::fromUtf8(c.page)))
            << c.translation.value_or("none").toStdString();
}

class OVNAboutPanelWindowTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // A point in the middle of the link to `href`, scrolled into view, in viewport coordinates.
    static std::optional<QPoint> linkPosition(QTextBrowser* view, const QString& href)
    {
        // Each fragment is a run of text with one character format, so a link is found by the
        // address in its format, compared as written in the page.
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().anchorHref() != href)
                    continue;
                QTextCursor cursor(view->document());
                // The middle character keeps the click away from the link's edges: a link at 100
                // with 20 characters gives 110.
                cursor.setPosition(fragment.position() + fragment.length() / 2);
                // The view scrolls to its own cursor, so that has to be set before
                // ensureCursorVisible. The rectangle is read last because scrolling changes
                // viewport coordinates.
                view->setTextCursor(cursor);
                view->ensureCursorVisible();
                return view->cursorRect(cursor).center();
            }
        }
        return std::nullopt;
    }

    RecordingUrlOpener opener;
};

TEST_F(OVNAboutPanelWindowTest, ShowsNameVersionIconAndThePage)
{
    // Passing the info in keeps the expected texts independent of the build's version.
    OVNAboutPanel panel(opener, nullptr, ApplicationInfo { "Viewer", "2.0", "15" });
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Viewer"));
    EXPECT_EQ(panel.appVersionText()->text(), QStringLiteral("Viewer Ver:2.0.15"));
    EXPECT_FALSE(panel.appIconImageView()->pixmap().isNull());
    EXPECT_EQ(panel.startPageURL(), QUrl(QStringLiteral("qrc:/about/About.html")));
    EXPECT_EQ(panel.webView()->source(), panel.startPageURL());
    // The source alone would match even if the page had failed to load; its text shows that it
    // did.
    EXPECT_TRUE(panel.webView()->toPlainText().contains(QStringLiteral("document camera")));
    // Loading the start page must not count as a followed link.
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(OVNAboutPanelWindowTest, GermanInterfaceShowsTheGermanPage)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    OVNAboutPanel panel(opener);
    EXPECT_EQ(panel.webView()->source(), QUrl(QStringLiteral("qrc:/about/de/About.html")));
    EXPECT_TRUE(panel.webView()->toPlainText().contains(QStringLiteral("Dokumentenkamera")));
}

TEST_F(OVNAboutPanelWindowTest, ClickedLinkOpensOutsideAndThePageStays)
{
    OVNAboutPanel panel(opener);
    panel.resize(560, 480);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Taken before the click, to compare the content afterwards as well as the address.
    const QString page = panel.webView()->toHtml();
    const QString href = QStringLiteral("https://vistrel.github.io/");
    const std::optional<QPoint> at = linkPosition(panel.webView(), href);
    ASSERT_TRUE(at);

    // The click goes to the viewport, which receives the mouse events and to which the position is
    // relative.
    QTest::mouseClick(panel.webView()->viewport(), Qt::LeftButton, Qt::NoModifier, *at);

    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.front(), QUrl(href));
    EXPECT_EQ(panel.webView()->source(), panel.startPageURL());
    EXPECT_EQ(panel.webView()->toHtml(), page);
}

TEST_F(OVNAboutPanelWindowTest, OnlyTheStartPageLoadsInTheView)
{
    OVNAboutPanel panel(opener);
    const QUrl start = panel.startPageURL();
    const struct {
        QUrl url;
        OVNAboutPanel::NavigationPolicy policy;
    } cases[] = {
        { start, OVNAboutPanel::NavigationPolicy::Use },
        { QUrl(QStringLiteral("https://www.qt.io/")), OVNAboutPanel::NavigationPolicy::Ignore },
        { QUrl(QStringLiteral("qrc:/about/de/About.html")), OVNAboutPanel::NavigationPolicy::Ignore },
        { QUrl(QStringLiteral("qrc:/about/About.html#tips")), OVNAboutPanel::NavigationPolicy::Ignore },
        { QUrl(QStringLiteral("mailto:someone@example.org")), OVNAboutPanel::NavigationPolicy::Ignore },
    };
    // The decision is more than a query: an ignored address is also passed to the opener, once per
    // call and in order. The start page with "#tips" added counts as a different address.
    QList<QUrl> handedOut;
    for (const auto& c : cases) {
        EXPECT_EQ(panel.decidePolicyForNavigation(c.url), c.policy) << c.url.toString().toStdString();
        if (c.policy == OVNAboutPanel::NavigationPolicy::Ignore)
            handedOut.append(c.url);
    }
    EXPECT_EQ(opener.opened, handedOut);
}

TEST_F(OVNAboutPanelWindowTest, RelativeLinkIsResolvedAgainstThePage)
{
    OVNAboutPanel panel(opener);
    // Emitting the signal stands in for a click, so the page needs no such link. Against
    // qrc:/about/About.html the address becomes qrc:/about/de/About.html.
    emit panel.webView()->anchorClicked(QUrl(QStringLiteral("de/About.html")));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.front(), QUrl(QStringLiteral("qrc:/about/de/About.html")));
    EXPECT_EQ(panel.webView()->source(), panel.startPageURL());

    // This resolves to the start page itself, so nothing more is handed out and the count stays at
    // one.
    emit panel.webView()->anchorClicked(QUrl(QStringLiteral("About.html")));
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(panel.webView()->source(), panel.startPageURL());
}

} // namespace
} // namespace vistrel
