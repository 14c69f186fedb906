#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

namespace vistrel {

// The paper (red at 25 %, outlined in grey) at the largest rectangle of its proportions centred
// in the view, with the page on it: stretched over the paper, or with keep-aspect at the largest
// rectangle of the page's proportions in the paper's lower-left corner. GUI thread.
class OVNPaperPreview : public QWidget {
    Q_OBJECT
public:
    explicit OVNPaperPreview(QWidget* parent = nullptr);

    qint64 keepAspect() const { return keepAspect_; }
    // Both redraw only when the value changes.
    void setKeepAspect(qint64 keepAspect);
    QSizeF paperSize() const { return paperSize_; }
    // Any unit; only the ratio matters.
    void setPaperSize(QSizeF paperSize);
    const QImage& image() const { return image_; }
    void setImage(const QImage& image);

    // Where the paper and the page are drawn in a view of the size, in widget coordinates
    // (y down); empty rectangles when nothing is drawn.
    QRectF paperRect(QSizeF viewSize) const;
    QRectF pageRect(QSizeF viewSize) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 keepAspect_ = 0;
    QSizeF paperSize_;
    // Implicitly shared with the caller's page, so it costs no copy.
    QImage image_;
};

} // namespace vistrel
