#pragma once

#include "Core/OVNModeSwitch.h"

#include <QColor>
#include <QComboBox>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <vector>

namespace vistrel {

// The drawing board: the canvas on a plain board of a chosen size and colour, always fitted,
// with the shared drawing toolbars and the board's own bottom toolbar. The board's choices last
// as long as the application runs and are not stored. GUI thread only.
class OVNModeDrawing : public OVNModeSwitch {
    Q_OBJECT
public:
    using OVNModeSwitch::OVNModeSwitch;

    bool shouldCloseController() override { return true; }
    void openController() override;
    void closeController() override;

    // The size pop-up's selected item tag becomes the board size.
    void changeImageSize(QComboBox* sender);
    // The sender's "tag" becomes the board colour.
    void changeImageColor(QObject* sender);
    // Shows a board of the chosen size and colour and sizes the canvas to it.
    void rebuildBackgroundImage();

    int imageSizeSel() const { return imageSizeSel_; }
    int imageColorSel() const { return imageColorSel_; }
    // The board's own toolbar and its size chooser, made when the mode first opens.
    QWidget* drawing_bottom_toolbar() const { return drawing_bottom_toolbar_; }
    QComboBox* popupImageSize() const { return popupImageSize_; }

private:
    void makeBottomToolbar(QWidget* window);

    int imageSizeSel_ = 0;
    int imageColorSel_ = 0;
    std::vector<QSize> imageSizes_;
    std::vector<QColor> imageColors_;
    QPointer<QWidget> drawing_bottom_toolbar_;
    QPointer<QComboBox> popupImageSize_;
};

} // namespace vistrel
