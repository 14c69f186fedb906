#pragma once

#include <QString>
#include <QToolButton>

namespace vistrel {

// A toolbar button of the canvas with its icon, and its tooltip and accessible name from one
// translated text.
class OVNCanvasToolButton : public QToolButton {
    Q_OBJECT

public:
    OVNCanvasToolButton(const QString& iconName, const QString& text, QWidget* parent = nullptr);
};

} // namespace vistrel
