#include "Export/ImageExportRunner.h"

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/MainQueue.h"

namespace vistrel {

struct ImageExportRunner::State {
    // GUI thread only.
    bool running = false;
    bool alive = true;
};

ImageExportRunner::ImageExportRunner()
    : state_(std::make_shared<State>())
    , queue_(std::make_unique<DispatchQueue>("imageexport.writing", QueuePriority::Utility))
{
}

ImageExportRunner::~ImageExportRunner()
{
    state_->alive = false;
    queue_.reset();
}

bool ImageExportRunner::isRunning() const
{
    return state_->running;
}

bool ImageExportRunner::start(ImageExportJob job, Completion completion)
{
    if (state_->running)
        return false;
    state_->running = true;
    queue_->async([state = state_, job = std::move(job), completion = std::move(completion)] {
        const ImageExportOutcome outcome = runImageExportJob(job);
        MainQueue::shared().async([state, outcome, completion] {
            state->running = false;
            if (state->alive)
                completion(outcome);
        });
    });
    return true;
}

} // namespace vistrel
