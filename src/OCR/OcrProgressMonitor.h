#pragma once

#include <tesseract/ocrclass.h>

#include <atomic>
#include <functional>

namespace vistrel {

// The engine's progress monitor for one recognition run: reports the engine's percentage (it
// covers word recognition only and ends near 70) and asks the engine to stop once cancel() was
// called. The engine calls it on the recognising thread; cancel() may come from any thread.
class OcrProgressMonitor {
public:
    // Called on the recognising thread each time the percentage grows.
    using ProgressHandler = std::function<void(int percent)>;

    explicit OcrProgressMonitor(ProgressHandler onProgress = {});

    OcrProgressMonitor(const OcrProgressMonitor&) = delete;
    OcrProgressMonitor& operator=(const OcrProgressMonitor&) = delete;

    void cancel() { cancelled_.store(true); }
    bool isCancelled() const { return cancelled_.load(); }
    // The engine's last percentage.
    int progress() const { return monitor_.progress; }

    tesseract::ETEXT_DESC* engineMonitor() { return &monitor_; }

    // The engine's percentage on a scale that reaches 100 only when the text has arrived.
    static int barValue(int enginePercent);

private:
    static bool shouldCancel(void* self, int words);
    static bool progressed(tesseract::ETEXT_DESC* monitor, int left, int right, int top, int bottom);

    tesseract::ETEXT_DESC monitor_;
    ProgressHandler onProgress_;
    // Recognising thread only.
    int reported_ = -1;
    std::atomic<bool> cancelled_ { false };
};

} // namespace vistrel
