/*
 * Shows a plain coloured board in place of a picture, for drawing on. The toolbar's size list and
 * colour buttons each store an index and call rebuildBackgroundImage, which makes the image, hands
 * it to the picture host and fits the canvas to it. Opening the mode builds the toolbar once,
 * fills the size and colour lists and then draws the board, in that order, because rebuilding does
 * nothing while the lists are empty. The hosts come from roles() and may be null.
 */
#include "Canvas/OVNModeDrawing.h"

#include "Core/CanvasHost.h"
#include "Core/GeometryText.h"
#include "Core/PictureHost.h"
#include "Core/SnapshotSink.h"
#include "Core/ToolbarHosting.h"
#include "Platform/Desktop/Resources.h"
#include "Platform/Image/FilterImage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDebug>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

namespace vistrel {

namespace {

constexpr QSize kSwatchSize(22, 22);

QIcon swatchIcon(const QColor& color)
{
    QPixmap swatch(kSwatchSize);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(color);
    // The inset keeps the antialiased outline inside the pixmap: 22 by 22 leaves a 19 by 19
    // square. The grey line keeps the white swatch visible on a light toolbar.
    painter.drawRoundedRect(QRectF(swatch.rect()).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    return QIcon(swatch);
}

} // namespace

void OVNModeDrawing::openController()
{
    OVNModeSwitch::openController();
    qInfo("%s", "-[OVNModeDrawing openController]");
    PictureHost* pictures = roles().pictures;
    if (pictures)
        pictures->setForceFitMode(true);
    // Later openings reuse the toolbar, so its buttons and connections are not made twice.
    if (!drawing_bottom_toolbar_)
        makeBottomToolbar(pictures ? pictures->window() : nullptr);
    insertCanvasToolbarsWith(drawing_bottom_toolbar_, nullptr);
    // Brings the list in line with the stored choice. Setting the index from code does not emit
    // activated, so no rebuild starts here.
    popupImageSize_->setCurrentIndex(popupImageSize_->findData(imageSizeSel_));
    // The order must match the item data in the size list and the tags of the colour buttons,
    // which are used as indexes.
    if (imageSizes_.empty()) {
        imageSizes_ = { QSize(1920, 1080), QSize(1920, 1440) };
        imageColors_ = { QColor::fromRgbF(1, 1, 1, 1), QColor::fromRgbF(0, 0, 0, 1) };
    }
    if (pictures)
        pictures->setPictureEffectRect(QRectF());
    // Mid grey shows around the board.
    showPictureAndCanvas(QColor::fromRgbF(0.5, 0.5, 0.5, 1));
    rebuildBackgroundImage();
    resetPictureScale();
}

// The size and colour choices are left as they are, so closing does not itself reset the board.
void OVNModeDrawing::closeController()
{
    OVNModeSwitch::closeController();
    removeInsertedToolbars();
    hidePicture();
    qInfo("%s", "-[OVNModeDrawing closeController]");
}

void OVNModeDrawing::changeImageSize(QComboBox* sender)
{
    // Takes the item's data, not its row, so the rows could be reordered without changing which
    // size is chosen.
    imageSizeSel_ = sender->currentData().toInt();
    rebuildBackgroundImage();
}

void OVNModeDrawing::changeImageColor(QObject* sender)
{
    // A sender without a tag property reads as 0, the white board.
    imageColorSel_ = sender->property("tag").toInt();
    rebuildBackgroundImage();
}

void OVNModeDrawing::rebuildBackgroundImage()
{
    PictureHost* pictures = roles().pictures;
    if (!pictures || imageSizes_.empty())
        return;
    // Clamped so that a stray index cannot make at() throw: with two sizes, 5 becomes 1 and gives
    // 1920 by 1440.
    const QSize size = imageSizes_.at(size_t(std::clamp(imageSizeSel_, 0, int(imageSizes_.size()) - 1)));
    const QColor color = imageColors_.at(size_t(std::clamp(imageColorSel_, 0, int(imageColors_.size()) - 1)));
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    qInfo("rebuildBackgroundImage %s", qPrintable(rectDescription(rect)));
    // The board is shown as a picture so that the ordinary grab of the preview takes it.
    pictures->setPicture(FilterImage::imageWithColor(color).imageByCroppingToRect(rect).toQImage());
    // The canvas takes the board's size, so drawing covers the same area as the picture.
    if (roles().canvas)
        roles().canvas->adjustCanvasSize(rect.size());
}

void OVNModeDrawing::makeBottomToolbar(QWidget* window)
{
    drawing_bottom_toolbar_ = makeToolbarHost(QStringLiteral("drawing_bottom_toolbar"), Qt::Horizontal, window);
    QWidget* toolbar = drawing_bottom_toolbar_;
    // The cast is unchecked and relies on makeToolbarHost giving the host a box layout.
    auto* layout = static_cast<QBoxLayout*>(toolbar->layout());

    popupImageSize_ = new QComboBox(toolbar);
    popupImageSize_->setObjectName(QStringLiteral("popupImageSize"));
    // The number is the index into imageSizes_, so the label has to agree with the entry there.
    popupImageSize_->addItem(QStringLiteral("1920 × 1080"), 0);
    popupImageSize_->addItem(QStringLiteral("1920 × 1440"), 1);
    popupImageSize_->setToolTip(tr("Board Size"));
    popupImageSize_->setAccessibleName(tr("Board Size"));
    // Only a choice by the user emits activated, which keeps changes made in code from rebuilding
    // the board.
    connect(popupImageSize_, &QComboBox::activated, this, [this] { changeImageSize(popupImageSize_); });
    layout->addWidget(popupImageSize_);

    const struct {
        const char* objectName;
        QString label;
        QColor swatch;
    } colorButtons[] = {
        { "btnWhiteBoard", tr("White Board"), Qt::white },
        { "btnBlackBoard", tr("Black Board"), Qt::black },
    };
    int tag = 0;
    for (const auto& entry : colorButtons) {
        auto* button = new QToolButton(toolbar);
        button->setObjectName(QString::fromLatin1(entry.objectName));
        button->setProperty("tag", tag++);
        button->setIcon(swatchIcon(entry.swatch));
        button->setIconSize(kSwatchSize);
        button->setText(entry.label);
        button->setToolTip(entry.label);
        button->setAccessibleName(entry.label);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, button] { changeImageColor(button); });
        layout->addWidget(button);
    }
    // The board has no camera toolbar, so its snapshot button lives here.
    auto* snapshot = new QToolButton(toolbar);
    snapshot->setObjectName(QStringLiteral("btnSnapshot"));
    snapshot->setIcon(Resources::icon(QStringLiteral("button_snapshoot.png")));
    snapshot->setIconSize(kSwatchSize);
    snapshot->setText(tr("Snapshot"));
    snapshot->setToolTip(tr("Snapshot"));
    snapshot->setAccessibleName(tr("Snapshot"));
    snapshot->setAutoRaise(true);
    connect(snapshot, &QToolButton::clicked, this, [this, snapshot] {
        // Looked up on each click rather than when the button is made, so a sink set later is used
        // and a missing one is ignored.
        if (SnapshotSink* snapshots = roles().snapshots)
            snapshots->makeStillSnap(snapshot);
    });
    layout->addSpacing(12);
    layout->addWidget(snapshot);
    // Takes up the spare width, keeping the controls together at the start of the bar.
    layout->addStretch();
}

} // namespace vistrel
