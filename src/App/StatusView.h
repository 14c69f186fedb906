#pragma once

#include <QFrame>

class QLabel;

namespace vistrel {

// The short confirmation shown over the picture: an image, a title and an info line.
class StatusView : public QFrame {
    Q_OBJECT
public:
    explicit StatusView(QWidget* parent = nullptr);

    QLabel* statusImage() const { return statusImage_; }
    // Shows a toolbar icon in the status text's colour: the icons are drawn dark for light
    // toolbars and would vanish on the status view's dark background.
    void setStatusIcon(const QImage& icon);
    QLabel* statusTitle() const { return statusTitle_; }
    QLabel* statusInfo() const { return statusInfo_; }

private:
    QLabel* statusImage_;
    QLabel* statusTitle_;
    QLabel* statusInfo_;
};

} // namespace vistrel
