#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/OVNValueSlider.h"
#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Core/ToolbarHosting.h"
#include "Widgets/OVNHoverOnOffButton.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace vistrel {
namespace {

class CaptureToolbarsTest : public testing::Test {
protected:
    void SetUp() override { registerDefaultSettings(); }

    std::unique_ptr<QWidget> window_ = std::make_unique<QWidget>();
    QWidget* bottomHost_ = makeToolbarHost(QStringLiteral("capture_bottom_toolbar"), Qt::Horizontal, window_.get());
    QWidget* leftHost_ = makeToolbarHost(QStringLiteral("capture_left_toolbar"), Qt::Vertical, window_.get());
};

TEST_F(CaptureToolbarsTest, ControlsAreNamedForPeopleAndTools)
{
    new CaptureBottomToolbar(bottomHost_);
    new CaptureLeftToolbar(leftHost_);
    const QStringList expected { "Device Settings", "Record", "Snapshot", "Freeze", "Zoom In", "Zoom Out", "Zoom",
        "Brightness", "Rotate", "Flip Horizontal", "Flip Vertical", "Fill Screen", "Auto Focus", "Image Tune",
        "Self Timer" };
    QStringList names;
    for (QWidget* host : { bottomHost_, leftHost_ }) {
        for (QWidget* control : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_EQ(control->toolTip(), control->accessibleName());
            if (control->property("action").isValid())
                names << control->accessibleName();
        }
    }
    for (const QString& name : expected)
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
}

TEST_F(CaptureToolbarsTest, TheRecordControlsHideByTheirAction)
{
    auto* bottom = new CaptureBottomToolbar(bottomHost_);
    insertToolbar(window_.get(), bottomHost_);
    window_->show();
    bottom->recTime()->show();
    showControlWithAction(bottomHost_, false, QStringLiteral("changeRecord"));
    EXPECT_FALSE(bottom->btnRecord()->isVisible());
    EXPECT_FALSE(bottom->recTime()->isVisible());
    EXPECT_TRUE(bottom->btnSnapshot()->isVisible());
}

TEST_F(CaptureToolbarsTest, FillScreenShowsAndStoresItsSetting)
{
    setSettingObject(QStringLiteral("cameraFillScreen"), true);
    auto* bottom = new CaptureBottomToolbar(bottomHost_);
    EXPECT_TRUE(bottom->btnFillScreen()->isChecked());
    bottom->btnFillScreen()->click();
    EXPECT_FALSE(settingBool(QStringLiteral("cameraFillScreen")));
    bottom->btnFillScreen()->click();
    EXPECT_TRUE(settingBool(QStringLiteral("cameraFillScreen")));
}

TEST(OVNValueSliderTest, StepsOverARealRange)
{
    OVNValueSlider slider(Qt::Vertical);
    slider.setValueRange(-2, 2, 0.1);
    std::vector<double> reported;
    QObject::connect(
        &slider, &OVNValueSlider::floatValueChanged, [&reported](double value) { reported.push_back(value); });
    slider.setFloatValue(1.5);
    EXPECT_DOUBLE_EQ(slider.floatValue(), 1.5);
    EXPECT_TRUE(reported.empty());
    slider.setValue(slider.maximum());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_DOUBLE_EQ(reported.front(), 2.0);
    // A new range keeps the value where it still fits.
    slider.setValueRange(2800, 6500, 10);
    EXPECT_DOUBLE_EQ(slider.floatValue(), 2800);
    slider.setFloatValue(5100);
    EXPECT_DOUBLE_EQ(slider.floatValue(), 5100);
    slider.setFloatValue(9000);
    EXPECT_DOUBLE_EQ(slider.floatValue(), 6500);
}

} // namespace
} // namespace vistrel
