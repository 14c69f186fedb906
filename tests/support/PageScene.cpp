/*
 * Paints made-up photos of a page on a desk and reports where its corners lie, then measures how
 * far a found quad is from them. A scene is built in layers: background, other sheet if there is
 * one, page, hand or shadow, and noise last over everything. One random generator, seeded from
 * kind and seed, passes through all the steps, so adding, removing or reordering a draw changes
 * whatever is drawn after it. Painting uses a top-left origin, and the corners are flipped to a
 * bottom-left one only at the end.
 */
#include "support/PageScene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vistrel::test {

namespace {

// The page's own coordinate space: its proportions, and the units in which drawSheet() places
// text.
const QSizeF kPageUnits(850, 1200);

QRgb clampedRgb(double r, double g, double b)
{
    auto c = [](double v) { return int(std::clamp(v, 0.0, 255.0)); };
    return qRgb(c(r), c(g), c(b));
}

// The three random values are taken for every kind, though only wood uses them, so the background
// uses up the same share of the stream whatever the kind.
void fillBackground(QImage& picture, PageSceneKind kind, QRandomGenerator& random)
{
    const double grainAngle = random.bounded(std::numbers::pi);
    const double grainPeriod = 6 + random.bounded(6.0);
    const double wobble = 30 + random.bounded(40.0);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            switch (kind) {
            case PageSceneKind::Wood: {
                // u runs across the grain and v along it; the inner sine of v bends the stripes. A
                // stripe repeats about every 2π × grainPeriod pixels, so roughly 38 to 75.
                const double u = x * std::cos(grainAngle) + y * std::sin(grainAngle);
                const double v = -x * std::sin(grainAngle) + y * std::cos(grainAngle);
                const double grain = std::sin(u / grainPeriod + 3 * std::sin(v / wobble)) * 0.5 + 0.5;
                row[x] = clampedRgb(120 + 60 * grain, 75 + 40 * grain, 40 + 25 * grain);
                break;
            }
            case PageSceneKind::WhiteDesk:
                row[x] = qRgb(214, 213, 208);
                break;
            case PageSceneKind::SecondSheet:
            case PageSceneKind::Shadow:
                row[x] = qRgb(118, 112, 104);
                break;
            default:
                row[x] = qRgb(58, 54, 50);
                break;
            }
        }
    }
}

// Corners of a page turned by `turn` radians, seen from a camera tilted so that its far edge
// shrinks by `tilt`, centred on `centre` with a height of `height` pixels (top-left origin).
std::array<QPointF, 4> pageCorners(QPointF centre, double height, double turn, double tilt, QRandomGenerator& random)
{
    // Keeps the page's proportions: a height of 1200 gives a width of 850.
    const double width = height * kPageUnits.width() / kPageUnits.height();
    // The order runs round the outline: top left, top right, bottom right, bottom left.
    // drawSheet() and the final flip depend on it. Only the top edge is scaled by tilt, so 0.9
    // makes it nine tenths of the bottom one.
    std::array<QPointF, 4> corners { QPointF(-width / 2 * tilt, -height / 2), QPointF(width / 2 * tilt, -height / 2),
        QPointF(width / 2, height / 2), QPointF(-width / 2, height / 2) };
    for (QPointF& p : corners) {
        // Each corner moves on its own by up to 1.5% of the height along each axis, 15 pixels for
        // a page 1000 high, so the outline is not an exact trapezium.
        const QPointF jitter(
            (random.generateDouble() - 0.5) * 0.03 * height, (random.generateDouble() - 0.5) * 0.03 * height);
        const QPointF q = p + jitter;
        p = centre
            + QPointF(q.x() * std::cos(turn) - q.y() * std::sin(turn), q.x() * std::sin(turn) + q.y() * std::cos(turn));
    }
    return corners;
}

void drawSheet(
    QPainter& painter, const std::array<QPointF, 4>& corners, QColor paper, bool withText, QRandomGenerator& random)
{
    const QPolygonF outline { corners[0], corners[1], corners[2], corners[3] };
    painter.setPen(Qt::NoPen);
    // A soft contact shadow, as paper lying on a desk has.
    painter.setBrush(QColor(0, 0, 0, 50));
    // Drawn before the transform is set, so the offset is in picture pixels and does not follow
    // the page's turn.
    painter.drawPolygon(outline.translated(3, 4));
    QTransform toPicture;
    const QPolygonF page { QPointF(0, 0), QPointF(kPageUnits.width(), 0),
        QPointF(kPageUnits.width(), kPageUnits.height()), QPointF(0, kPageUnits.height()) };
    // Both quads must list their corners in the same order, or the page would be mirrored or
    // twisted.
    QTransform::quadToQuad(page, outline, toPicture);
    painter.save();
    painter.setTransform(toPicture);
    painter.setBrush(paper);
    painter.drawRect(QRectF(QPointF(0, 0), kPageUnits));
    if (withText) {
        painter.setBrush(QColor(45, 45, 50));
        painter.drawRect(QRectF(80, 80, 420, 34));
        for (double y = 160; y < kPageUnits.height() - 90; y += 26) {
            double x = 80;
            // A word starts before 730 and is less than 90 wide, so it ends before 820, inside the
            // page's 850.
            while (x < kPageUnits.width() - 120) {
                const double word = 20 + random.bounded(70.0);
                painter.drawRect(QRectF(x, y, word, 12));
                x += word + 12;
            }
        }
        // Drawn after the words so that it covers those beneath it, like a picture set in the
        // text.
        painter.setBrush(QColor(60, 110, 190));
        painter.drawRect(QRectF(480, 420, 280, 180));
    }
    painter.restore();
}

void addNoise(QImage& picture, QRandomGenerator& random)
{
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int n = int(random.bounded(13)) - 6;
            row[x] = clampedRgb(qRed(row[x]) + n, qGreen(row[x]) + n, qBlue(row[x]) + n);
        }
    }
}

QString kindName(PageSceneKind kind)
{
    switch (kind) {
    case PageSceneKind::DarkDesk:
        return QStringLiteral("dark desk");
    case PageSceneKind::Wood:
        return QStringLiteral("wood");
    case PageSceneKind::WhiteDesk:
        return QStringLiteral("white desk");
    case PageSceneKind::SecondSheet:
        return QStringLiteral("second sheet");
    case PageSceneKind::Shadow:
        return QStringLiteral("shadow");
    case PageSceneKind::Hand:
        return QStringLiteral("hand");
    case PageSceneKind::CutByEdge:
        return QStringLiteral("cut by edge");
    }
    return {};
}

} // namespace

PageScene makePageScene(PageSceneKind kind, int seed, QSize size)
{
    // The multipliers keep small seeds of different kinds apart: wood with seed 2 starts from 2 ×
    // 7919 + 104729 + 1 = 120568.
    QRandomGenerator random(quint32(seed * 7919 + int(kind) * 104729 + 1));
    PageScene scene;
    scene.kind = kind;
    scene.name = QStringLiteral("%1 %2").arg(kindName(kind)).arg(seed);
    scene.clear = kind != PageSceneKind::Hand && kind != PageSceneKind::CutByEdge && kind != PageSceneKind::SecondSheet;
    scene.picture = QImage(size, QImage::Format_RGB32);
    fillBackground(scene.picture, kind, random);

    const double h = size.height();
    const double pageHeight = h * (0.6 + random.bounded(0.22));
    QPointF centre(size.width() * (0.42 + random.bounded(0.16)), h * (0.46 + random.bounded(0.08)));
    // Up to 0.3 radians, about 17 degrees, either way.
    const double turn = (random.generateDouble() - 0.5) * 0.6;
    const double tilt = 0.82 + random.bounded(0.16);
    if (kind == PageSceneKind::CutByEdge) {
        // A tenth or so of the page lies beyond one edge of the picture.
        const double over = pageHeight * (0.08 + random.bounded(0.08));
        const double halfWidth = pageHeight * kPageUnits.width() / kPageUnits.height() / 2;
        // Only one coordinate of the centre is replaced; the other keeps its random value. In the
        // first case the left edge of an unturned page would lie at -over.
        switch (random.bounded(4)) {
        case 0:
            centre.setX(halfWidth - over);
            break;
        case 1:
            centre.setX(size.width() - halfWidth + over);
            break;
        case 2:
            centre.setY(pageHeight / 2 - over);
            break;
        default:
            centre.setY(h - pageHeight / 2 + over);
            break;
        }
    }
    const std::array<QPointF, 4> corners = pageCorners(centre, pageHeight, turn, tilt, random);

    QPainter painter(&scene.picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The other sheet is painted first so that the page lies on top. It is slightly smaller and
    // turned at most 0.175 radians from the page, so their edges can run close together.
    if (kind == PageSceneKind::SecondSheet) {
        const QPointF offset(
            (random.generateDouble() - 0.5) * pageHeight * 0.6, (random.generateDouble() - 0.5) * pageHeight * 0.3);
        const std::array<QPointF, 4> under = pageCorners(
            centre + offset, pageHeight * 0.95, turn + 0.35 * (random.generateDouble() - 0.5), 0.95, random);
        drawSheet(painter, under, QColor(232, 230, 222), true, random);
    }
    drawSheet(painter, corners, QColor(244, 243, 238), true, random);
    if (kind == PageSceneKind::Hand) {
        const QPointF corner = corners[std::size_t(random.bounded(4))];
        const QPointF outward = corner - centre;
        const double reach = pageHeight * 0.09;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(205, 152, 122));
        painter.drawEllipse(corner, reach * 1.3, reach);
        // The arm leaves the picture away from the page.
        painter.setPen(QPen(QColor(198, 146, 118), reach * 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(corner, corner + outward * 3);
    }
    if (kind == PageSceneKind::Shadow) {
        const double angle = random.bounded(2 * std::numbers::pi);
        const QPointF middle(size.width() / 2.0, h / 2.0);
        // The gradient spans the picture through its middle, from clear to black at 165/255, about
        // 65%. At angle 0 it darkens from left to right.
        const QPointF reach(std::cos(angle) * size.width() / 2, std::sin(angle) * h / 2);
        QLinearGradient gradient(middle - reach, middle + reach);
        gradient.setColorAt(0, QColor(0, 0, 0, 0));
        gradient.setColorAt(1, QColor(0, 0, 0, 165));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRect(scene.picture.rect());
    }
    // Painting must be over before addNoise() writes to the scan lines.
    painter.end();
    addNoise(scene.picture, random);

    // In a picture 1000 high, y = 200 from the top becomes 800 from the bottom.
    auto flip = [&](const QPointF& p) { return QPointF(p.x(), h - p.y()); };
    // The list takes bottom left before bottom right, hence index 3 ahead of 2.
    scene.corners = { flip(corners[0]), flip(corners[1]), flip(corners[3]), flip(corners[2]) };
    return scene;
}

std::vector<PageScene> makePageScenes(int perKind, QSize size)
{
    std::vector<PageScene> scenes;
    for (PageSceneKind kind : { PageSceneKind::DarkDesk, PageSceneKind::Wood, PageSceneKind::WhiteDesk,
             PageSceneKind::SecondSheet, PageSceneKind::Shadow, PageSceneKind::Hand, PageSceneKind::CutByEdge }) {
        // Scenes come grouped by kind with seeds from 1, so two per kind give 14; zero gives none.
        for (int seed = 1; seed <= perKind; ++seed)
            scenes.push_back(makePageScene(kind, seed, size));
    }
    return scenes;
}

QImage makeTwoPagesPicture(int seed, QSize size)
{
    QRandomGenerator random { quint32(seed) };
    QImage picture(size, QImage::Format_RGB32);
    fillBackground(picture, PageSceneKind::DarkDesk, random);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // In a picture 1000 pixels square, each page is 620 high and about 439 wide, with centres 460
    // apart.
    const double height = size.height() * 0.62;
    drawSheet(painter, pageCorners(QPointF(size.width() * 0.27, size.height() * 0.5), height, -0.12, 0.92, random),
        QColor(244, 243, 238), true, random);
    drawSheet(painter, pageCorners(QPointF(size.width() * 0.73, size.height() * 0.5), height, 0.1, 0.92, random),
        QColor(244, 243, 238), true, random);
    painter.end();
    addNoise(picture, random);
    return picture;
}

// Corners are matched by name, so a correct outline with its corners named in another order still
// scores badly. With a diagonal of 1000, four corners each 10 off give 0.01, as does one corner 40
// off. The expected quad must not be a single point, since its mean diagonal is the divisor.
double cornerError(const FilterQuad& expected, const FilterQuad& actual)
{
    auto distance = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
    const double diagonal
        = (distance(expected.topLeft, expected.bottomRight) + distance(expected.topRight, expected.bottomLeft)) / 2;
    const double sum = distance(expected.topLeft, actual.topLeft) + distance(expected.topRight, actual.topRight)
        + distance(expected.bottomLeft, actual.bottomLeft) + distance(expected.bottomRight, actual.bottomRight);
    return sum / 4 / diagonal;
}

} // namespace vistrel::test
