/*
 * Checks the About and colour windows through a launched application: a click on the main window's
 * About button opens one or the other, depending on the Control key. The fixture clears the stored
 * colours before the common start-up, so the tests begin from the registered defaults. Edits then
 * travel from a colour well through the chooser to the main window's toolbar boxes and palette,
 * and a reset takes them back.
 */
#include "AppFixture.h"

#include "App/ToolbarBox.h"
#include "Core/Settings.h"
#include "Widgets/ApplicationInfo.h"
#include "Widgets/OVNAboutPanel.h"
#include "Widgets/OVNColorSetting.h"
#include "Widgets/OVNColorWell.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace vistrel;
using namespace vistrel::test;

namespace {

class AuxiliaryWindowsTest : public AppFixture {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which builds the application: a colour left in the
        // settings by an earlier test would otherwise still be there at its start.
        for (const char* key : { "backgroundColor", "appToolbarColor", "appToolbarAlpha" })
            removeSetting(key);
        AppFixture::SetUp();
    }

    void clickAbout(Qt::KeyboardModifiers modifiers)
    {
        QTest::mouseClick(app->mainWindow()->btnAbout(), Qt::LeftButton, modifiers);
    }
};

TEST_F(AuxiliaryWindowsTest, AboutButtonOpensTheAboutWindowOnce)
{
    ASSERT_EQ(app->aboutPanel(), nullptr);
    clickAbout(Qt::NoModifier);
    OVNAboutPanel* about = app->aboutPanel();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->appVersionText()->text(), versionLine(ApplicationInfo::bundle()));
    EXPECT_EQ(app->colorSettingPanel(), nullptr);

    // Closing must only hide the panel. The second click has to show the same object again, so the
    // pointer taken before the close stays valid.
    about->close();
    clickAbout(Qt::NoModifier);
    EXPECT_EQ(app->aboutPanel(), about);
    EXPECT_TRUE(about->isVisible());
}

TEST_F(AuxiliaryWindowsTest, ControlClickOpensTheColourWindowWhoseEditsReachTheWindow)
{
    clickAbout(Qt::ControlModifier);
    OVNColorSetting* colors = app->colorSettingPanel();
    ASSERT_NE(colors, nullptr);
    EXPECT_TRUE(colors->isVisible());
    EXPECT_EQ(app->aboutPanel(), nullptr);

    const QColor toolbar(30, 120, 200, 180);
    // The wells share one chooser, and the well clicked last decides which setting it edits. Each
    // click therefore has to come before its setCurrentColor.
    QTest::mouseClick(colors->colorWell("appToolbarColor"), Qt::LeftButton);
    colors->colorPanel()->setCurrentColor(toolbar);
    colors->toolbarAlphaSlider()->setValue(40);
    const QColor background(200, 60, 20);
    QTest::mouseClick(colors->colorWell("backgroundColor"), Qt::LeftButton);
    colors->colorPanel()->setCurrentColor(background);

    for (ToolbarBox* box : app->mainWindow()->boxes()) {
        EXPECT_EQ(box->fillColor(), toolbar) << box->objectName().toStdString();
        // The slider's 40 becomes an opacity of 0.4, apart from the fill colour, which keeps its
        // own alpha of 180. The expected value is the float 0.4f: widened to double it differs
        // from 0.4 by about 6e-9, more than EXPECT_DOUBLE_EQ tolerates.
        EXPECT_DOUBLE_EQ(box->opacity(), 0.4f);
    }
    EXPECT_EQ(app->mainWindow()->palette().color(QPalette::Window), background);

    QTest::mouseClick(colors->resetDefaultsButton(), Qt::LeftButton);
    // Read after the reset, so that it yields the default and not the edited colour.
    const QColor toolbarDefault = *settingColor("appToolbarColor");
    for (ToolbarBox* box : app->mainWindow()->boxes()) {
        EXPECT_EQ(box->fillColor(), toolbarDefault);
        EXPECT_DOUBLE_EQ(box->opacity(), 1.0);
    }
    EXPECT_EQ(app->mainWindow()->palette().color(QPalette::Window), *settingColor("backgroundColor"));
    // The chooser was editing the background: it now shows the default too.
    EXPECT_EQ(colors->colorPanel()->currentColor(), *settingColor("backgroundColor"));

    // The chooser is a window of its own and must not stay behind when the colour window closes.
    colors->close();
    EXPECT_FALSE(colors->colorPanel()->isVisible());
}

} // namespace
