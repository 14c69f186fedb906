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
    QLabel* statusTitle() const { return statusTitle_; }
    QLabel* statusInfo() const { return statusInfo_; }

private:
    QLabel* statusImage_;
    QLabel* statusTitle_;
    QLabel* statusInfo_;
};

} // namespace vistrel
