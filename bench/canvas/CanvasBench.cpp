// Pencil segments with their redisplay (alone, and over a picture view showing a 1080p frame on
// each of its drawing paths), undo steps and the memory of a full undo history on a 1920 × 1440
// canvas, against a memcpy of one canvas bitmap measured in the same run.
#include "Canvas/OVNCanvasUndoHistory.h"
#include "Canvas/OVNCanvasView.h"
#include "Preview/OVNOpenGLView.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using vistrel::OVNCanvasView;

constexpr QSize kCanvasSize(1920, 1440);
constexpr int kSegmentsPerStroke = 1000;
constexpr qsizetype kBitmapBytes = qsizetype(1920) * 1440 * 4;

// A wandering stroke that crosses much of the canvas, different for each seed.
std::vector<QPointF> strokePoints(int seed)
{
    std::vector<QPointF> points;
    points.reserve(kSegmentsPerStroke + 1);
    for (int i = 0; i <= kSegmentsPerStroke; ++i) {
        const double t = double(i) / kSegmentsPerStroke;
        points.emplace_back(960 + 800 * std::sin(6.28 * t + seed) * std::cos(1.3 * seed + t),
            720 + 600 * std::sin(4.1 * t * (1 + seed % 3) + seed));
    }
    return points;
}

struct Canvas {
    Canvas()
    {
        view.resize(960, 720);
        view.setCanvasSize(kCanvasSize);
        view.show();
        QApplication::processEvents();
    }

    // The canvas over a picture view, as in the main window.
    Canvas(QWidget* window, vistrel::OVNOpenGLView* picture)
        : view(window)
    {
        window->resize(960, 720);
        picture->setGeometry(0, 0, 960, 720);
        view.setGeometry(0, 0, 960, 720);
        view.setCanvasSize(kCanvasSize);
        view.raise();
        window->show();
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // One segment and the immediate redisplay of exactly what it damaged.
    void segment(QPointF from, QPointF to)
    {
        view.canvasLineFromPointToPoint(from, to);
        const double w = view.strokeWidth();
        const QRectF damage(std::min(from.x(), to.x()) - w, std::min(from.y(), to.y()) - w,
            std::abs(to.x() - from.x()) + 2 * w, std::abs(to.y() - from.y()) + 2 * w);
        view.viewport()->repaint(view.mapFromScene(damage).boundingRect());
    }

    void fullStroke(int seed)
    {
        const std::vector<QPointF> points = strokePoints(seed);
        view.registerUndoImage();
        for (int i = 0; i < kSegmentsPerStroke; ++i) {
            segment(points[i], points[i + 1]);
        }
    }

    OVNCanvasView view;
};

// One segment per iteration along strokes of kSegmentsPerStroke, one undo step per stroke.
void drawSegments(benchmark::State& state, Canvas& canvas)
{
    const std::vector<QPointF> points = strokePoints(1);
    canvas.view.registerUndoImage();
    int i = 0;
    for (auto _ : state) {
        canvas.segment(points[i], points[i + 1]);
        if (++i == kSegmentsPerStroke) {
            i = 0;
            canvas.view.registerUndoImage();
        }
    }
    state.counters["segments_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MemcpyBitmap(benchmark::State& state)
{
    std::vector<char> from(kBitmapBytes, 1), to(kBitmapBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
    }
    state.counters["bytes"] = double(kBitmapBytes);
}
BENCHMARK(BM_MemcpyBitmap)->Unit(benchmark::kMillisecond);

void BM_PencilSegment(benchmark::State& state)
{
    Canvas canvas;
    drawSegments(state, canvas);
}
BENCHMARK(BM_PencilSegment)->Unit(benchmark::kMicrosecond);

// The same segments over a picture view holding a 1080p frame: 0 draws it with QPainter, 1 with
// OpenGL (where each repaint of the canvas makes Qt compose the window through GL).
void BM_PencilSegmentOverPicture(benchmark::State& state)
{
    QWidget window;
    auto* picture = new vistrel::OVNOpenGLView(
        &window, state.range(0) == 0 ? vistrel::ViewDrawing::Painter : vistrel::ViewDrawing::OpenGL);
    picture->setBackgroundColor(Qt::black);
    QImage frame(1920, 1080, QImage::Format_RGB32);
    frame.fill(QColor(90, 140, 200));
    picture->setImage(frame);
    Canvas canvas(&window, picture);
    drawSegments(state, canvas);
    state.SetLabel(state.range(0) == 0 ? "QPainter" : "OpenGL");
}
BENCHMARK(BM_PencilSegmentOverPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UndoStep(benchmark::State& state)
{
    Canvas canvas;
    canvas.fullStroke(1);
    const qsizetype stepBytes = canvas.view.undoHistory().memoryBytes();
    bool undone = false;
    for (auto _ : state) {
        if (undone) {
            canvas.view.canvasRedo();
        } else {
            canvas.view.canvasUndo();
        }
        canvas.view.viewport()->repaint();
        undone = !undone;
    }
    state.counters["step_bytes"] = double(stepBytes);
    state.counters["full_copy_bytes"] = double(kBitmapBytes);
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond);

void BM_HistoryMemory(benchmark::State& state)
{
    qsizetype historyBytes = 0;
    for (auto _ : state) {
        Canvas canvas;
        for (int stroke = 0; stroke < vistrel::OVNCanvasUndoHistory::kUndoLimit; ++stroke) {
            canvas.fullStroke(stroke);
        }
        historyBytes = canvas.view.undoHistory().memoryBytes();
    }
    const double fullCopies = double(vistrel::OVNCanvasUndoHistory::kUndoLimit) * double(kBitmapBytes);
    state.counters["history_MB"] = double(historyBytes) / 1e6;
    state.counters["20_full_copies_MB"] = fullCopies / 1e6;
    state.counters["ratio"] = double(historyBytes) / fullCopies;
}
BENCHMARK(BM_HistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
