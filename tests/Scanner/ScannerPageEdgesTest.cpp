/*
 * Checks the automatic search for a page's edges on the perspective screen. A picture gets the
 * eighth inset as its first corners, and the search then runs on and ends through the event loop,
 * so the tests wait for findingPageEdges to turn false before reading corners or status. The
 * outcome becomes the proposed quadrilateral, which Reset Corners restores, unless the user's own
 * corners were set first, in which case it is only offered. The search is governed by a stored
 * setting, which the fixture removes around the tests.
 */
#include "App/StatusView.h"
#include "Core/NotificationCenter.h"
#include "Core/Settings.h"
#include "Scanner/OVNPerspect.h"
#include "Scanner/OVNPerspectView.h"
#include "Scanner/ScannerModeFixture.h"
#include "Scanner/ScannerPages.h"
#include "support/PageScene.h"

#include <QLabel>
#include <QToolButton>

namespace vistrel::test {
namespace {

// The page scene and the blank picture share this size, so one computed inset serves for both. It
// has its top left corner at (200, 1050).
const QSize kSceneSize(1600, 1200);

// The scanner with Find Page Edges at its default, as a new user has it.
class ScannerPageEdges : public ScannerModeFixture {
protected:
    // The setting has to go before the application starts, because the switch takes its state from
    // it at the start.
    void SetUp() override
    {
        removeSetting(QString::fromLatin1(OVNModeScanner::kFindPageEdgesSetting));
        ScannerModeFixture::SetUp();
    }
    // Removed only after the application is gone, so a value stored by a test does not reach the
    // next one.
    void TearDown() override
    {
        ScannerModeFixture::TearDown();
        removeSetting(QString::fromLatin1(OVNModeScanner::kFindPageEdgesSetting));
    }

    // Records the failure with the missing name, which the null result alone would not tell.
    QToolButton* perspectiveButton(const QString& name) const
    {
        for (QToolButton* button : scanner()->scanner_perspective_toolbar()->findChildren<QToolButton*>()) {
            if (button->accessibleName() == name)
                return button;
        }
        ADD_FAILURE() << "no button " << name.toStdString();
        return nullptr;
    }

    // Opens the picture through the open panel, as a PNG file, and waits for its page search.
    void openAsFile(const QImage& picture, const QString& name)
    {
        // PNG is lossless, so the search sees exactly the pixels of the generated picture.
        const QString path = folder.filePath(name + ".png");
        ASSERT_TRUE(picture.save(path));
        openFile(path);
        ASSERT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModePerspectiveCorr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !scanner()->findingPageEdges(); }, kWait_ms));
    }

    FilterQuad corners() const { return scanner()->perspectView()->currentPerspect()->quad(); }
    QString statusTitle() const { return app->statusView()->statusTitle()->text(); }

    // Does what a drag does: the corner is set first and the notification posted after it, so
    // whoever listens reads the new position. The notification is also how the scanner learns that
    // the corners are now the user's.
    void dragTopLeftTo(QPointF point)
    {
        scanner()->perspectView()->currentPerspect()->setTopLeft(point);
        NotificationCenter::defaultCenter().post(
            OVNPerspectView::kPerspectiveChangedNotification, scanner()->perspectView());
    }
};

TEST_F(ScannerPageEdges, APageIsProposedWhenFoundAndTheInsetOtherwiseAndResetCornersBringsItBack)
{
    const PageScene scene = makePageScene(PageSceneKind::DarkDesk, 3, kSceneSize);
    QImage blank(kSceneSize, QImage::Format_RGB32);
    blank.fill(qRgb(235, 235, 230));
    const FilterQuad inset = ScannerPages::initialQuad(QRectF(QPointF(0, 0), QSizeF(kSceneSize)));
    struct Case {
        const char* name;
        QImage picture;
        bool found;
    };
    // Both cases run in one application, the found page first, so the blank picture also shows
    // that no corners or status are left over from the page.
    for (const Case& c : { Case { "page", scene.picture, true }, Case { "blank", blank, false } }) {
        SCOPED_TRACE(c.name);
        scanner()->changeUIMode(OVNModeScanner::kUIModeCapture);
        openAsFile(c.picture, QString::fromLatin1(c.name));
        if (c.found) {
            EXPECT_LT(cornerError(scene.corners, corners()), 0.01);
            EXPECT_EQ(statusTitle(), "Page edges found");
        } else {
            EXPECT_EQ(corners(), inset);
            EXPECT_EQ(statusTitle(), "No page edges found");
        }
        const FilterQuad proposed = corners();
        EXPECT_EQ(scanner()->proposedQuad(), proposed);

        // Away from both the found page's corner and the inset's. The check after it makes sure
        // that the corners really moved, or the reset would prove nothing.
        dragTopLeftTo({ 10, 1100 });
        ASSERT_NE(corners(), proposed);
        perspectiveButton("Reset Corners")->click();
        EXPECT_EQ(corners(), proposed);
        // Taking the whole picture changes the corners but not the proposal, so the second reset
        // must lead to the same place as the first.
        perspectiveButton("Whole Picture")->click();
        EXPECT_EQ(corners(), ScannerPages::wholeQuad(scanner()->perspectImage().extent()));
        perspectiveButton("Reset Corners")->click();
        EXPECT_EQ(corners(), proposed);
    }
}

TEST_F(ScannerPageEdges, CornersMovedBeforeThePageIsFoundStayWhereTheUserPutThem)
{
    const PageScene scene = makePageScene(PageSceneKind::DarkDesk, 3, kSceneSize);
    // Called directly and not through openAsFile, which would wait for the search to end and leave
    // no time to move a corner.
    scanner()->preparePerspectImage(scene.picture);
    ASSERT_TRUE(scanner()->findingPageEdges());
    // The search's result can only arrive through the event loop, so this move comes first.
    dragTopLeftTo({ 10, 1100 });
    const FilterQuad moved = corners();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scanner()->findingPageEdges(); }, kWait_ms));
    // The search finishes and reports its find, yet leaves the corners alone. The result is kept
    // as the proposal, and the reset below applies it.
    EXPECT_EQ(corners(), moved);
    EXPECT_EQ(statusTitle(), "Page edges found");
    EXPECT_EQ(app->statusView()->statusInfo()->text(), "Reset Corners puts the corners on them.");
    perspectiveButton("Reset Corners")->click();
    EXPECT_LT(cornerError(scene.corners, corners()), 0.01);
}

TEST_F(ScannerPageEdges, WithTheSwitchOffThePageGetsTheInsetAndTheSwitchIsRemembered)
{
    QToolButton* find = perspectiveButton("Find Page Edges");
    ASSERT_TRUE(find);
    EXPECT_TRUE(find->isChecked());
    EXPECT_EQ(find->toolTip(), find->accessibleName());
    // One click must both turn the search off for the next picture and store the choice.
    find->click();
    EXPECT_FALSE(settingBool(QString::fromLatin1(OVNModeScanner::kFindPageEdgesSetting)));

    const PageScene scene = makePageScene(PageSceneKind::DarkDesk, 3, kSceneSize);
    openAsFile(scene.picture, QStringLiteral("page"));
    EXPECT_EQ(corners(), ScannerPages::initialQuad(scanner()->perspectImage().extent()));
    // Without a search the inset itself is the proposal, so Reset Corners still has somewhere to
    // go.
    EXPECT_EQ(scanner()->proposedQuad(), corners());
    EXPECT_NE(statusTitle(), "Page edges found");

    // A new start of the application reads the switch back.
    ScannerModeFixture::TearDown();
    // The base class's SetUp is called on purpose: this class's own would remove the setting that
    // the new start has to read.
    ScannerModeFixture::SetUp();
    find = perspectiveButton("Find Page Edges");
    ASSERT_TRUE(find);
    EXPECT_FALSE(find->isChecked());
    find->click();
    EXPECT_TRUE(settingBool(QString::fromLatin1(OVNModeScanner::kFindPageEdgesSetting)));
}

} // namespace
} // namespace vistrel::test
