#pragma once

#include <QImage>
#include <QWidget>

namespace vistrel {

// Shows a still picture fitted inside the widget (aspect kept) on a mid-grey background.
// GUI thread only.
class PlaybackImageLayer : public QWidget {
    Q_OBJECT
public:
    explicit PlaybackImageLayer(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace vistrel
