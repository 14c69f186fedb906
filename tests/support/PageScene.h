#pragma once

#include "Platform/Image/FilterImage.h"

#include <QImage>
#include <QString>

#include <vector>

namespace vistrel::test {

// Desk photos of a page made up for the page detector's tests and benchmark: a page of
// "text" (dark word blocks) drawn in perspective over a background, with known corners.
enum class PageSceneKind {
    DarkDesk,
    Wood, // a grained brown texture
    WhiteDesk, // light grey desk: little contrast with the paper
    SecondSheet, // another sheet partly under the page
    Shadow, // a strong shadow falling across the picture
    Hand, // a skin-coloured blob and arm over one corner
    CutByEdge, // a corner of the page beyond the picture's edge
};

struct PageScene {
    QString name;
    PageSceneKind kind;
    // Whether all of the page's outline can be seen and told apart from anything else: not
    // so under a hand, beyond the picture's edge, or over a sheet whose edges run on from
    // the page's.
    bool clear = true;
    QImage picture;
    // Picture pixels, origin bottom left.
    FilterQuad corners;
};

// One scene; the same kind, seed and size always give the same picture.
PageScene makePageScene(PageSceneKind kind, int seed, QSize size);
// Every kind with `perKind` seeds each.
std::vector<PageScene> makePageScenes(int perKind, QSize size);
// Two pages side by side, turned differently: no single page to propose.
QImage makeTwoPagesPicture(int seed, QSize size);

// Mean distance of same-named corners as a fraction of the expected page's diagonal.
double cornerError(const FilterQuad& expected, const FilterQuad& actual);

} // namespace vistrel::test
