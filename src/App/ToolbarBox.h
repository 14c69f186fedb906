#pragma once

#include <QColor>
#include <QFrame>

class QGraphicsOpacityEffect;

namespace vistrel {

// One of the four frames along the main window's edges that hold the panel slots, drawn in
// the toolbar colour at the toolbar opacity over the picture.
class ToolbarBox : public QFrame {
    Q_OBJECT
public:
    explicit ToolbarBox(const QString& name, QWidget* parent = nullptr);

    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color);
    double opacity() const;
    void setOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fillColor_;
    QGraphicsOpacityEffect* opacity_;
};

} // namespace vistrel
