/*
 * Checks the colour settings window: its wells, opacity slider and reset button read and write
 * stored settings, and the main window's background follows. A click on a well makes it the target
 * of one shared colour chooser, whose changes are then stored under that well's key. Settings
 * outlive a single test, so the fixture removes the user's values first and each test starts from
 * the registered defaults. Signal spies and paint counters are made just before the action they
 * measure, since they count from their creation.
 */
#include "Widgets/OVNColorSetting.h"
#include "Widgets/OVNColorWell.h"

#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Core/SettingsStore.h"

#include <QColorDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace vistrel {
namespace {

// These are the stored keys themselves, so the spelling must match exactly. The first test pairs
// them with its colours by index.
const QStringList kColorKeys { "backgroundColor", "selectedButtonColor", "pushInButtonColor", "horverBorderColor",
    "appToolbarColor" };

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the widget still paints while it is being
        // counted.
        return false;
    }
};

class OVNColorSettingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerDefaultSettings();
        for (const QString& key : kColorKeys)
            removeSetting(key);
        // Removed apart from the others because it holds a number, and the tests treat everything
        // in kColorKeys as a colour.
        removeSetting("appToolbarAlpha");
        mainWindow.resize(200, 150);
        mainWindow.show();
        // A failed assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    }

    // The middle of the 200 x 150 window, clear of the child widget that one test places near the
    // corner.
    QColor mainWindowPixel() { return mainWindow.grab().toImage().pixelColor(100, 75); }

    void openWindow(OVNColorSetting& window)
    {
        window.show();
        // A failed assertion leaves just this helper; the test that called it goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void clickWell(OVNColorSetting& window, const QString& key)
    {
        OVNColorWell* well = window.colorWell(key);
        ASSERT_NE(well, nullptr) << key.toStdString();
        QTest::mouseClick(well, Qt::LeftButton);
    }

    QWidget mainWindow;
};

TEST_F(OVNColorSettingTest, ControlsShowTheStoredValues)
{
    // Three of the colours are partly transparent, so a well that dropped the opacity would be
    // noticed.
    const QColor colors[] = { QColor(10, 20, 30), QColor(200, 100, 50, 128), QColor(0, 255, 0, 64), QColor(1, 2, 3),
        QColor(90, 80, 70, 200) };
    for (int i = 0; i < kColorKeys.size(); ++i)
        setSettingColor(kColorKeys[i], colors[i]);
    setSettingDouble("appToolbarAlpha", 0.35);

    OVNColorSetting window(&mainWindow);
    for (int i = 0; i < kColorKeys.size(); ++i)
        EXPECT_EQ(window.colorWell(kColorKeys[i])->color(), colors[i]) << kColorKeys[i].toStdString();
    // The slider works in hundredths: a stored 0.35 shows as 35.
    EXPECT_EQ(window.toolbarAlphaSlider()->value(), 35);
    // The list type is spelled out because the three pointers have different types and none could
    // be deduced.
    for (QWidget* control : std::initializer_list<QWidget*> {
             window.colorWell("appToolbarColor"), window.toolbarAlphaSlider(), window.resetDefaultsButton() }) {
        EXPECT_FALSE(control->accessibleName().isEmpty());
        EXPECT_EQ(control->toolTip(), control->accessibleName());
    }
}

TEST_F(OVNColorSettingTest, ChosenColourIsStoredWithItsOpacityAndPaintsTheBackground)
{
    OVNColorSetting window(&mainWindow);
    openWindow(window);
    QSignalSpy changes(&window, &OVNColorSetting::colorChanged);
    clickWell(window, "backgroundColor");
    ASSERT_TRUE(window.colorWell("backgroundColor")->isActive());
    ASSERT_TRUE(window.colorPanel()->isVisible());

    const QColor chosen(40, 160, 90, 128);
    // Setting the current colour is enough; the choice takes effect at once, without the chooser
    // being accepted.
    window.colorPanel()->setCurrentColor(chosen);

    EXPECT_EQ(settingColor("backgroundColor"), chosen);
    EXPECT_EQ(settingColor("backgroundColor")->alpha(), 128);
    EXPECT_EQ(window.colorWell("backgroundColor")->color(), chosen);
    EXPECT_EQ(mainWindow.palette().color(QPalette::Window), chosen);
    // Checks for at least one signal, not for an exact number.
    EXPECT_FALSE(changes.isEmpty());
    // Other keys are untouched.
    EXPECT_FALSE(SettingsStore::standard().hasUserValue("appToolbarColor"));
}

TEST_F(OVNColorSettingTest, OneWellAtATimeIsTheChoosersTarget)
{
    OVNColorSetting window(&mainWindow);
    openWindow(window);
    clickWell(window, "selectedButtonColor");
    // The second click moves the target: the first well is switched off and the chooser takes on
    // the new well's colour.
    clickWell(window, "appToolbarColor");
    EXPECT_FALSE(window.colorWell("selectedButtonColor")->isActive());
    EXPECT_TRUE(window.colorWell("appToolbarColor")->isActive());
    EXPECT_EQ(window.colorPanel()->currentColor(), window.colorWell("appToolbarColor")->color());

    const QColor chosen(250, 10, 10, 77);
    window.colorPanel()->setCurrentColor(chosen);
    EXPECT_EQ(settingColor("appToolbarColor"), chosen);
    EXPECT_NE(settingColor("selectedButtonColor"), chosen);

    // Closing the chooser ends the edit.
    window.colorPanel()->close();
    EXPECT_FALSE(window.colorWell("appToolbarColor")->isActive());
    // With no active well, a colour change in the chooser has no target and the stored value
    // stays.
    window.colorPanel()->setCurrentColor(QColor(1, 1, 1));
    EXPECT_EQ(settingColor("appToolbarColor"), chosen);
}

TEST_F(OVNColorSettingTest, OpacitySliderStoresTheToolbarAlpha)
{
    OVNColorSetting window(&mainWindow);
    QSignalSpy changes(&window, &OVNColorSetting::colorChanged);
    window.toolbarAlphaSlider()->setValue(35);
    EXPECT_DOUBLE_EQ(settingObject("appToolbarAlpha").toDouble(), 0.35);
    EXPECT_EQ(changes.size(), 1);
    // Home moves the slider to its minimum, which also checks the keyboard path and the lower end
    // of the range.
    QTest::keyClick(window.toolbarAlphaSlider(), Qt::Key_Home);
    EXPECT_DOUBLE_EQ(settingObject("appToolbarAlpha").toDouble(), 0.0);
}

TEST_F(OVNColorSettingTest, ResetStoresAllSixDefaultsAndRepaintsTheBackgroundAtOnce)
{
    const QColor custom(12, 34, 56);
    for (const QString& key : kColorKeys)
        setSettingColor(key, custom);
    setSettingDouble("appToolbarAlpha", 0.25);
    OVNColorSetting window(&mainWindow);
    // Called without a well, this puts the stored background on the main window, so the reset
    // below has a visible colour to replace.
    window.changeColor(nullptr);
    ASSERT_EQ(mainWindowPixel(), custom);
    QWidget* child = new QWidget(&mainWindow);
    child->setGeometry(10, 10, 20, 20);
    child->show();
    // Lets the child's first paints finish before counting starts; otherwise they could pass for
    // the repaint caused by the reset.
    QCoreApplication::processEvents();
    PaintCounter childPaints(child);
    QSignalSpy changes(&window, &OVNColorSetting::colorChanged);

    QTest::mouseClick(window.resetDefaultsButton(), Qt::LeftButton);

    const QVariantMap defaults = defaultSettings();
    const QStringList keys = kColorKeys + QStringList { "appToolbarAlpha" };
    for (const QString& key : keys) {
        // Reset writes the defaults as user values; it does not just remove what the user had set.
        EXPECT_TRUE(SettingsStore::standard().hasUserValue(key)) << key.toStdString();
        EXPECT_EQ(settingObject(key), defaults.value(key)) << key.toStdString();
        // The registered value underneath is the same, so removing the user's changes nothing.
        const QVariant stored = settingObject(key);
        // From here on the user's value is gone, so the background read further down comes from
        // the registered defaults.
        removeSetting(key);
        EXPECT_EQ(settingObject(key), stored) << key.toStdString();
    }
    EXPECT_EQ(window.toolbarAlphaSlider()->value(), 100);
    EXPECT_EQ(window.colorWell("pushInButtonColor")->color(), QColor(48, 131, 251));
    const QColor background = *settingColor("backgroundColor");
    EXPECT_EQ(mainWindow.palette().color(QPalette::Window), background);
    // One signal covers the whole reset, not one for each of the six keys.
    EXPECT_EQ(changes.size(), 1);
    // The repaint may arrive through the event loop, so it is awaited for up to five seconds.
    // Counting on the child shows that the widgets inside the main window are repainted too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return childPaints.paints > 0; }, 5000));
    EXPECT_EQ(mainWindowPixel(), background);
}

TEST_F(OVNColorSettingTest, ClosingClosesTheChooserOnlyWhenAWellIsActive)
{
    // The state before closing: chooser open for an active well, chooser open with no active well,
    // or chooser never opened.
    enum class Before { ChooserForWell, ChooserLeftOpen, NoChooser };
    const struct {
        Before before;
        bool chooserVisibleAfter;
    } cases[] = {
        { Before::ChooserForWell, false },
        // The well was switched off again; the chooser stays as the user left it.
        { Before::ChooserLeftOpen, true },
        { Before::NoChooser, false },
    };
    // The close button and Escape both close the window.
    const std::function<void(OVNColorSetting&)> closers[] = {
        [](OVNColorSetting& window) { window.close(); },
        [](OVNColorSetting& window) { QTest::keyClick(&window, Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        for (const auto& c : cases) {
            // A new window for each of the six combinations, so that no active well or open
            // chooser carries over.
            OVNColorSetting window(&mainWindow);
            openWindow(window);
            if (c.before != Before::NoChooser)
                clickWell(window, "horverBorderColor");
            // A second click on the same well switches it off but leaves the chooser open.
            if (c.before == Before::ChooserLeftOpen)
                clickWell(window, "horverBorderColor");
            EXPECT_EQ(window.colorPanel()->isVisible(), c.before != Before::NoChooser);

            close(window);

            EXPECT_FALSE(window.isVisible());
            // The chooser closes with the window while it serves a well; without an active well
            // its visibility is left as it was.
            EXPECT_EQ(window.colorPanel()->isVisible(), c.chooserVisibleAfter) << int(c.before);
            for (OVNColorWell* well : window.colorWells())
                EXPECT_FALSE(well->isActive());
        }
    }
}

} // namespace
} // namespace vistrel
