#pragma once

class QGraphicsScene;
class QGraphicsView;

namespace vistrel {

// Makes the view a transparent layer over the picture with the scene as its content: no frame,
// no scroll bars, no background, no anchors (the view's own transform places the picture), the
// scene large enough for content dragged far off the picture, and the keyboard taken on click.
// GUI thread only.
void setUpPictureOverlayView(QGraphicsView& view, QGraphicsScene& scene, double sceneExtent);

} // namespace vistrel
