/*
 * Checks the capture toolbars and the slider they use by building real widgets and acting on them.
 * The toolbar tests share a fixture that registers the default settings and gives each test a
 * window, not yet shown, with a bottom and a left host into which the test builds the toolbar it
 * needs. Several slider tests collect what floatValueChanged reports, so that silent changes can
 * be told from announced ones. Tests that send mouse input first wait until the window is exposed.
 */
#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/OVNValueSlider.h"
#include "Capture/UI/ValueSnap.h"
#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Core/ToolbarHosting.h"
#include "Widgets/OVNHoverOnOffButton.h"

#include <QLabel>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace vistrel {
namespace {

class CaptureToolbarsTest : public testing::Test {
protected:
    void SetUp() override { registerDefaultSettings(); }

    // Declared before the hosts because members are initialised in this order and both hosts are
    // made with window_.get().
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
            // Only controls with an action go into the list, while the tooltip check above covers
            // each direct child of the host.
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
    // The window has to be shown because isVisible() is false for a child of a hidden window.
    // recTime is then shown by hand, so that its disappearance below can come only from hiding the
    // action.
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
    // setFloatValue() moves the slider without a report; setValue() on the integer position below
    // does report, and the top position stands for 2.0.
    EXPECT_TRUE(reported.empty());
    slider.setValue(slider.maximum());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_DOUBLE_EQ(reported.front(), 2.0);
    // A new range keeps the value where it still fits.
    slider.setValueRange(2800, 6500, 10);
    // The old value 2.0 lies below the new range, so it moves up to 2800.
    EXPECT_DOUBLE_EQ(slider.floatValue(), 2800);
    slider.setFloatValue(5100);
    EXPECT_DOUBLE_EQ(slider.floatValue(), 5100);
    slider.setFloatValue(9000);
    EXPECT_DOUBLE_EQ(slider.floatValue(), 6500);
}

TEST(ValueSnapTest, CatchesValuesNearAMultiple)
{
    // A value within the tolerance, the limit included, goes to the nearest multiple: -3 is
    // exactly 3 from 0 and gives 0, while 3.5 stays. An interval of zero or less leaves the value
    // as it is.
    const struct {
        double value, interval, tolerance, snapped;
    } cases[] = {
        { 2, 90, 3, 0 },
        { -3, 90, 3, 0 },
        { 3.5, 90, 3, 3.5 },
        { 88, 90, 3, 90 },
        { -92.5, 90, 3, -90 },
        { 177, 90, 3, 180 },
        { -178, 90, 3, -180 },
        { 45, 90, 3, 45 },
        { 2, 0, 3, 2 },
        { 2, -90, 3, 2 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(snappedToMultiple(c.value, c.interval, c.tolerance), c.snapped)
            << c.value << " by " << c.interval;
}

// A slider whose knob can be found on screen.
class ShownSlider : public OVNValueSlider {
public:
    using OVNValueSlider::OVNValueSlider;
    // initStyleOption() is protected, so the knob's place has to be asked from a subclass.
    QPoint knob() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center();
    }
};

// Dragged by the mouse from end to end, the rotation knob never stops a few degrees off a
// quarter turn; the keys still step one degree.
TEST(OVNValueSliderTest, ADragCatchesTheQuarterTurns)
{
    ShownSlider slider(Qt::Vertical);
    slider.setValueRange(-180, 180, 1);
    slider.setSnap(90, 3);
    // About two pixels for each of the 360 steps, so a drag in one-pixel moves can reach each
    // degree.
    slider.setFixedSize(30, 740);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    std::vector<double> reported;
    QObject::connect(
        &slider, &OVNValueSlider::floatValueChanged, [&reported](double value) { reported.push_back(value); });
    const QPoint start = slider.knob();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, start);
    for (int y = start.y(); y >= 0; --y)
        QTest::mouseMove(&slider, QPoint(start.x(), y));
    for (int y = 0; y < slider.height(); ++y)
        QTest::mouseMove(&slider, QPoint(start.x(), y));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(start.x(), slider.height() - 1));
    // One full sweep passes 361 whole degrees, of which 24 are within 3 of a quarter turn without
    // being one; the 337 left are enough to pass 300.
    ASSERT_GT(reported.size(), 300u);
    std::set<double> quarters;
    for (const double value : reported) {
        const double quarter = std::round(value / 90) * 90;
        if (value == quarter)
            quarters.insert(value);
        else
            EXPECT_GT(std::abs(value - quarter), 3) << value;
        EXPECT_EQ(slider.floatValue(), reported.back());
    }
    EXPECT_EQ(quarters, (std::set<double> { -180, -90, 0, 90, 180 }));

    slider.setFloatValue(0);
    slider.setFocus();
    // 1 lies inside the 3 degree catch around 0, so a snap on key steps would pull the knob back
    // and it could not leave 0.
    QTest::keyClick(&slider, Qt::Key_Up);
    EXPECT_EQ(slider.floatValue(), 1);
}

// A double-click on the rotation slider or on its icon turns the picture upright again.
TEST_F(CaptureToolbarsTest, ADoubleClickTurnsTheRotationBackToZero)
{
    auto* left = new CaptureLeftToolbar(leftHost_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    OVNValueSlider* slider = left->sliderRotate();
    std::vector<double> reported;
    QObject::connect(
        slider, &OVNValueSlider::floatValueChanged, [&reported](double value) { reported.push_back(value); });
    for (QWidget* target : { static_cast<QWidget*>(slider), static_cast<QWidget*>(left->iconRotate()) }) {
        slider->setFloatValue(135);
        reported.clear();
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        EXPECT_EQ(slider->floatValue(), 0) << target->objectName().toStdString();
        // The reset has to be reported, unlike setFloatValue(). Only the last report is compared,
        // since the clicks may move the knob on the way.
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), 0);
    }
}

} // namespace
} // namespace vistrel
