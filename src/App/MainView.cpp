/*
 * Holds the picture's widgets on top of each other, each filling the view, with the thumbnail
 * label above them near the bottom right corner. There is no layout object: a resize, a new child
 * widget and a change of the covered edges all lead to the same layout pass, which sets each
 * position.
 */
#include "App/MainView.h"

#include <QChildEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QWheelEvent>

namespace vistrel {

namespace {
constexpr QSize kThumbSize(160, 120);
constexpr int kThumbInset = 20;
} // namespace

MainView::MainView(std::function<void(QWheelEvent*)> wheelHandler, QWidget* parent)
    : QWidget(parent)
    , wheelHandler_(std::move(wheelHandler))
{
    setObjectName(QStringLiteral("mainView"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setMouseTracking(true);

    thumbLayer_ = new QLabel(this);
    thumbLayer_->setObjectName(QStringLiteral("thumbLayer"));
    thumbLayer_->setAlignment(Qt::AlignCenter);
    thumbLayer_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* opacity = new QGraphicsOpacityEffect(thumbLayer_);
    opacity->setOpacity(0.0);
    thumbLayer_->setGraphicsEffect(opacity);
}

void MainView::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void MainView::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // The label's own added event arrives while it is being constructed, before thumbLayer_ is
    // assigned. The null test keeps the layout pass from using it then.
    if (thumbLayer_ && event->added() && event->child()->isWidgetType())
        layoutChildren();
}

void MainView::setCoveredEdges(int right, int bottom)
{
    if (right == coveredRight_ && bottom == coveredBottom_)
        return;
    coveredRight_ = right;
    coveredBottom_ = bottom;
    layoutChildren();
}

void MainView::layoutChildren()
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != thumbLayer_)
            child->setGeometry(rect());
    }
    // In a 1000 x 700 view with 60 covered on both edges, the label lies at x 1000 - 60 - 20 - 160
    // = 760 and y 700 - 60 - 20 - 120 = 500.
    thumbLayer_->setGeometry(width() - coveredRight_ - kThumbInset - kThumbSize.width(),
        height() - coveredBottom_ - kThumbInset - kThumbSize.height(), kThumbSize.width(), kThumbSize.height());
    // A child added later is stacked above its older siblings, so the label is raised again at
    // each pass.
    thumbLayer_->raise();
}

void MainView::wheelEvent(QWheelEvent* event)
{
    if (wheelHandler_)
        wheelHandler_(event);
}

} // namespace vistrel
