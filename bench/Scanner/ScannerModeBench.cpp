// The scanner mode in a real window, each step beside a reference measured in the same run:
// a 4000 × 3000 JPEG file opened onto the perspective screen (TurboJPEG decoding that file),
// one corner move re-rendering the masked picture in a 1280 × 800 view, and straightening onto
// the enhancement screen.
#include "App/AppDelegate.h"
#include "Core/NotificationCenter.h"
#include "Core/SettingsDefaults.h"
#include "Platform/Desktop/DialogService.h"
#include "Scanner/OVNModeScanner.h"
#include "Scanner/OVNPerspect.h"
#include "Scanner/OVNPerspectView.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace vistrel;

namespace {

constexpr int kRepetitions = 7;
const QSize kPhotoSize(4000, 3000);
const QSize kWindowSize(1280, 800);

// Answers every open panel with one file.
class FixedFileDialogs final : public DialogService {
public:
    // Must be set before the first open panel is asked for; Setup does so once the photo is saved.
    QString path;
    // Answers at once, without a window, so no alert can stop the run waiting for a click.
    int runAlert(QWidget*, const AlertRequest&) override { return 0; }
    // Errors go to stderr, which keeps them visible without a dialog and apart from the results on
    // stdout.
    void presentError(QWidget*, const ErrorReport& error) override
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(error.localizedDescription));
    }
    std::optional<QString> runSavePanel(QWidget*, const SavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const OpenPanelRequest&) override { return { path }; }
};

// Everything the benchmarks share: the photo on disk, the same file in memory, the dialogs and the
// running application. The constructor brings the application up to the scanner mode, and the
// destructor takes it down again.
struct Setup {
    QTemporaryDir folder;
    QString photoPath;
    QByteArray jpeg;
    FixedFileDialogs dialogs;
    std::unique_ptr<AppDelegate> app;

    Setup()
    {
        // A photographed page: a desk, a lighter sheet and lines of dark marks.
        QImage photo(kPhotoSize, QImage::Format_RGB32);
        photo.fill(QColor(140, 104, 70));
        QPainter painter(&photo);
        painter.setBrush(QColor(236, 234, 228));
        // The sheet's corners, with y counted from the top as QPainter does.
        painter.drawPolygon(
            QPolygonF({ QPointF(620, 290), QPointF(3420, 160), QPointF(3630, 2820), QPointF(410, 2740) }));
        painter.setPen(QPen(QColor(40, 40, 40), 9));
        for (int y = 500; y < 2600; y += 60)
            painter.drawLine(800, y, 3200, y + 40);
        // Painting has to end before the image is saved, and the painter itself lives until the
        // constructor returns.
        painter.end();
        photoPath = folder.filePath("page.jpg");
        photo.save(photoPath, "JPEG", 90);
        QFile file(photoPath);
        file.open(QIODevice::ReadOnly);
        // The bytes are kept in memory so that the decoding reference works on the very same JPEG
        // without reading the disk.
        jpeg = file.readAll();

        dialogs.path = photoPath;
        // Installed before the application is created, so that panels and errors during its launch
        // come here as well.
        setDialogService(&dialogs);
        registerDefaultSettings();
        app = std::make_unique<AppDelegate>();
        app->awakeFromNib();
        app->mainWindow()->resize(kWindowSize);
        app->mainWindow()->show();
        app->applicationDidFinishLaunching();
        app->switchModeByID(kModeScanner);
        // Handles the events left over from showing the window and switching the mode, so the
        // first benchmark does not pay for them.
        QApplication::processEvents();
    }
    ~Setup()
    {
        // The application goes first, while the dialogs are still installed to answer it. The
        // service is cleared after that, because it points to a member that is about to be
        // destroyed.
        app->windowShouldClose();
        app.reset();
        setDialogService(nullptr);
    }

    OVNModeScanner& scanner() { return *app->modeScanner(); }
    // Drawn as the user would see it: the events of the change handled and the window painted.
    void show() { app->mainWindow()->repaint(); }
};

// Benchmarks are plain functions without arguments of their own, so they reach the application
// through this. It is set only while main runs them and is null otherwise.
Setup* setup = nullptr;

void BM_TurboJpegDecode(benchmark::State& state)
{
    tjhandle decoder = tjInitDecompress();
    // Four bytes per pixel, 48,000,000 in all. The pitch of 0 passed below means rows packed
    // without gaps, which is what this size allows for.
    std::vector<unsigned char> pixels(size_t(kPhotoSize.width()) * kPhotoSize.height() * 4);
    for (auto _ : state) {
        tjDecompress2(decoder, reinterpret_cast<const unsigned char*>(setup->jpeg.constData()),
            static_cast<unsigned long>(setup->jpeg.size()), pixels.data(), kPhotoSize.width(), 0, kPhotoSize.height(),
            TJPF_BGRA, TJFLAG_FASTDCT);
        benchmark::DoNotOptimize(pixels.data());
    }
    tjDestroy(decoder);
}

void BM_FileToPerspectiveScreen(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the capture screen with the clock stopped, events included; otherwise every pass
        // after the first would start from the perspective screen that the previous one opened.
        setup->scanner().changeUIMode(OVNModeScanner::kUIModeCapture);
        QApplication::processEvents();
        state.ResumeTiming();
        // Asks for a file through the open panel, which FixedFileDialogs answers with the photo.
        setup->scanner().takePhotoFromFile(nullptr);
        setup->show();
    }
    // Checked once after the loop, so that a time for a screen that never opened is not reported
    // as a result.
    if (setup->scanner().currentMode() != OVNModeScanner::kUIModePerspectiveCorr)
        state.SkipWithError("the perspective screen did not open");
}

// state.range(0): 1 when the window is painted after each move as well.
void BM_CornerDragRerender(benchmark::State& state)
{
    const bool paint = state.range(0) != 0;
    // Opening the photo is preparation here: it gives the view a picture and a perspective to
    // move, before the clock starts.
    setup->scanner().takePhotoFromFile(nullptr);
    OVNPerspectView* view = setup->scanner().perspectView();
    OVNPerspect* perspect = view->currentPerspect();
    const QPointF start = perspect->topLeft();
    int step = 0;
    for (auto _ : state) {
        // Counted from the stored start and not from the last position, so the corner stays within
        // 39 by 24 pixels of it however many passes are run.
        perspect->setTopLeft(start + QPointF(step % 40, -(step % 25)));
        ++step;
        // The change is announced with the view as its object. The run with argument 0 times the
        // corner setter and this post alone; argument 1 adds the repaint.
        NotificationCenter::defaultCenter().post(OVNPerspectView::kPerspectiveChangedNotification, view);
        if (paint)
            setup->show();
    }
    state.SetLabel(paint ? "re-rendered and painted" : "re-rendered");
}

void BM_StraightenToEnhancementScreen(benchmark::State& state)
{
    setup->scanner().takePhotoFromFile(nullptr);
    OVNPerspect* perspect = setup->scanner().perspectView()->currentPerspect();
    // The four corners of the sheet drawn in Setup, with y counted from the bottom: (410, 2740)
    // there is (410, 260) here, as 3000 - 2740 = 260. They are set once and serve all passes.
    perspect->setTopLeft({ 410, 260 });
    perspect->setTopRight({ 3630, 180 });
    perspect->setBottomLeft({ 620, 2710 });
    perspect->setBottomRight({ 3420, 2840 });
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass has to begin on the perspective screen, since the one before ended on the
        // enhancement screen. The way back is not timed.
        setup->scanner().changeUIMode(OVNModeScanner::kUIModePerspectiveCorr);
        QApplication::processEvents();
        state.ResumeTiming();
        setup->scanner().makePerpectiveCorrect(nullptr);
        setup->show();
    }
    if (setup->scanner().currentMode() != OVNModeScanner::kUIModeImageEnhance)
        state.SkipWithError("the enhancement screen did not open");
}

BENCHMARK(BM_TurboJpegDecode)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileToPerspectiveScreen)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
// The arguments give the names "BM_CornerDragRerender/0" and "/1", which main reads separately.
BENCHMARK(BM_CornerDragRerender)
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StraightenToEnhancementScreen)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Created after the QApplication, which widgets need, and so destroyed before it when main
    // returns.
    Setup bench;
    setup = &bench;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark left out by a filter reads as 0 here, because operator[] adds the missing name.
    // Without the decoding time the ratios below then print as inf or nan.
    const double decode = reporter.ms["BM_TurboJpegDecode"];
    const double open = reporter.ms["BM_FileToPerspectiveScreen"];
    const double drag = reporter.ms["BM_CornerDragRerender/0"];
    const double dragPainted = reporter.ms["BM_CornerDragRerender/1"];
    const double straighten = reporter.ms["BM_StraightenToEnhancementScreen"];
    std::printf("\nGoals (median ms, measured in this run)\n");
    std::printf("  file -> perspective screen     %7.1f = %.2f x TurboJPEG decode %.1f   (goal < 400)\n", open,
        open / decode, decode);
    std::printf(
        "  corner drag re-render          %7.1f = %.2f x TurboJPEG decode   (goal < 16)\n", drag, drag / decode);
    std::printf(
        "  corner drag, window painted    %7.1f = %.2f x TurboJPEG decode\n", dragPainted, dragPainted / decode);
    std::printf("  straighten -> enhancement      %7.1f = %.2f x TurboJPEG decode   (goal < 250)\n", straighten,
        straighten / decode);
    // Cleared before bench goes out of scope, so the pointer does not outlive the object.
    setup = nullptr;
    benchmark::Shutdown();
    return 0;
}
