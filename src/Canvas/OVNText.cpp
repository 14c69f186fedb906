/*
 * Keeps a text box in one QTextDocument that both the on-screen editor and the final rendering lay
 * out. An edit schedules adjustHeightToMatchContents, which measures the text and calls setBounds
 * if the box must grow; setBounds then lays out the editor again and tells the observer. The box
 * holds plain pointers to the editor items, so finalizeEditingView has to run before those items
 * are destroyed.
 */
#include "Canvas/OVNText.h"
#include "Platform/Foundation/LogCategories.h"

#include "Canvas/CanvasGeometry.h"
#include "Canvas/CanvasResources.h"
#include "Canvas/OVNFontManager.h"
#include "Canvas/OVNImage.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QDebug>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {
// Wide and tall enough that nothing wraps.
constexpr double kUnboundedLength = 10000000;

// Measures and renders with the text width the caller needs and puts the previous one back,
// since an open editor lays out the same document.
class TextWidthScope {
public:
    TextWidthScope(QTextDocument* document, double width)
        : document_(document)
        , previous_(document->textWidth())
    {
        // Qt takes -1 as no wrapping, so a width of 200 wraps at 200 while kUnboundedLength leaves
        // each paragraph on one line.
        document_->setTextWidth(width >= kUnboundedLength ? -1 : width);
    }
    ~TextWidthScope() { document_->setTextWidth(previous_); }

private:
    QTextDocument* document_;
    double previous_;
};
} // namespace

OVNText::OVNText() = default;

OVNText::~OVNText() = default;

QTextDocument* OVNText::contents() const
{
    if (!contents_) {
        contents_ = std::make_unique<QTextDocument>();
        contents_->setUndoRedoEnabled(true);
        QTextFrameFormat frame = contents_->rootFrame()->frameFormat();
        frame.setMargin(0);
        frame.setLeftMargin(kLineFragmentPadding);
        frame.setRightMargin(kLineFragmentPadding);
        contents_->rootFrame()->setFrameFormat(frame);
        contents_->setDefaultFont(OVNFontManager::shared().selectedFont());
        contents_->setPlainText(QStringLiteral("Text"));
        // Connecting after the placeholder is set keeps this set-up from scheduling a growth. The
        // document is the context of both connection and timer, so a pending call is dropped when
        // the box destroys it.
        auto* self = const_cast<OVNText*>(this);
        // Grow on the next turn of the main loop, not inside the edit.
        QObject::connect(
            contents_.get(), &QTextDocument::contentsChanged, contents_.get(), [self, document = contents_.get()] {
                QTimer::singleShot(0, document, [self] { self->adjustHeightToMatchContents(); });
            });
    }
    return contents_.get();
}

QRectF OVNText::textBounds() const
{
    const double inset = OVNGraphicHandleWidth / 2;
    const QRectF b = bounds();
    return QRectF(b.x() + inset, b.y() + inset, b.width() - 2 * inset, b.height() - 2 * inset);
}

QSizeF OVNText::natureSizeForWidth(double width) const
{
    QTextDocument* document = contents();
    TextWidthScope scope(document, width);
    return QSizeF(document->idealWidth(), document->size().height());
}

void OVNText::makeNaturalSize()
{
    const QSizeF measured = natureSizeForWidth(kUnboundedLength);
    const double h = OVNGraphicHandleWidth;
    const QRectF b = bounds();
    // One handle width covers the half-handle inset on both sides. With a handle of 8, a measured
    // width of 42.3 gives 50.3, rounded up to 51.
    setBounds(QRectF(b.topLeft(), QSizeF(std::ceil(measured.width() + h), std::ceil(measured.height() + h))));
}

void OVNText::adjustHeightToMatchContents()
{
    const QSizeF measured = natureSizeForWidth(textBounds().width());
    const double h = OVNGraphicHandleWidth;
    const QRectF b = bounds();
    // Each dimension takes the larger of old and needed size, so deleting lines leaves the box as
    // it is. The width grows only when something cannot wrap, such as one long word.
    const QSizeF size(std::max(b.width(), measured.width() + h), std::max(b.height(), measured.height() + h));
    if (size != b.size()) {
        const QRectF newBounds(b.topLeft(), size);
        qCDebug(lcCanvas).noquote() << "newBounds:" << newBounds;
        setBounds(newBounds);
    }
}

void OVNText::setBounds(QRectF newBounds)
{
    // Must be read before the base class changes the bounds, or the observer would get the new
    // rectangle twice.
    const QRectF oldDrawingBounds = drawingBounds();
    OVNGraphic::setBounds(newBounds);
    layOutEditor();
    if (drawingBoundsObserver_) {
        drawingBoundsObserver_(oldDrawingBounds, drawingBounds());
    }
}

// Ignores the requested width: the frame stays one handle wide, matching the pen of the live frame
// and the inset in textBounds.
void OVNText::setStrokeWidth(double)
{
    OVNGraphic::setStrokeWidth(OVNGraphicHandleWidth);
}

bool OVNText::isContentsUnderPoint(QPointF point) const
{
    // Only the band around the text area counts as a hit; a point in the middle of the text gives
    // false.
    return rectContainsPoint(drawingBounds(), point) && !rectContainsPoint(textBounds(), point);
}

std::unique_ptr<QGraphicsItem> OVNText::newEditingViewWithSuperviewBounds(QRectF)
{
    const QRectF frame = textBounds();
    if (frame.width() <= 0 || frame.height() <= 0) {
        return nullptr;
    }
    auto editor = std::make_unique<QGraphicsRectItem>();
    editor->setPen(Qt::NoPen);
    editor->setBrush(QColor::fromRgbF(1.0, 0.9, 0.9, 0.5));
    editor->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    auto* text = new QGraphicsTextItem(editor.get());
    text->setDocument(contents());
    text->setTextInteractionFlags(Qt::TextEditorInteraction);
    // The colour is fixed when the editor opens; a later stroke colour shows in the text only
    // after the next opening.
    textColor_ = strokeColor();
    text->setDefaultTextColor(textColor_);
    // Everything starts selected, so the first typed character replaces the placeholder.
    QTextCursor cursor(contents());
    cursor.select(QTextCursor::Document);
    text->setTextCursor(cursor);
    editor_ = editor.get();
    editorText_ = text;
    layOutEditor();
    return editor;
}

void OVNText::finalizeEditingView(QGraphicsItem* editor)
{
    // Null, a foreign item or a second call for the same editor changes nothing.
    if (editor && editor == editor_) {
        // The document belongs to the box; the item must not take it along.
        editorText_->setDocument(new QTextDocument(editorText_));
        editor_ = nullptr;
        editorText_ = nullptr;
    }
}

void OVNText::layOutEditor()
{
    if (!editor_) {
        return;
    }
    const QRectF frame = textBounds();
    editor_->setPos(frame.topLeft());
    editor_->setRect(QRectF(QPointF(0, 0), frame.size()));
    // A box narrower than one handle has a negative text width, and -1 would turn wrapping off, so
    // the width stops at 0.
    editorText_->setTextWidth(std::max(frame.width(), 0.0));
}

QGraphicsItem* OVNText::editorFocusItem() const
{
    return editorText_;
}

void OVNText::setFont(const QFont& font)
{
    QTextDocument* document = contents();
    // The default font serves text without a font of its own; the merge below overrides fonts
    // already set on characters and keeps their other properties.
    document->setDefaultFont(font);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFont(font);
    cursor.mergeCharFormat(format);
}

void OVNText::drawContentsInCreateOrEdited(QPainter& painter, bool createOrEdited) const
{
    if (createOrEdited) {
        painter.save();
        painter.setPen(QPen(QColor::fromRgbF(1, 0.5, 0, 0.5), OVNGraphicHandleWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bounds());
        painter.restore();
        return;
    }
    QTextDocument* document = contents();
    const QRectF frame = textBounds();
    if (document->isEmpty() || frame.width() <= 0 || frame.height() <= 0) {
        return;
    }
    // Rounded up so no partial pixel is cut off: a frame of 100.4 by 20.2 gets a picture of 101 by
    // 21.
    const QSize pixelSize(int(std::ceil(frame.width())), int(std::ceil(frame.height())));
    QImage picture(pixelSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before the picture is copied into the image, then restores
        // the text width.
        TextWidthScope scope(document, frame.width());
        QPainter textPainter(&picture);
        textPainter.setRenderHint(QPainter::Antialiasing);
        textPainter.setRenderHint(QPainter::TextAntialiasing);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, textColor());
        context.clip = QRectF(QPointF(0, 0), frame.size());
        textPainter.setClipRect(context.clip);
        document->documentLayout()->draw(&textPainter, context);
    }
    OVNImage image(frame.center(), picture);
    image.setBounds(frame);
    image.drawContentsInCreateOrEdited(painter, false);
}

QCursor OVNText::creationCursor()
{
    static const QCursor* cursor = new QCursor(canvasCursor("cursor_text.png", { 3, 3 }));
    return *cursor;
}

} // namespace vistrel
