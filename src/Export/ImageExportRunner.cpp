#include "Export/ImageExportRunner.h"

#include "OCR/OcrProgressMonitor.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/MainQueue.h"

#include <atomic>

namespace vistrel {

struct ImageExportRunner::State {
    // GUI thread only.
    bool running = false;
    bool alive = true;
    // The running job's; any thread may cancel it.
    std::shared_ptr<OcrProgressMonitor> monitor;
    // The page being recognised; written on the runner's queue, read by the engine's reports.
    std::atomic<int> page { 0 };
};

ImageExportRunner::ImageExportRunner()
    : state_(std::make_shared<State>())
    , queue_(std::make_unique<DispatchQueue>("imageexport.writing", QueuePriority::Utility))
{
}

ImageExportRunner::~ImageExportRunner()
{
    state_->alive = false;
    // Nobody waits for the text any more.
    cancel();
    queue_.reset();
}

bool ImageExportRunner::isRunning() const
{
    return state_->running;
}

bool ImageExportRunner::start(ImageExportJob job, Completion completion, Progress progress)
{
    return start([job = std::move(job)](OcrProgressMonitor* monitor,
                     const std::function<void(int)>&) { return runImageExportJob(job, monitor); },
        std::move(completion), std::move(progress));
}

bool ImageExportRunner::start(Work work, Completion completion, Progress progress)
{
    if (state_->running)
        return false;
    state_->running = true;
    state_->page = 0;
    // Reports from the recognising thread reach the GUI thread only while the runner lives.
    state_->monitor
        = std::make_shared<OcrProgressMonitor>([state = state_, progress = std::move(progress)](int enginePercent) {
              if (!progress)
                  return;
              MainQueue::shared().async([state, progress, enginePercent, page = state->page.load()] {
                  if (state->alive && state->running)
                      progress(page, OcrProgressMonitor::barValue(enginePercent));
              });
          });
    queue_->async(
        [state = state_, monitor = state_->monitor, work = std::move(work), completion = std::move(completion)] {
            const ImageExportOutcome outcome = work(monitor.get(), [&state](int page) { state->page = page; });
            MainQueue::shared().async([state, outcome, completion] {
                state->running = false;
                state->monitor.reset();
                if (state->alive)
                    completion(outcome);
            });
        });
    return true;
}

void ImageExportRunner::cancel()
{
    if (state_->monitor)
        state_->monitor->cancel();
}

} // namespace vistrel
