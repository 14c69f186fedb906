/*
 * Configures a graphics view and its scene as a see-through layer whose position is left to the
 * view's transform.
 */
#include "Canvas/PictureOverlayView.h"

#include <QGraphicsScene>
#include <QGraphicsView>

namespace vistrel {

void setUpPictureOverlayView(QGraphicsView& view, QGraphicsScene& scene, double sceneExtent)
{
    // Without an index, moving items costs no index upkeep, but lookups go through all items.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    // An extent of 1000 gives a 2000 by 2000 scene centred on the origin.
    scene.setSceneRect(-sceneExtent, -sceneExtent, 2 * sceneExtent, 2 * sceneExtent);
    view.setScene(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setBackgroundBrush(Qt::NoBrush);
    view.setStyleSheet(QStringLiteral("background: transparent"));
    view.viewport()->setAutoFillBackground(false);
    view.setAutoFillBackground(false);
    view.setTransformationAnchor(QGraphicsView::NoAnchor);
    view.setResizeAnchor(QGraphicsView::NoAnchor);
    view.setAlignment(Qt::AlignCenter);
    view.setFocusPolicy(Qt::StrongFocus);
}

} // namespace vistrel
