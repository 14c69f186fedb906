#include "Canvas/OVNCanvasView.h"
#include "Scanner/ScannerModeFixture.h"

#include <QApplication>
#include <QGraphicsTextItem>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace vistrel::test {
namespace {

// The keys go to the main window as the window system delivers them, so they meet the
// shortcut map as a user's keys do. Shortcuts of window context answer only while their window
// is the active one, so it is made active first (other tests' windows on the same X server may
// have taken the activation). A button's shortcut presses it at once and clicks it when the
// press has been shown (a tenth of a second later): the tests wait for the click's effect, and
// take a button that is not pressed by a key as a key that did not reach it.
class ScannerShortcuts : public ScannerModeFixture {
protected:
    void press(int key)
    {
        QWidget* window = app->mainWindow();
        QApplication::setActiveWindow(window);
        QTest::keyClick(window->windowHandle(), Qt::Key(key));
    }
    // The shown button of this name in the scanner's toolbars.
    QToolButton* button(const char* name) const
    {
        for (QWidget* toolbar : { scanner()->scanner_capture_toolbar(), scanner()->scanner_perspective_toolbar(),
                 scanner()->scanner_enhance_toolbar(), scanner()->scanner_enhance_toolbar2() }) {
            for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
                if (button->accessibleName() == QLatin1String(name) && button->isVisible())
                    return button;
            }
        }
        return nullptr;
    }
    bool pressedByKey(const char* name) const
    {
        const QToolButton* shown = button(name);
        return shown && shown->isDown();
    }
    void toPerspectiveScreen()
    {
        scanner()->changeUIMode(OVNModeScanner::kUIModeCapture);
        scanner()->preparePerspectImage(quarters(QSize(400, 300)));
        ASSERT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModePerspectiveCorr);
    }
    void toEnhancementScreen()
    {
        toPerspectiveScreen();
        scanner()->makePerpectiveCorrect(nullptr);
        ASSERT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeImageEnhance);
    }
    bool becomes(std::int64_t mode)
    {
        return QTest::qWaitFor([&] { return scanner()->currentMode() == mode; }, kWait_ms);
    }
};

TEST_F(ScannerShortcuts, SpaceTakesAPhotoEnterStraightensAndEscapeGoesBackToTheCamera)
{
    const int before = camera.snapRequests;
    press(Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return camera.snapRequests == before + 1; }, kWait_ms));

    for (const int enter : { Qt::Key_Return, Qt::Key_Enter }) {
        toPerspectiveScreen();
        press(enter);
        EXPECT_TRUE(becomes(OVNModeScanner::kUIModeImageEnhance)) << enter;
    }
    toPerspectiveScreen();
    press(Qt::Key_Escape);
    EXPECT_TRUE(becomes(OVNModeScanner::kUIModeCapture)) << "from the corners";
    toEnhancementScreen();
    press(Qt::Key_Escape);
    EXPECT_TRUE(becomes(OVNModeScanner::kUIModeCapture)) << "from the page";

    // Each key belongs to its screens: Space takes no photo while the page is shown.
    toEnhancementScreen();
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    EXPECT_FALSE(pressedByKey("Take Photo") || pressedByKey("Straighten"));
    EXPECT_EQ(camera.snapRequests, before + 1);
}

TEST_F(ScannerShortcuts, TheKeysAreTextWhileATextBoxOnThePageIsEdited)
{
    toEnhancementScreen();
    OVNCanvasView* canvas = app->canvasView();
    canvas->setCanvasTool(7);
    QWidget* page = canvas->viewport();
    QApplication::setActiveWindow(app->mainWindow());
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, page->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->editingView() != nullptr; }, kWait_ms));
    const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(canvas->scene()->focusItem());
    ASSERT_NE(text, nullptr);
    for (const int key : { Qt::Key_A, Qt::Key_Space, Qt::Key_B, Qt::Key_Return, Qt::Key_C })
        press(key);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("a b\nc"));
    // Escape ends the typing, not the page.
    press(Qt::Key_Escape);
    EXPECT_FALSE(pressedByKey("Back to Camera"));
    EXPECT_EQ(scanner()->currentMode(), OVNModeScanner::kUIModeImageEnhance);
}

} // namespace
} // namespace vistrel::test
