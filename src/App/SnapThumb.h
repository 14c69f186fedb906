#pragma once

#include <QImage>
#include <QObject>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;

namespace vistrel {

// The thumbnail that confirms a saved snapshot: shown at once at full opacity, held for 1.6 s,
// then faded out in 0.4 s. A new picture restarts it. GUI thread only.
class SnapThumb : public QObject {
    Q_OBJECT
public:
    static constexpr int kDuration_ms = 2000;
    // Fraction of the duration at full opacity before the fade begins.
    static constexpr double kHoldFraction = 0.8;

    // The layer keeps its own size; the picture is fitted into it keeping its aspect.
    explicit SnapThumb(QLabel* layer);

    void showPicture(const QImage& picture);

    QLabel* layer() const { return layer_; }
    QGraphicsOpacityEffect* opacityEffect() const { return opacity_; }
    QPropertyAnimation* animation() const { return animation_; }

private:
    QLabel* layer_;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* animation_;
};

} // namespace vistrel
