#pragma once

#include <QDialog>

namespace vistrel {

// A panel that stays open when the user presses Escape; it closes only through its own controls
// or the window's close button.
class OVNNoEscapePanel : public QDialog {
    Q_OBJECT
public:
    explicit OVNNoEscapePanel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vistrel
