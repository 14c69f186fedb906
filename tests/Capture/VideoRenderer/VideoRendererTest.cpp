/*
 * Renders synthetic frames and compares the results with values worked out separately from
 * formulas. The helpers draw a board of coloured squares and trace an output pixel back to the
 * input point it shows, which gives the colour to expect. Tests prepare a renderer for an input
 * size, set effects, then render; the RendererPaths tests do so once for each listed render path,
 * and a further test compares two renderers with each other. Other tests cover the output size,
 * failed preparation, the limits of the zoom centre and setters that run while another thread
 * renders.
 */
#include "Capture/VideoRenderer.h"

#include "Platform/Foundation/Exception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <thread>

using namespace vistrel;

namespace {

// The defaults mean no effect, so a case names only what it changes. Some cases fill the fields by
// position, so their order must stay as it is.
struct Effects {
    bool flippedH = false;
    bool flippedV = false;
    // The magnification is 2 to the power of 3 × zoomScale: 1/3 gives 2× and 1 gives 8×. Zero and
    // below mean no zoom.
    double zoomScale = 0;
    // In stops: the linear light is multiplied by 2 to this power. Up to 0.01 either way counts as
    // none.
    double exposureValue = 0;
    // Counter-clockwise; up to 0.001 either way counts as none.
    double rotateDegree = 0;
    // Inside the range the zoom keeps it in.
    QPointF zoomCentre { 0.5, 0.5 };
};

void apply(VideoRenderer& renderer, const Effects& e)
{
    renderer.setZoomCentre(e.zoomCentre);
    renderer.setFlippedH(e.flippedH);
    renderer.setFlippedV(e.flippedV);
    renderer.setZoomScale(e.zoomScale);
    renderer.setExposureValue(e.exposureValue);
    renderer.setRotateDegree(e.rotateDegree);
}

constexpr int kSquare = 16;

// Every square of the board has its own colour, so a mirrored or turned frame is caught.
QRgb boardColour(int column, int row)
{
    // Each channel lies between 30 and 229, so no square is black and a black pixel can only come
    // from outside the picture. Column and row must not be negative, or the remainder could be
    // too.
    return qRgb((column + row) * 29 % 200 + 30, row * 53 % 200 + 30, column * 37 % 200 + 30);
}

// Image coordinates (y up) of a width × height board.
QRgb boardAt(QPointF p, int height)
{
    // Rows count from the top while y counts from the bottom, hence height - y: with a height of
    // 48, y = 40 is 8 below the top and so in row 0.
    return boardColour(int(std::floor(p.x() / kSquare)), int(std::floor((height - p.y()) / kSquare)));
}

PixelBufferRef makeFrame(int width, int height, const std::function<QRgb(int x, int row)>& colour)
{
    PixelBufferRef buffer = PixelBuffer::create(width, height);
    for (int row = 0; row < height; ++row) {
        auto* px = reinterpret_cast<QRgb*>(buffer->row(row));
        for (int x = 0; x < width; ++x)
            px[x] = colour(x, row);
    }
    return buffer;
}

PixelBufferRef board(int width, int height)
{
    return makeFrame(width, height, [](int x, int row) { return boardColour(x / kSquare, row / kSquare); });
}

QRgb pixelAt(const PixelBuffer& buffer, int x, int row)
{
    return reinterpret_cast<const QRgb*>(buffer.row(row))[x];
}

// The effects written out as formulas: where the output point q (image coordinates, y up) of
// a W × H frame comes from in the input frame, and how far inside the zoomed frame it lies
// (negative: outside, so black).
struct Origin {
    QPointF point;
    double insideBy;
};

// Goes backwards from output to input, so the effects are undone in the reverse of the order in
// which they are applied: first the rotation with its fit, then the flips, then the zoom. Changing
// the order here would describe another picture, since a flip before a turn is in general not the
// same as one after it.
Origin origin(QPointF q, double W, double H, const Effects& e)
{
    const double cx = W / 2, cy = H / 2;
    double x = q.x(), y = q.y();
    if (std::abs(e.rotateDegree) > 0.001) {
        const double t = e.rotateDegree * std::numbers::pi / 180;
        const double boxW = W * std::abs(std::cos(t)) + H * std::abs(std::sin(t));
        const double boxH = W * std::abs(std::sin(t)) + H * std::abs(std::cos(t));
        // The turned frame is shrunk until its bounding box fits the output. For 1920 × 1080 at
        // 90° the box is 1080 × 1920 and k = 1080 / 1920 = 0.5625.
        const double k = std::min(W / boxW, H / boxH);
        // Dividing by k takes the shrinking back, and the turn is then undone. At 90° a point left
        // of the centre gets a larger y, so the frame's top lies on the left.
        const double dx = (x - cx) / k, dy = (y - cy) / k;
        x = cx + dx * std::cos(t) + dy * std::sin(t);
        y = cy - dx * std::sin(t) + dy * std::cos(t);
    }
    if (e.flippedH)
        x = W - x;
    if (e.flippedV)
        y = H - y;
    // Measured before the zoom is undone, because the zoomed frame still fills W × H at this
    // stage; afterwards a point outside it could look like one inside the input.
    const double inside = std::min({ x, W - x, y, H - y });
    if (e.zoomScale > 0) {
        const double s = std::pow(2.0, 3 * e.zoomScale);
        // At 2× with the centre at 0.25 and W = 480, x runs from 120 - 120 = 0 to 120 + 120 = 240,
        // the left half.
        x = e.zoomCentre.x() * W + (x - cx) / s;
        y = e.zoomCentre.y() * H + (y - cy) / s;
    }
    return { QPointF(x, y), inside };
}

double srgbToLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double c)
{
    c = std::min(1.0, c);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// The gain is applied to linear light, not to the stored sRGB value: at +1 a level of 128 becomes
// about 0.216, doubles to 0.432 and returns as 176, not 256.
QRgb exposed(QRgb c, double ev)
{
    if (std::abs(ev) <= 0.01)
        return c;
    auto channel
        = [ev](int v) { return int(std::lround(255 * linearToSrgb(srgbToLinear(v / 255.0) * std::exp2(ev)))); };
    return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
}

// Gives the distance in input pixels to the nearest border between squares, where resampling mixes
// two colours. With squares of 16, a position of 30 has the remainder 14 and lies 2 from the
// border at 32.
double distanceToGrid(QPointF p, int height)
{
    auto along = [](double v) {
        const double r = std::fmod(v, kSquare);
        return std::min(r, kSquare - r);
    };
    return std::min(along(p.x()), along(height - p.y()));
}

void expectRect(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.01);
    EXPECT_NEAR(actual.y(), expected.y(), 0.01);
    EXPECT_NEAR(actual.width(), expected.width(), 0.01);
    EXPECT_NEAR(actual.height(), expected.height(), 0.01);
}

const char* pathName(VideoRenderer::RenderPath path)
{
    return path == VideoRenderer::RenderPath::Composed ? "Composed" : "StepByStep";
}

} // namespace

TEST(VideoRenderer, OutputWidthIsCappedAt1920)
{
    // The width is cut to 1920 and the height follows in proportion: 1944 × 1920 / 2592 = 1440,
    // and 1081 × 1920 / 1921 = 1080.4 becomes 1080.
    const struct {
        int width, height, outWidth, outHeight;
    } cases[] = {
        { 2592, 1944, 1920, 1440 }, { 3840, 2160, 1920, 1080 }, { 1920, 1080, 1920, 1080 }, { 1280, 720, 1280, 720 },
        { 1000, 3000, 1000, 3000 }, // tall and narrow: the height is never capped on its own
        { 1921, 1081, 1920, 1080 }, // truncating division
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        VideoRenderer renderer;
        renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(c.width, c.height, 6);
        ASSERT_TRUE(renderer.outputFormatDescription());
        EXPECT_EQ(renderer.outputFormatDescription()->dimensions(),
            (FormatDescription::Dimensions { c.outWidth, c.outHeight }));
        EXPECT_EQ(renderer.outputFormatDescription()->mediaSubType(), fourCharCode("BGRA"));
        const PixelBufferRef buffer = renderer.copyRenderedPixelBufferWithCIImage(
            FilterImage::fromPixelBuffer(PixelBuffer::create(c.width, c.height)));
        ASSERT_TRUE(buffer);
        EXPECT_EQ(buffer->width(), c.outWidth);
        EXPECT_EQ(buffer->height(), c.outHeight);
    }
}

TEST(VideoRenderer, FailedPreparationRaisesAndLeavesItUnprepared)
{
    VideoRenderer renderer;
    // A good preparation comes first, so the checks below show that the failed one also discards
    // what was there before.
    renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(640, 480, 6);
    try {
        renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(0, 480, 6);
        FAIL() << "no exception";
    } catch (const InternalInconsistencyException& e) {
        EXPECT_EQ(e.reason(), "Problem preparing renderer.");
        EXPECT_STREQ(e.name().c_str(), "NSInternalInconsistencyException");
    }
    EXPECT_FALSE(renderer.outputFormatDescription());
    EXPECT_FALSE(renderer.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(board(640, 480))));
    // The still path works unprepared; a later preparation works again.
    EXPECT_EQ(renderer.RenderCIImage(FilterImage::fromPixelBuffer(board(64, 48))).size(), QSize(64, 48));
    renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(640, 480, 6);
    EXPECT_TRUE(renderer.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(board(640, 480))));
    renderer.reset();
    EXPECT_FALSE(renderer.outputFormatDescription());
    EXPECT_FALSE(renderer.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(board(640, 480))));
}

class RendererPaths : public testing::TestWithParam<VideoRenderer::RenderPath> { };

TEST_P(RendererPaths, EffectRectangleOfEachGeometry)
{
    // 1920 × 1080 turned by 30° has a 2202.8 × 1895.3 bounding box, fitted by 1080 / 1895.3.
    const double boxWidth = 1920 * std::sqrt(3) / 2 + 1080 * 0.5, boxHeight = 1920 * 0.5 + 1080 * std::sqrt(3) / 2;
    const double kTurned30Width = boxWidth * 1080 / boxHeight;
    // At 90° the picture is 1080 × 0.5625 = 607.5 wide, with (1920 - 607.5) / 2 = 656.25 left on
    // each side. At 45° the bounding box is a square, so the rectangle is 1080 × 1080. Zoom, flips
    // and exposure leave the rectangle alone.
    const struct {
        const char* name;
        Effects effects;
        QRectF expected;
    } cases[] = {
        { "none", {}, QRectF(0, 0, 1920, 1080) },
        { "tiny rotation", { .rotateDegree = 0.0005 }, QRectF(0, 0, 1920, 1080) },
        { "90°", { .rotateDegree = 90 }, QRectF(656.25, 0, 607.5, 1080) },
        { "45°", { .rotateDegree = 45 }, QRectF(420, 0, 1080, 1080) },
        { "180°", { .rotateDegree = 180 }, QRectF(0, 0, 1920, 1080) },
        { "both flips", { .flippedH = true, .flippedV = true }, QRectF(0, 0, 1920, 1080) },
        { "zoom", { .zoomScale = 1 }, QRectF(0, 0, 1920, 1080) },
        { "everything at 30°", { true, false, 0.5, 1, 30 }, QRectF(960 - kTurned30Width / 2, 0, kTurned30Width, 1080) },
    };
    const PixelBufferRef frame = board(1920, 1080);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VideoRenderer renderer;
        renderer.setRenderPath(GetParam());
        renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(1920, 1080, 6);
        apply(renderer, c.effects);
        ASSERT_TRUE(renderer.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(frame)));
        expectRect(renderer.effectRect(), c.expected);
        // The processed image still covers the whole output, bands included; effectRect() tells
        // where the picture lies within it. It is read again to show that imageProcessing() leaves
        // the same rectangle.
        EXPECT_EQ(renderer.imageProcessing(FilterImage::fromPixelBuffer(frame)).extent(), QRectF(0, 0, 1920, 1080));
        expectRect(renderer.effectRect(), c.expected);
    }
}

TEST_P(RendererPaths, PixelsFollowTheFormulas)
{
    // Both sides are whole numbers of squares, 30 × 17, and the width is under the 1920 cap, so no
    // fitting to size disturbs the formulas.
    constexpr int W = 480, H = 272;
    const struct {
        const char* name;
        Effects effects;
    } cases[] = {
        { "none", {} },
        { "zoom 2×", { .zoomScale = 1.0 / 3 } },
        { "zoom 8× about the centre", { .zoomScale = 1 } },
        { "zoom 2× panned to the bottom left", { .zoomScale = 1.0 / 3, .zoomCentre = { 0.25, 0.25 } } },
        { "zoom 4× panned, flipped, turned", { true, true, 2.0 / 3, 0, 90, { 0.8, 0.3 } } },
        { "negative zoom is none", { .zoomScale = -0.5 } },
        { "exposure +1", { .exposureValue = 1 } },
        { "exposure -0.7", { .exposureValue = -0.7 } },
        { "exposure 0.01 is none", { .exposureValue = 0.01 } },
        { "exposure -0.01 is none", { .exposureValue = -0.01 } },
        { "flip H", { .flippedH = true } },
        { "flip V", { .flippedV = true } },
        { "both flips", { .flippedH = true, .flippedV = true } },
        { "rotate 30°", { .rotateDegree = 30 } },
        { "rotate 90°", { .rotateDegree = 90 } },
        { "rotate -135°", { .rotateDegree = -135 } },
        { "rotate 0.0005° is none", { .rotateDegree = 0.0005 } },
        { "all at 30°", { true, false, 0.4, 0.8, 30 } },
        { "all at 200°", { false, true, 0.2, -0.5, 200 } },
    };
    const PixelBufferRef frame = board(W, H);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VideoRenderer renderer;
        renderer.setRenderPath(GetParam());
        renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(W, H, 6);
        apply(renderer, c.effects);
        const PixelBufferRef out = renderer.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(frame));
        ASSERT_TRUE(out);
        int checked = 0, wrong = 0;
        for (int row = 0; row < H; ++row)
            for (int x = 0; x < W; ++x) {
                // Samples the pixel's centre and turns the row into y from the bottom: row 0 gives
                // y = 271.5.
                const Origin o = origin(QPointF(x + 0.5, H - row - 0.5), W, H, c.effects);
                const QRgb actual = pixelAt(*out, x, row);
                // More than 2 pixels outside the picture the output must be exactly opaque black,
                // with no tolerance.
                if (o.insideBy < -2) {
                    ++checked;
                    wrong += actual != qRgb(0, 0, 0);
                    continue;
                }
                // Pixels on the picture's edge or near a border between squares are left out,
                // because there the result depends on how neighbours are blended.
                if (o.insideBy < 2 || distanceToGrid(o.point, H) < 1.5)
                    continue;
                ++checked;
                const QRgb expected = exposed(boardAt(o.point, H), c.effects.exposureValue);
                const bool same = std::abs(qRed(actual) - qRed(expected)) <= 1
                    && std::abs(qGreen(actual) - qGreen(expected)) <= 1
                    && std::abs(qBlue(actual) - qBlue(expected)) <= 1 && qAlpha(actual) == 255;
                // The count goes up for each wrong pixel, as wrong++ runs whenever the colours
                // differ, but only the first three are reported.
                if (!same && wrong++ < 3) {
                    ADD_FAILURE() << "at " << x << "," << row << " got " << std::hex << actual << " expected "
                                  << expected;
                }
            }
        EXPECT_EQ(wrong, 0) << "of " << checked;
        // Guards against a test that passes because nearly all pixels were skipped: more than
        // 43520 of the 130560 have to be compared.
        EXPECT_GT(checked, W * H / 3);
    }
}

TEST_P(RendererPaths, ASmallerFrameIsScaledUpToThePreparedSize)
{
    VideoRenderer renderer;
    renderer.setRenderPath(GetParam());
    renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(1920, 1080, 6);
    const PixelBufferRef out
        = renderer.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(board(1280, 720)));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width(), 1920);
    expectRect(renderer.effectRect(), QRectF(0, 0, 1920, 1080));
    // Square (3, 2) of the small board spans 48…64 × 32…48 there, 72…96 × 48…72 here.
    EXPECT_EQ(pixelAt(*out, 84, 60), boardColour(3, 2));
    // 1900 / 1.5 = 1266.7 falls in column 79 and 1070 / 1.5 = 713.3 in row 44, the last square of
    // the small board.
    EXPECT_EQ(pixelAt(*out, 1900, 1070), boardColour(1279 / kSquare, 719 / kSquare));
}

TEST_P(RendererPaths, StillsAreFullSizeAndLeaveTheEffectRectangleAlone)
{
    VideoRenderer renderer;
    renderer.setRenderPath(GetParam());
    renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(2592, 1944, 6);
    renderer.setRotateDegree(90);
    const PixelBufferRef frame = board(2592, 1944);
    ASSERT_TRUE(renderer.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(frame)));
    const QRectF previewRect = renderer.effectRect();
    // The preview is 1920 × 1440, so a quarter turn shrinks it by 1440 / 1920 = 0.75: a band 1080
    // wide, starting at 960 - 540 = 420.
    expectRect(previewRect, QRectF(1920 / 2.0 - 1440 * 0.75 / 2, 0, 1440 * 0.75, 1440));
    const QImage still = renderer.RenderCIImage(FilterImage::fromPixelBuffer(frame));
    EXPECT_EQ(still.size(), QSize(2592, 1944));
    // The still's own band starts at 567 and is 1458 wide, so a still that wrote its rectangle
    // would show up here.
    EXPECT_EQ(renderer.effectRect(), previewRect);
    // Turned a quarter counter-clockwise: the board's top-left square is now bottom left of
    // the picture's centre band, and the bands beside it are black.
    EXPECT_EQ(still.pixel(10, 10), qRgb(0, 0, 0));
    const int bandLeft = int(std::ceil(2592 / 2.0 - 1944 * 0.75 / 2));
    EXPECT_EQ(still.pixel(bandLeft + 3, 1944 - 3), boardColour(0, 0));
}

TEST_P(RendererPaths, NullImagesGiveNothingAndKeepTheEffectRectangle)
{
    VideoRenderer renderer;
    renderer.setRenderPath(GetParam());
    renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(64, 48, 6);
    renderer.setRotateDegree(90);
    // A real frame with a turn is drawn first, so the rectangle to be kept differs from the whole
    // output: 36 × 48 starting at x = 14.
    renderer.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(board(64, 48)));
    const QRectF before = renderer.effectRect();
    EXPECT_TRUE(renderer.imageProcessing(FilterImage()).isNull());
    EXPECT_FALSE(renderer.copyRenderedPixelBufferWithCIImage(FilterImage()));
    EXPECT_TRUE(renderer.RenderCIImage(FilterImage()).isNull());
    EXPECT_EQ(renderer.effectRect(), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, RendererPaths,
    testing::Values(VideoRenderer::RenderPath::Composed, VideoRenderer::RenderPath::StepByStep),
    [](const auto& info) { return std::string(pathName(info.param)); });

TEST(VideoRenderer, ComposedPassMatchesTheStepByStepChainAwayFromEdges)
{
    const struct {
        const char* name;
        int width, height;
        Effects effects;
    } cases[] = {
        { "no effect", 1920, 1080, {} },
        { "zoom only", 1920, 1080, { .zoomScale = 1.0 / 3 } },
        { "zoom, exposure, flip, 30°", 1920, 1080, { true, false, 1.0 / 3, 0.7, 30 } },
        { "panned zoom, flip, -90°", 1920, 1080, { false, true, 0.5, 0, -90, { 0.3, 0.7 } } },
        { "2592 fitted", 2592, 1944, {} },
        { "2592 fitted, everything", 2592, 1944, { false, true, 0.25, -0.6, -30 } },
        { "3840 fitted", 3840, 2160, {} },
        { "1280 exposure only", 1280, 720, { .exposureValue = 1.5 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Smooth content, so that resampling once or twice gives the same values.
        const PixelBufferRef frame = makeFrame(c.width, c.height, [](int x, int row) {
            return qRgb(int(128 + 100 * std::sin(x / 40.0) * std::cos(row / 50.0)),
                int(128 + 90 * std::sin((x + row) / 70.0)), int(120 + 100 * std::cos(x / 90.0)));
        });
        VideoRenderer composed, chain;
        composed.setThreadCount(0);
        chain.setRenderPath(VideoRenderer::RenderPath::StepByStep);
        for (VideoRenderer* r : { &composed, &chain }) {
            r->prepareForInputDimensionsOutputRetainedBufferCountHint(c.width, c.height, 2);
            apply(*r, c.effects);
        }
        const PixelBufferRef a = composed.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(frame));
        const PixelBufferRef b = chain.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(frame));
        ASSERT_TRUE(a && b);
        expectRect(composed.effectRect(), chain.effectRect());
        const int W = a->width(), H = a->height();
        int worst = 0, compared = 0, overOne = 0;
        for (int row = 0; row < H; ++row)
            for (int x = 0; x < W; ++x) {
                // Only the distance to the edge is used from origin(). Smoothing at the edges may
                // differ between the paths, so pixels less than 3 inside are left out.
                if (origin(QPointF(x + 0.5, H - row - 0.5), W, H, c.effects).insideBy < 3)
                    continue;
                ++compared;
                const QRgb p = pixelAt(*a, x, row), q = pixelAt(*b, x, row);
                const int diff = std::max(
                    { std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
                worst = std::max(worst, diff);
                if (diff > 1)
                    ++overOne;
            }
        // With exposure between two resamplings, the chain rounds to 8 bits before the exposure
        // curve (up to 1.6 levels per level) and rounds again after turning; the single pass
        // rounds once, so a few pixels differ by two.
        const bool roundsTwiceAroundExposure = c.effects.zoomScale > 0 && std::abs(c.effects.exposureValue) > 0.01
            && std::abs(c.effects.rotateDegree) > 0.001;
        if (roundsTwiceAroundExposure) {
            EXPECT_LE(worst, 2);
            EXPECT_LT(overOne, compared / 20);
        } else {
            EXPECT_LE(worst, 1) << overOne << " of " << compared;
        }
        // The smallest picture here, 1920 × 1080 turned by 90°, covers 0.5625 × 0.5625 = 0.316 of
        // the output, so a quarter is reached even after the edges are left out.
        EXPECT_GT(compared, W * H / 4);
    }
}

// However far the zoom's centre was moved, the magnified part stays inside the frame: a centre
// past the corner shows the corner, and at 1× the whole frame.
TEST(VideoRenderer, TheZoomNeverLooksPastTheFrame)
{
    const struct {
        const char* name;
        double zoomScale;
        QPointF centre;
        // The allowed centre that must give the same picture: at 2× the limits are 0.25 and 0.75,
        // at 8× they are 1/16 and 15/16, and at 1× only 0.5 is left.
        QPointF shownAs;
    } cases[] = {
        { "2× past the top right", 1.0 / 3, { 1.5, 2 }, { 0.75, 0.75 } },
        { "8× past the bottom left", 1, { -1, 0.01 }, { 1.0 / 16, 1.0 / 16 } },
        { "1× anywhere", 0, { 0.1, 0.9 }, { 0.5, 0.5 } },
    };
    const PixelBufferRef frame = board(320, 240);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VideoRenderer moved, held;
        for (auto [renderer, centre] : { std::pair { &moved, c.centre }, std::pair { &held, c.shownAs } }) {
            renderer->prepareForInputDimensionsOutputRetainedBufferCountHint(320, 240, 2);
            renderer->setZoomScale(c.zoomScale);
            renderer->setZoomCentre(centre);
        }
        const PixelBufferRef a = moved.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(frame));
        const PixelBufferRef b = held.copyRenderedPixelBufferWithCIImage(FilterImage::fromPixelBuffer(frame));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(std::memcmp(a->baseAddress(), b->baseAddress(), a->dataSize()), 0);
        // The board has no black, so a black corner would mean that the view went past the frame.
        EXPECT_NE(pixelAt(*a, 0, 0), qRgb(0, 0, 0));
        EXPECT_NE(pixelAt(*a, 319, 239), qRgb(0, 0, 0));
    }
}

TEST(VideoRenderer, EffectsChangeWhileFramesRender)
{
    VideoRenderer renderer;
    renderer.setThreadCount(2);
    renderer.prepareForInputDimensionsOutputRetainedBufferCountHint(320, 240, 6);
    const FilterImage frame = FilterImage::fromPixelBuffer(board(320, 240));
    std::atomic<bool> done { false };
    std::thread video([&] {
        for (int i = 0; i < 60; ++i) {
            // Taken anew for each frame and held around both the preview and the still; the main
            // thread calls the setters without taking it.
            std::lock_guard lock(renderer.renderLock());
            // EXPECT and not ASSERT: an ASSERT that failed would leave the lambda before done is
            // set, and the loop below would not end.
            EXPECT_TRUE(renderer.copyRenderedPixelBufferWithCIImage(frame));
            if (i % 20 == 0) {
                EXPECT_FALSE(renderer.RenderCIImage(frame).isNull());
            }
        }
        done = true;
    });
    for (int i = 0; !done; ++i) {
        renderer.setRotateDegree(i % 360);
        renderer.setZoomScale((i % 4) / 4.0);
        renderer.setFlippedH(i % 2);
        renderer.setExposureValue((i % 3) - 1.0);
        const QRectF rect = renderer.effectRect();
        EXPECT_LE(rect.width(), 320.01);
    }
    // The thread uses locals by reference, and a std::thread still joinable at its destruction
    // ends the program, so it is joined before they go.
    video.join();
}
