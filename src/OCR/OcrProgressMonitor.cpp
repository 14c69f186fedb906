#include "OCR/OcrProgressMonitor.h"

#include <algorithm>

namespace vistrel {

namespace {
// Where the engine's percentage stops when the words are done; the rest of a run (gathering
// the text) is short.
constexpr int kEngineFinalPercent = 70;
} // namespace

OcrProgressMonitor::OcrProgressMonitor(ProgressHandler onProgress)
    : onProgress_(std::move(onProgress))
{
    monitor_.cancel = &OcrProgressMonitor::shouldCancel;
    monitor_.cancel_this = this;
    monitor_.progress_callback2 = &OcrProgressMonitor::progressed;
}

int OcrProgressMonitor::barValue(int enginePercent)
{
    return std::clamp(enginePercent * 100 / kEngineFinalPercent, 0, 99);
}

bool OcrProgressMonitor::shouldCancel(void* self, int)
{
    return static_cast<OcrProgressMonitor*>(self)->isCancelled();
}

bool OcrProgressMonitor::progressed(tesseract::ETEXT_DESC* monitor, int, int, int, int)
{
    auto* self = static_cast<OcrProgressMonitor*>(monitor->cancel_this);
    if (monitor->progress > self->reported_) {
        self->reported_ = monitor->progress;
        if (self->onProgress_)
            self->onProgress_(monitor->progress);
    }
    return true;
}

} // namespace vistrel
