#pragma once

#include "Platform/Image/FilterImage.h"
#include "Scanner/ImageEnhancement.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class QAbstractSlider;
class QLabel;

namespace Ui {
class OVNImageEnhanceVC;
}

namespace vistrel {

// The controller of the enhancement panel that the scanner shows in a popover: six parameters,
// five fixed presets and a custom set kept in the settings. Observers watch "paramChanged",
// which reports a change of any parameter (not of the preset number). Until the view loads, all
// values are 0 and processImage changes nothing. GUI thread only.
class OVNImageEnhanceVC : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool inverse READ inverse WRITE setInverse NOTIFY inverseChanged)
    Q_PROPERTY(qint64 selectedPreset READ selectedPreset WRITE setSelectedPreset NOTIFY selectedPresetChanged)
    Q_PROPERTY(double brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(double contrast READ contrast WRITE setContrast NOTIFY contrastChanged)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation NOTIFY saturationChanged)
    Q_PROPERTY(double sharpRadius READ sharpRadius WRITE setSharpRadius NOTIFY sharpRadiusChanged)
    Q_PROPERTY(double sharpIntensity READ sharpIntensity WRITE setSharpIntensity NOTIFY sharpIntensityChanged)
    Q_PROPERTY(qint64 paramChanged READ paramChangedValue NOTIFY paramChanged)

public:
    explicit OVNImageEnhanceVC(QObject* parent = nullptr);
    ~OVNImageEnhanceVC() override;

    // The panel, made from its layout and loaded (viewDidLoad) on first use; the caller puts
    // it into its popover, which owns it from then on.
    QWidget* view();
    bool isViewLoaded() const { return viewLoaded_; }

    bool inverse() const { return parameters_.inverse; }
    void setInverse(bool inverse);
    qint64 selectedPreset() const { return selectedPreset_; }
    void setSelectedPreset(qint64 preset);
    double brightness() const { return parameters_.brightness; }
    void setBrightness(double value);
    double contrast() const { return parameters_.contrast; }
    void setContrast(double value);
    double saturation() const { return parameters_.saturation; }
    void setSaturation(double value);
    double sharpRadius() const { return parameters_.sharpRadius; }
    void setSharpRadius(double value);
    double sharpIntensity() const { return parameters_.sharpIntensity; }
    void setSharpIntensity(double value);
    qint64 paramChangedValue() const { return 0; }
    const ImageEnhancement& parameters() const { return parameters_; }

    void viewDidLoad();
    // The preset's row, or the stored custom values for the custom set.
    void loadParam();
    // The chooser has stored its item's tag in selectedPreset.
    void presetChangedAction();
    // A parameter control has stored its value; the panel switches to the custom set.
    void paramChangedAction();
    // Stores the preset number and, for the custom set only, the six values.
    void viewDidDisappear();
    void dumpParam() const;

    // The picture enhanced with the current values; `scale` as in ImageEnhancement::apply.
    FilterImage processImage(const FilterImage& picture, double scale = 1.0) const;

    // The controls' ranges; stored values beyond them are brought back inside.
    struct Range {
        double minimum;
        double maximum;
    };
    static constexpr Range kPercentRange { -100, 100 };
    static constexpr Range kRadiusRange { 0, 20 };
    static constexpr Range kIntensityRange { 0, 4 };
    // Every slider moves in tenths.
    static constexpr int kSliderStepsPerUnit = 10;

signals:
    void inverseChanged(bool inverse);
    void selectedPresetChanged(qint64 preset);
    void brightnessChanged(double value);
    void contrastChanged(double value);
    void saturationChanged(double value);
    void sharpRadiusChanged(double value);
    void sharpIntensityChanged(double value);
    void paramChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SliderRow;
    void setParameter(double ImageEnhancement::*field, double value, void (OVNImageEnhanceVC::*changed)(double));
    void connectControls();
    void showValues();
    static double storedValue(const char* key, Range range);

    ImageEnhancement parameters_;
    qint64 selectedPreset_ = 0;
    bool viewLoaded_ = false;
    // True while the controls are being set from the values, so they report no user change.
    bool showingValues_ = false;
    QPointer<QWidget> view_;
    std::unique_ptr<Ui::OVNImageEnhanceVC> ui_;
};

} // namespace vistrel
