#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

class QColorDialog;
class QPushButton;
class QSlider;

namespace Ui {
class OVNColorSetting;
}

namespace vistrel {

class OVNColorWell;

// The colour settings window: colour wells for "backgroundColor", "selectedButtonColor",
// "pushInButtonColor", "horverBorderColor" and "appToolbarColor" (each with its opacity) and a
// slider for "appToolbarAlpha", bound to the settings. A click on a well makes it the target of
// the window's colour chooser, whose edits are stored at once. GUI thread only.
class OVNColorSetting : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWellCount = 5;

    // `mainWindow` is the window whose background follows "backgroundColor"; it is not owned.
    explicit OVNColorSetting(QWidget* mainWindow, QWidget* parent = nullptr);
    ~OVNColorSetting() override;

    // The settings key a well or the slider is bound to: its object name.
    std::array<OVNColorWell*, kWellCount> colorWells() const;
    OVNColorWell* colorWell(const QString& key) const;
    QSlider* toolbarAlphaSlider() const;
    QPushButton* resetDefaultsButton() const;
    // The chooser the active well is edited with; made with the window, shown on demand.
    QColorDialog* colorPanel() const { return colorPanel_; }

public slots:
    // The action of every control: paints the main window's background from the settings at
    // once; buttons and toolbars read theirs the next time they paint (colorChanged tells the
    // toolbars' owner).
    void changeColor(QObject* sender);
    // Stores the registered defaults of the six keys as the user's values and repaints.
    void resetDefaultsClicked(QObject* sender);

signals:
    void colorChanged();

private:
    // Closing the window closes the chooser if a well was its target, and leaves it alone otherwise.
    void windowWillClose();
    void loadSettings();
    void wellToggled(OVNColorWell* well, bool active);
    void colorPanelChanged(const QColor& color);
    void toolbarAlphaChanged(int percent);

    std::unique_ptr<Ui::OVNColorSetting> ui_;
    QPointer<QWidget> mainWindow_;
    QColorDialog* colorPanel_;
    OVNColorWell* activeWell_ = nullptr;
};

} // namespace vistrel
