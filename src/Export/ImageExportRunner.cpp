#include "Export/ImageExportRunner.h"

#include "OCR/OcrProgressMonitor.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/MainQueue.h"

namespace vistrel {

struct ImageExportRunner::State {
    // GUI thread only.
    bool running = false;
    bool alive = true;
    // The running job's; any thread may cancel it.
    std::shared_ptr<OcrProgressMonitor> monitor;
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
    if (state_->running)
        return false;
    state_->running = true;
    // Reports from the recognising thread reach the GUI thread only while the runner lives.
    state_->monitor
        = std::make_shared<OcrProgressMonitor>([state = state_, progress = std::move(progress)](int enginePercent) {
              if (!progress)
                  return;
              MainQueue::shared().async([state, progress, enginePercent] {
                  if (state->alive && state->running)
                      progress(OcrProgressMonitor::barValue(enginePercent));
              });
          });
    queue_->async(
        [state = state_, monitor = state_->monitor, job = std::move(job), completion = std::move(completion)] {
            const ImageExportOutcome outcome = runImageExportJob(job, monitor.get());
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
