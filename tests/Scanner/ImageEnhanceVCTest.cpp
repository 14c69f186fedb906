/*
 * Exercises the image enhancement controller through its setters, through its Qt child widgets
 * looked up by object name, and through the hiding of the popup that holds its view. The outcomes
 * are read from the parameters, the change signal, the application settings and rendered pictures.
 * The settings outlive a single test, so the fixture clears the controller's keys before each one.
 * Tests that store values first must do so before the panel is made, and those that check saving
 * must close the popup before they read the settings back.
 */
#include "Scanner/OVNImageEnhanceVC.h"

#include "Core/Settings.h"
#include "Core/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace vistrel {
namespace {

// Settings that one test may leave behind for the next. A stored value under a key missing from
// this list would leak into later tests and change the state their panel starts from.
const char* const kKeys[] = { "imageEnhPreset", "imageEnhBrightness", "imageEnhContrast", "imageEnhSaturation",
    "imageEnhSharpRadius", "imageEnhSharpIntensity", "imageEnhInverse" };

class ImageEnhanceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GoogleTest builds a new fixture for each test, but that does not reset the settings, so
        // they are removed by hand.
        for (const char* key : kKeys) {
            removeSetting(key);
        }
    }

    // A panel as the scanner makes it: the controller with its view in a popup.
    std::unique_ptr<OVNImageEnhanceVC> makePanel()
    {
        // The caller owns the controller, while the fixture owns the popup and, through Qt
        // parentage, the view. A local controller is therefore destroyed before its view. Calling
        // this twice in one test deletes the earlier popup together with the earlier view.
        auto vc = std::make_unique<OVNImageEnhanceVC>();
        popover = std::make_unique<QWidget>(nullptr, Qt::Popup);
        vc->view()->setParent(popover.get());
        return vc;
    }

    // Finds a child by type and object name. A miss is recorded as a failure but still returns
    // null, because a GoogleTest ASSERT cannot be used in a function that returns a value; callers
    // that dereference the result at once rely on the name being right.
    template <typename T> T* control(OVNImageEnhanceVC& vc, const char* name)
    {
        T* found = vc.view()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // A widget that was never shown gets no hide event, so the popup is shown first. Hiding it
    // then also reaches the view inside, and the tests expect the settings to be written by that
    // time.
    void closePopover()
    {
        popover->show();
        popover->hide();
    }

    // Declared in the fixture so that it lives until after the test body, and with it the view and
    // the control pointers taken from it.
    std::unique_ptr<QWidget> popover;
};

TEST_F(ImageEnhanceFixture, WithNoSettingsThePanelStartsAtPresetZero)
{
    // Made without the popup to observe lazy loading: the parameters can be read before a view
    // exists, and the first call of view() creates it.
    OVNImageEnhanceVC vc;
    EXPECT_FALSE(vc.isViewLoaded());
    EXPECT_EQ(vc.parameters(), ImageEnhancement {});
    vc.view();
    EXPECT_TRUE(vc.isViewLoaded());
    EXPECT_EQ(vc.selectedPreset(), 0);
    EXPECT_EQ(vc.parameters(), ImageEnhancement::preset(0));
    // This view has no parent widget that would delete it, so the test does, while the controller
    // still exists.
    delete vc.view();
}

TEST_F(ImageEnhanceFixture, ChoosingAPresetLoadsItsRowAndShowsItInTheControls)
{
    auto vc = makePanel();
    auto* chooser = control<QComboBox>(*vc, "comboPreset");
    ASSERT_EQ(chooser->count(), 6);
    // Counting down makes the first choice differ from preset 0, the state the panel starts in, so
    // even the first pass has to load something new.
    for (int preset = 4; preset >= 0; --preset) {
        chooser->setCurrentIndex(preset);
        // Qt sends activated only for a choice by the user, not for setCurrentIndex, so the test
        // emits it to stand for the click.
        emit chooser->activated(preset);
        EXPECT_EQ(vc->selectedPreset(), preset);
        EXPECT_EQ(vc->parameters(), ImageEnhancement::preset(preset)) << preset;
        // The slider counts in tenths: a contrast of 12.5 is position 125, and 5 is position 50.
        EXPECT_EQ(control<QSlider>(*vc, "sliderContrast")->value(), int(ImageEnhancement::preset(preset).contrast * 10))
            << preset;
        EXPECT_EQ(control<QCheckBox>(*vc, "btnInverse")->isChecked(), ImageEnhancement::preset(preset).inverse)
            << preset;
    }
    // Choosing by code takes two calls: the setter changes the number, and the action loads the
    // row and refreshes the controls.
    vc->setSelectedPreset(3);
    vc->presetChangedAction();
    EXPECT_EQ(control<QLabel>(*vc, "textContrast")->text(), QLocale().toString(12.5, 'f', 1));
    EXPECT_EQ(control<QLabel>(*vc, "textSaturation")->text(), QLocale().toString(-100.0, 'f', 1));
    EXPECT_EQ(chooser->currentIndex(), 3);
}

TEST_F(ImageEnhanceFixture, ParamChangedReportsTheSixParametersButNotThePreset)
{
    auto vc = makePanel();
    QSignalSpy changed(vc.get(), &OVNImageEnhanceVC::paramChanged);
    // The preset number is set without loading its row, and this alone must not notify.
    vc->setSelectedPreset(2);
    EXPECT_EQ(changed.count(), 0);
    vc->setBrightness(10);
    vc->setContrast(20);
    vc->setSaturation(30);
    vc->setSharpRadius(2);
    vc->setSharpIntensity(1);
    vc->setInverse(true);
    EXPECT_EQ(changed.count(), 6);
    // Setting a value that is already current emits nothing, so the count stays at 6.
    vc->setBrightness(10);
    vc->setInverse(true);
    EXPECT_EQ(changed.count(), 6);
    // The property system sees the same notifier.
    const QMetaProperty property = vc->metaObject()->property(vc->metaObject()->indexOfProperty("paramChanged"));
    EXPECT_EQ(property.notifySignal().name(), QByteArray("paramChanged"));
}

TEST_F(ImageEnhanceFixture, AnySliderOrTheSwitchSwitchesToCustomAndARestartRestoresIt)
{
    auto vc = makePanel();
    auto* chooser = control<QComboBox>(*vc, "comboPreset");
    struct Move {
        const char* slider;
        int steps;
    };
    // Positions are in slider steps, not parameter units; for sharpening intensity 15 steps mean
    // 1.5.
    const Move moves[] = { { "sliderBrightness", 105 }, { "sliderContrast", -250 }, { "sliderSaturation", 333 },
        { "sliderSharpRadius", 25 }, { "sliderSharpIntensity", 15 } };
    for (const Move& move : moves) {
        // Going back to preset 1 before each move shows that this one control causes the switch to
        // 5. It also discards the previous move, so only the last slider's change survives the
        // loop.
        vc->setSelectedPreset(1);
        vc->presetChangedAction();
        control<QSlider>(*vc, move.slider)->setValue(move.steps);
        EXPECT_EQ(vc->selectedPreset(), 5) << move.slider;
        EXPECT_EQ(chooser->currentIndex(), 5) << move.slider;
    }
    // Only the number goes back to 1 here, since the action is not called. The values stay those
    // of the last move: contrast 5 from preset 1 and intensity 1.5 from the slider, where a reload
    // would have given 0.5.
    vc->setSelectedPreset(1);
    control<QCheckBox>(*vc, "btnInverse")->click();
    EXPECT_EQ(vc->selectedPreset(), 5);
    EXPECT_TRUE(vc->inverse());
    const ImageEnhancement custom = vc->parameters();
    EXPECT_EQ(custom.contrast, 5.0);
    EXPECT_EQ(custom.sharpIntensity, 1.5);
    closePopover();
    EXPECT_EQ(settingInteger("imageEnhPreset"), 5);

    // A new start: the stored file, read afresh, gives the custom set back.
    SettingsStore reread(SettingsStore::standard().fileName());
    EXPECT_EQ(reread.value("imageEnhPreset").toInt(), 5);
    // This replaces the popup and so deletes the first view. The first controller still exists,
    // but its controls, including the chooser pointer above, must not be used from here on.
    auto again = makePanel();
    EXPECT_EQ(again->selectedPreset(), 5);
    EXPECT_EQ(again->parameters(), custom);
    EXPECT_EQ(control<QComboBox>(*again, "comboPreset")->currentIndex(), 5);
    // Brightness is 0 and not 10.5, because reloading preset 1 cleared the first move.
    EXPECT_EQ(control<QSlider>(*again, "sliderBrightness")->value(), 0);
    EXPECT_EQ(control<QSlider>(*again, "sliderSharpIntensity")->value(), 15);
}

TEST_F(ImageEnhanceFixture, AFixedPresetAtClosingKeepsTheStoredCustomValues)
{
    // The custom set must be stored before the panel is made, as it is read while the panel is
    // being set up. The inversion flag is stored as an integer, with 1 for on.
    setSettingInteger("imageEnhPreset", 5);
    setSettingDouble("imageEnhBrightness", 7);
    setSettingDouble("imageEnhContrast", -3);
    setSettingInteger("imageEnhInverse", 1);
    auto vc = makePanel();
    EXPECT_EQ(vc->brightness(), 7);
    EXPECT_TRUE(vc->inverse());
    vc->setSelectedPreset(2);
    vc->presetChangedAction();
    EXPECT_EQ(vc->parameters(), ImageEnhancement::preset(2));
    closePopover();
    // Closing on a fixed preset updates the preset number alone. Writing preset 2's values as well
    // would overwrite the custom 7 and -3, which the user could then not return to.
    EXPECT_EQ(settingInteger("imageEnhPreset"), 2);
    EXPECT_EQ(settingFloat("imageEnhBrightness"), 7);
    EXPECT_EQ(settingFloat("imageEnhContrast"), -3);
    EXPECT_EQ(settingInteger("imageEnhInverse"), 1);
}

TEST_F(ImageEnhanceFixture, BadStoredValuesAreBroughtIntoRange)
{
    struct Case {
        const char* name;
        qint64 preset;
        double value;
        double expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Not-a-number becomes 0, and values outside -100 to 100 stop at the nearer end. Preset
    // numbers outside the table read the stored values as the custom set does, so 42 with
    // brightness 12 gives 12.
    const Case cases[] = {
        { "not a number", 5, nan, 0 },
        { "huge", 5, 1e30, 100 },
        { "hugely negative", 5, -1e30, -100 },
        { "a preset beyond the table is the custom set", 42, 12, 12 },
        { "a negative preset too", -3, -12, -12 },
    };
    for (const Case& c : cases) {
        setSettingInteger("imageEnhPreset", c.preset);
        setSettingDouble("imageEnhBrightness", c.value);
        setSettingDouble("imageEnhSharpRadius", c.value);
        auto vc = makePanel();
        // The odd number itself is kept, and only the chooser maps it to entry 5.
        EXPECT_EQ(vc->selectedPreset(), c.preset) << c.name;
        EXPECT_EQ(vc->brightness(), c.expected) << c.name;
        // Comparisons with not-a-number are false, so these two checks also catch one that slipped
        // through.
        EXPECT_GE(vc->sharpRadius(), OVNImageEnhanceVC::kRadiusRange.minimum) << c.name;
        EXPECT_LE(vc->sharpRadius(), OVNImageEnhanceVC::kRadiusRange.maximum) << c.name;
        EXPECT_EQ(control<QComboBox>(*vc, "comboPreset")->currentIndex(), 5) << c.name;
    }
    // The setter applies the same rule as loading, even with no view.
    OVNImageEnhanceVC direct;
    direct.setContrast(nan);
    EXPECT_EQ(direct.contrast(), 0);
}

TEST_F(ImageEnhanceFixture, ProcessImageFollowsTheCurrentValues)
{
    auto vc = makePanel();
    QImage picture(64, 48, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(90, 140, 200));
    const FilterImage image = FilterImage::fromQImage(picture);
    // With nothing to change, the very same buffer comes back, not an equal copy.
    EXPECT_EQ(vc->processImage(image).sourcePixelBuffer(), image.sourcePixelBuffer());
    vc->setSelectedPreset(4);
    vc->presetChangedAction();
    EXPECT_EQ(vc->processImage(image).toQImage(), ImageEnhancement::preset(4).apply(image).toQImage());
    // Guards the comparison above, which would also hold if preset 4 did nothing.
    EXPECT_NE(vc->processImage(image).toQImage(), picture);
}

TEST_F(ImageEnhanceFixture, DumpParamWritesTheSevenLines)
{
    // A Qt message handler is a plain function pointer, so the lambda cannot capture and the list
    // has to be static. It is cleared because a static keeps its content when the test is repeated
    // in one process.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { lines << message; });
    OVNImageEnhanceVC vc;
    vc.setSelectedPreset(5);
    vc.setBrightness(2.5);
    vc.setInverse(true);
    vc.dumpParam();
    // Restored before the comparison so that later messages go to the former handler again. Until
    // here, a message from the constructor or a setter would also land in the list and fail the
    // test.
    qInstallMessageHandler(previous);
    // The text is compared exactly, including the tab before two of the equals signs; tidying the
    // spacing on one side only breaks the test.
    const QStringList expected = { "_selectedPreset = 5", "_brightness     = 2.5", "_contrast     \t= 0",
        "_saturation     = 0", "_sharpRadius    = 0", "_sharpIntensity = 0", "_inverse     \t= 1" };
    EXPECT_EQ(lines, expected);
}

TEST_F(ImageEnhanceFixture, EveryControlIsNamedAndExplainedByItsLabel)
{
    auto vc = makePanel();
    const std::pair<const char*, const char*> controls[] = {
        { "comboPreset", "Preset" },
        { "sliderBrightness", "Brightness" },
        { "sliderContrast", "Contrast" },
        { "sliderSaturation", "Saturation" },
        { "sliderSharpRadius", "Sharpen Radius" },
        { "sliderSharpIntensity", "Sharpen Intensity" },
        { "btnInverse", "Invert Colors" },
    };
    for (const auto& [name, label] : controls) {
        QWidget* widget = control<QWidget>(*vc, name);
        // Ends the test on a missing control, since the lines below dereference it.
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->accessibleName(), QString::fromLatin1(label)) << name;
        EXPECT_EQ(widget->toolTip(), widget->accessibleName()) << name;
    }
}

} // namespace
} // namespace vistrel
