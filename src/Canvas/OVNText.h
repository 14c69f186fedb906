#pragma once

#include "Canvas/OVNGraphic.h"

#include <QColor>

#include <functional>
#include <memory>

class QGraphicsRectItem;
class QGraphicsTextItem;
class QTextDocument;

namespace vistrel {

// A text box edited in place. It grows downward as lines are added and never shrinks; only its
// frame is drawn live (the editor shows the text), and the text is rendered for keeps as the
// editor showed it. GUI thread only.
class OVNText : public OVNGraphic {
public:
    static constexpr double kLineFragmentPadding = 5;

    OVNText();
    ~OVNText() override;

    // Created on first use as "Text" in the selected font.
    QTextDocument* contents() const;
    // The bounds shrunk by half a handle on every side; the text lies in it.
    QRectF textBounds() const;
    QSizeF natureSizeForWidth(double width) const;
    void adjustHeightToMatchContents();

    void setBounds(QRectF bounds) override;
    void setStrokeWidth(double width) override;
    bool isContentsUnderPoint(QPointF point) const override;
    void makeNaturalSize() override;
    std::unique_ptr<QGraphicsItem> newEditingViewWithSuperviewBounds(QRectF superviewBounds) override;
    void finalizeEditingView(QGraphicsItem* editor) override;
    void drawContentsInCreateOrEdited(QPainter& painter, bool createOrEdited) const override;

    // The editing text item inside the open editor, or null.
    QGraphicsTextItem* editingTextItem() const { return editorText_; }
    QGraphicsItem* editorFocusItem() const override;
    // Applies a font to the whole text.
    void setFont(const QFont& font) override;
    QColor textColor() const { return textColor_.isValid() ? textColor_ : strokeColor(); }

    // Called with the old and new drawing bounds whenever the bounds change.
    void setDrawingBoundsObserver(std::function<void(QRectF, QRectF)> observer) override
    {
        drawingBoundsObserver_ = std::move(observer);
    }
    bool canCopyOrCut() const override { return true; }
    bool takesNaturalSizeWhenClicked() const override { return true; }

    static QCursor creationCursor();

private:
    void layOutEditor();

    mutable std::unique_ptr<QTextDocument> contents_;
    QGraphicsRectItem* editor_ = nullptr;
    QGraphicsTextItem* editorText_ = nullptr;
    QColor textColor_;
    std::function<void(QRectF, QRectF)> drawingBoundsObserver_;
};

} // namespace vistrel
