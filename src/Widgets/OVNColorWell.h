#pragma once

#include <QAbstractButton>
#include <QColor>

namespace vistrel {

// A swatch that shows a colour with its opacity (over a checkerboard) and is the colour
// chooser's target while it is active. A click switches it on or off (it is a checkable button:
// active = checked); what the chooser does with an active well is its window's business. GUI
// thread only.
class OVNColorWell : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    explicit OVNColorWell(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    bool isActive() const { return isChecked(); }
    void activate() { setChecked(true); }
    void deactivate() { setChecked(false); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

} // namespace vistrel
