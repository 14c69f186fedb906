/*
 * Shows the canvas's colours and stroke width and writes the user's choices back.
 * updateFromCanvas() carries values from the canvas to the controls; the dialogs and the spin box
 * carry them the other way. The dialogs open without blocking, so a choice arrives later, in a
 * lambda that has to check canvas_ again. The font also goes to OVNFontManager and can be chosen
 * without a canvas.
 */
#include "Canvas/OVNCanvasStyleToolbar.h"

#include "Canvas/OVNCanvasToolButton.h"
#include "Canvas/OVNCanvasView.h"
#include "Canvas/OVNFontManager.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QFontDialog>
#include <QPainter>
#include <QSpinBox>

#include <cmath>

namespace vistrel {

namespace {
// A swatch of the colour over a checkerboard, so that its opacity shows.
QIcon swatchIcon(const QColor& color)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Four squares of 5 pixels fill pixels 2 to 21, which leaves a margin for the frame.
            painter.fillRect(2 + x * 5, 2 + y * 5, 5, 5, (x + y) % 2 ? Qt::lightGray : Qt::white);
        }
    }
    painter.fillRect(2, 2, 20, 20, color);
    painter.setPen(QPen(Qt::darkGray, 1));
    // The half-pixel offsets centre the pen on pixels 1 and 22, just outside the swatch.
    painter.drawRect(QRectF(1.5, 1.5, 21, 21));
    return QIcon(pixmap);
}
} // namespace

OVNCanvasStyleToolbar::OVNCanvasStyleToolbar(OVNCanvasView* canvas, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , canvas_(canvas)
    , strokeColorButton_(new OVNCanvasToolButton("tool_stroke_color", tr("Stroke Color"), this))
    , fillColorButton_(new OVNCanvasToolButton("tool_fill_color", tr("Fill Color"), this))
    , strokeWidthBox_(new QSpinBox(this))
    , fontButton_(new OVNCanvasToolButton("tool_font", tr("Font"), this))
{
    auto* layout
        = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    // Comes before valueChanged is connected: it lifts the box from its initial 0 to 1, and that
    // change would otherwise be written to the canvas as a new width.
    strokeWidthBox_->setRange(kMinimumStrokeWidth, kMaximumStrokeWidth);
    strokeWidthBox_->setToolTip(tr("Stroke Width"));
    strokeWidthBox_->setAccessibleName(tr("Stroke Width"));
    for (QWidget* control : { static_cast<QWidget*>(strokeColorButton_), static_cast<QWidget*>(fillColorButton_),
             static_cast<QWidget*>(strokeWidthBox_), static_cast<QWidget*>(fontButton_) }) {
        layout->addWidget(control);
    }
    layout->addStretch();

    connect(strokeColorButton_, &QToolButton::clicked, this, &OVNCanvasStyleToolbar::changeStrokeColor);
    connect(fillColorButton_, &QToolButton::clicked, this, &OVNCanvasStyleToolbar::changeFillColor);
    connect(fontButton_, &QToolButton::clicked, this, &OVNCanvasStyleToolbar::changeFont);
    connect(strokeWidthBox_, &QSpinBox::valueChanged, this, [this](int width) {
        // updateFromCanvas() triggers this signal too. A canvas width of 2.4 shows as 2 and rounds
        // to the same number, so it is not written back; without the test, merely showing it would
        // change the width to 2.
        if (canvas_ && std::lround(canvas_->strokeWidth()) != width) {
            canvas_->setStrokeWidth(width);
        }
    });
    updateFromCanvas();
}

void OVNCanvasStyleToolbar::updateFromCanvas()
{
    if (!canvas_) {
        return;
    }
    strokeColorButton_->setIcon(swatchIcon(canvas_->strokeColor()));
    fillColorButton_->setIcon(swatchIcon(canvas_->fillColor()));
    strokeWidthBox_->setValue(int(std::lround(canvas_->strokeWidth())));
}

void OVNCanvasStyleToolbar::changeStrokeColor()
{
    if (!canvas_) {
        return;
    }
    auto* dialog = new QColorDialog(canvas_->strokeColor(), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Stroke Color"));
    dialog->setOption(QColorDialog::ShowAlphaChannel);
    // colorSelected is emitted only when the dialog is accepted, so cancelling changes nothing.
    // With the toolbar as context object, the connection ends if the toolbar is destroyed first.
    connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor& color) {
        if (canvas_) {
            canvas_->setStrokeColor(color);
            updateFromCanvas();
        }
    });
    dialog->open();
}

void OVNCanvasStyleToolbar::changeFillColor()
{
    if (!canvas_) {
        return;
    }
    auto* dialog = new QColorDialog(canvas_->fillColor(), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Fill Color"));
    dialog->setOption(QColorDialog::ShowAlphaChannel);
    connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor& color) {
        if (canvas_) {
            canvas_->setFillColor(color);
            // Reads the colour back from the canvas, so the swatch shows what the canvas holds and
            // not merely what was picked.
            updateFromCanvas();
        }
    });
    dialog->open();
}

void OVNCanvasStyleToolbar::changeFont()
{
    auto* dialog = new QFontDialog(OVNFontManager::shared().selectedFont(), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Font"));
    connect(dialog, &QFontDialog::fontSelected, this, [this](const QFont& font) {
        // Stored before the canvas is checked, so the choice is kept even when the canvas is gone.
        OVNFontManager::shared().setSelectedFont(font);
        if (canvas_) {
            canvas_->changeFont(font);
        }
    });
    dialog->open();
}

} // namespace vistrel
