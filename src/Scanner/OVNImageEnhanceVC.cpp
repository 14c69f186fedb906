/*
 * Drives the enhancement panel: it keeps one parameter set and one preset number and moves them
 * between the settings, the controls and the observers. A change by the user goes from a control
 * to a setter, which stores it and signals. showValues answers those signals by writing the state
 * back into the controls, with showingValues_ stopping the echo. Loading the view reads the
 * settings, and hiding it writes them.
 */
#include "Scanner/OVNImageEnhanceVC.h"
#include "Platform/Foundation/LogCategories.h"

#include "Core/Settings.h"
#include "Widgets/SliderReading.h"
#include "ui_OVNImageEnhanceVC.h"

#include <QDebug>
#include <QEvent>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {
// Holds the preset number; the six keys after it hold the custom set and are read only when no
// fixed preset is chosen.
const char* const kPresetKey = "imageEnhPreset";
const char* const kBrightnessKey = "imageEnhBrightness";
const char* const kContrastKey = "imageEnhContrast";
const char* const kSaturationKey = "imageEnhSaturation";
const char* const kSharpRadiusKey = "imageEnhSharpRadius";
const char* const kSharpIntensityKey = "imageEnhSharpIntensity";
const char* const kInverseKey = "imageEnhInverse";

// A value that is not a number counts as unchanged.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0;
}
} // namespace

// One slider with its value text and the parameter it shows.
struct OVNImageEnhanceVC::SliderRow {
    QSlider* slider;
    QLabel* text;
    double ImageEnhancement::*field;
    void (OVNImageEnhanceVC::*set)(double);
};

OVNImageEnhanceVC::OVNImageEnhanceVC(QObject* parent)
    : QObject(parent)
{
}

OVNImageEnhanceVC::~OVNImageEnhanceVC()
{
    if (view_) {
        // The filter goes first, so that a hide caused by the deletion below no longer reaches
        // viewDidDisappear.
        view_->removeEventFilter(this);
        if (!view_->parent()) {
            delete view_;
        }
    }
}

QWidget* OVNImageEnhanceVC::view()
{
    if (!viewLoaded_) {
        view_ = new QWidget;
        ui_ = std::make_unique<Ui::OVNImageEnhanceVC>();
        ui_->setupUi(view_);
        for (int tag = 0; tag < ui_->comboPreset->count(); ++tag) {
            // Each item carries its own index as its tag, so tags 0 to 4 are the fixed presets and
            // 5 is the custom set.
            ui_->comboPreset->setItemData(tag, tag);
        }
        view_->installEventFilter(this);
        viewLoaded_ = true;
        connectControls();
        viewDidLoad();
    }
    return view_;
}

void OVNImageEnhanceVC::connectControls()
{
    // activated comes only from a choice by the user, so the setCurrentIndex in showValues does
    // not load a preset again.
    connect(ui_->comboPreset, &QComboBox::activated, this, [this](int index) {
        setSelectedPreset(ui_->comboPreset->itemData(index).toLongLong());
        presetChangedAction();
    });
    const SliderRow rows[] = {
        { ui_->sliderBrightness, ui_->textBrightness, &ImageEnhancement::brightness,
            &OVNImageEnhanceVC::setBrightness },
        { ui_->sliderContrast, ui_->textContrast, &ImageEnhancement::contrast, &OVNImageEnhanceVC::setContrast },
        { ui_->sliderSaturation, ui_->textSaturation, &ImageEnhancement::saturation,
            &OVNImageEnhanceVC::setSaturation },
        { ui_->sliderSharpRadius, ui_->textSharpRadius, &ImageEnhancement::sharpRadius,
            &OVNImageEnhanceVC::setSharpRadius },
        { ui_->sliderSharpIntensity, ui_->textSharpIntensity, &ImageEnhancement::sharpIntensity,
            &OVNImageEnhanceVC::setSharpIntensity },
    };
    for (const SliderRow& row : rows) {
        SliderReading::attach(
            row.slider, [](int steps) { return double(steps) / kSliderStepsPerUnit; },
            SliderReading::numberWithUnit(1, QString()));
        // The row is captured by value, because the table is gone when the slider moves. 125 steps
        // arrive at the setter as 12.5.
        connect(row.slider, &QSlider::valueChanged, this, [this, row](int steps) {
            if (showingValues_) {
                return;
            }
            (this->*row.set)(double(steps) / kSliderStepsPerUnit);
            paramChangedAction();
        });
    }
    connect(ui_->btnInverse, &QCheckBox::toggled, this, [this](bool on) {
        if (showingValues_) {
            return;
        }
        setInverse(on);
        paramChangedAction();
    });
    connect(this, &OVNImageEnhanceVC::paramChanged, this, &OVNImageEnhanceVC::showValues);
    connect(this, &OVNImageEnhanceVC::selectedPresetChanged, this, &OVNImageEnhanceVC::showValues);
}

// Writes the state into the controls. Sliders round to tenths: a brightness of 0.26 puts the
// slider at 3 steps, and without showingValues_ its signal would store 0.3 and switch to the
// custom set.
void OVNImageEnhanceVC::showValues()
{
    if (!ui_) {
        return;
    }
    showingValues_ = true;
    const int chooserIndex
        = int(ImageEnhancement::isPreset(selectedPreset_) ? selectedPreset_ : ImageEnhancement::kCustomPreset);
    ui_->comboPreset->setCurrentIndex(chooserIndex);
    const QLocale locale;
    const std::pair<QSlider*, QLabel*> controls[] = {
        { ui_->sliderBrightness, ui_->textBrightness },
        { ui_->sliderContrast, ui_->textContrast },
        { ui_->sliderSaturation, ui_->textSaturation },
        { ui_->sliderSharpRadius, ui_->textSharpRadius },
        { ui_->sliderSharpIntensity, ui_->textSharpIntensity },
    };
    const double values[] = { brightness(), contrast(), saturation(), sharpRadius(), sharpIntensity() };
    for (int i = 0; i < 5; ++i) {
        // The setters take any finite number, so the clamp keeps the product within int: at most
        // 10,000,000 steps. The slider then limits itself to its own range, while the text shows
        // the full value.
        controls[i].first->setValue(int(std::lround(std::clamp(values[i], -1e6, 1e6) * kSliderStepsPerUnit)));
        controls[i].second->setText(locale.toString(values[i], 'f', 1));
    }
    ui_->btnInverse->setChecked(inverse());
    showingValues_ = false;
}

// The common path of the five number setters. The value is stored before the signals, so their
// receivers read the new one. An equal value returns silently, which ends loops between setters
// and observers.
void OVNImageEnhanceVC::setParameter(
    double ImageEnhancement::*field, double value, void (OVNImageEnhanceVC::*changed)(double))
{
    value = finiteOrZero(value);
    if (parameters_.*field == value) {
        return;
    }
    parameters_.*field = value;
    emit(this->*changed)(value);
    emit paramChanged();
}

void OVNImageEnhanceVC::setBrightness(double value)
{
    setParameter(&ImageEnhancement::brightness, value, &OVNImageEnhanceVC::brightnessChanged);
}

void OVNImageEnhanceVC::setContrast(double value)
{
    setParameter(&ImageEnhancement::contrast, value, &OVNImageEnhanceVC::contrastChanged);
}

void OVNImageEnhanceVC::setSaturation(double value)
{
    setParameter(&ImageEnhancement::saturation, value, &OVNImageEnhanceVC::saturationChanged);
}

void OVNImageEnhanceVC::setSharpRadius(double value)
{
    setParameter(&ImageEnhancement::sharpRadius, value, &OVNImageEnhanceVC::sharpRadiusChanged);
}

void OVNImageEnhanceVC::setSharpIntensity(double value)
{
    setParameter(&ImageEnhancement::sharpIntensity, value, &OVNImageEnhanceVC::sharpIntensityChanged);
}

void OVNImageEnhanceVC::setInverse(bool inverse)
{
    if (parameters_.inverse == inverse) {
        return;
    }
    parameters_.inverse = inverse;
    emit inverseChanged(inverse);
    emit paramChanged();
}

// Changes only the number; the six values stay until loadParam is called. That lets
// paramChangedAction switch to the custom set without losing the value just moved.
void OVNImageEnhanceVC::setSelectedPreset(qint64 preset)
{
    if (selectedPreset_ == preset) {
        return;
    }
    selectedPreset_ = preset;
    emit selectedPresetChanged(preset);
}

void OVNImageEnhanceVC::viewDidLoad()
{
    // The number comes first, because loadParam chooses its source by it.
    setSelectedPreset(settingInteger(kPresetKey));
    loadParam();
    dumpParam();
}

double OVNImageEnhanceVC::storedValue(const char* key, Range range)
{
    // finiteOrZero runs before the clamp, since a NaN would pass through it. A stored radius of 35
    // comes back as 20.
    return std::clamp(finiteOrZero(settingFloat(key)), range.minimum, range.maximum);
}

void OVNImageEnhanceVC::loadParam()
{
    ImageEnhancement values;
    if (ImageEnhancement::isPreset(selectedPreset_)) {
        values = ImageEnhancement::preset(int(selectedPreset_));
    } else {
        values.brightness = storedValue(kBrightnessKey, kPercentRange);
        values.contrast = storedValue(kContrastKey, kPercentRange);
        values.saturation = storedValue(kSaturationKey, kPercentRange);
        values.sharpRadius = storedValue(kSharpRadiusKey, kRadiusRange);
        values.sharpIntensity = storedValue(kSharpIntensityKey, kIntensityRange);
        values.inverse = settingInteger(kInverseKey) != 0;
    }
    // The setters run one by one, so up to six paramChanged signals go out, and observers may see
    // a mix of old and new values until the last.
    setBrightness(values.brightness);
    setContrast(values.contrast);
    setSaturation(values.saturation);
    setSharpRadius(values.sharpRadius);
    setSharpIntensity(values.sharpIntensity);
    setInverse(values.inverse);
    // Needed when no value changed, because then no setter signalled.
    showValues();
    dumpParam();
}

void OVNImageEnhanceVC::presetChangedAction()
{
    qCDebug(lcScanner, "%s tag=%ld", "-[OVNImageEnhanceVC presetChangedAction:]", long(selectedPreset_));
    loadParam();
}

void OVNImageEnhanceVC::paramChangedAction()
{
    // With preset 1 chosen and the contrast moved from 5 to 7, the custom set starts as preset 1
    // with contrast 7.
    setSelectedPreset(ImageEnhancement::kCustomPreset);
}

void OVNImageEnhanceVC::viewDidDisappear()
{
    setSettingInteger(kPresetKey, selectedPreset_);
    // With a fixed preset the custom values in the settings are left alone, so choosing the custom
    // set later brings them back.
    if (!ImageEnhancement::isPreset(selectedPreset_)) {
        setSettingDouble(kBrightnessKey, brightness());
        setSettingDouble(kContrastKey, contrast());
        setSettingDouble(kSaturationKey, saturation());
        setSettingDouble(kSharpRadiusKey, sharpRadius());
        setSettingDouble(kSharpIntensityKey, sharpIntensity());
        setSettingInteger(kInverseKey, inverse() ? 1 : 0);
    }
    dumpParam();
}

void OVNImageEnhanceVC::dumpParam() const
{
    qCDebug(lcScanner, "_selectedPreset = %ld", long(selectedPreset_));
    qCDebug(lcScanner, "_brightness     = %g", brightness());
    qCDebug(lcScanner, "_contrast     \t= %g", contrast());
    qCDebug(lcScanner, "_saturation     = %g", saturation());
    qCDebug(lcScanner, "_sharpRadius    = %g", sharpRadius());
    qCDebug(lcScanner, "_sharpIntensity = %g", sharpIntensity());
    qCDebug(lcScanner, "_inverse     \t= %d", int(inverse()));
}

FilterImage OVNImageEnhanceVC::processImage(const FilterImage& picture, double scale) const
{
    qCDebug(lcScanner, "%s", "-[OVNImageEnhanceVC processImage:]");
    return parameters_.apply(picture, scale);
}

bool OVNImageEnhanceVC::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed here and still goes on to the view.
    if (watched == view_ && event->type() == QEvent::Hide) {
        viewDidDisappear();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vistrel
