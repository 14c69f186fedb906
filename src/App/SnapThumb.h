#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;

namespace vistrel {

// The thumbnail that confirms a saved snapshot: shown at once at full opacity, held for 1.6 s,
// then faded out in 0.4 s. A new picture restarts it. While it shows, a left click on it asks
// for the saved file (and hides it); otherwise clicks pass through to the views below it. While
// it shows it is a button for the keyboard (Tab reaches it, Return or Space opens) and for
// screen readers ("Press"); it stays at full opacity as long as it holds the focus.
// GUI thread only.
class SnapThumb : public QObject {
    Q_OBJECT
public:
    static constexpr int kDuration_ms = 2000;
    // Fraction of the duration at full opacity before the fade begins.
    static constexpr double kHoldFraction = 0.8;

    // The layer keeps its own size; the picture is fitted into it keeping its aspect.
    explicit SnapThumb(QLabel* layer);

    // The picture of the file just saved at this location.
    void showPicture(const QImage& picture, const QUrl& file);
    void hide();

    QLabel* layer() const { return layer_; }
    QGraphicsOpacityEffect* opacityEffect() const { return opacity_; }
    QPropertyAnimation* animation() const { return animation_; }
    const QUrl& file() const { return file_; }
    // Whether a click on the layer is taken (it is shown).
    bool isClickable() const;
    // Asks for the saved file as a click does, when it is shown.
    void open();

signals:
    void clicked(const QUrl& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setClickable(bool clickable);

    QLabel* layer_;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* animation_;
    QUrl file_;
};

} // namespace vistrel
