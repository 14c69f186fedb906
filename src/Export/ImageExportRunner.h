#pragma once

#include "Export/ImageExportJob.h"

#include <functional>
#include <memory>

namespace vistrel {

class DispatchQueue;

// Runs one export at a time on its own serial queue ("imageexport.writing"), so the window
// stays responsive while a page is encoded and written. The owner of the export panels keeps
// one for its window and hands it to every panel it opens.
class ImageExportRunner {
public:
    using Completion = std::function<void(const ImageExportOutcome&)>;

    ImageExportRunner();
    // Waits for a running job to finish writing; its completion is then not called.
    ~ImageExportRunner();

    ImageExportRunner(const ImageExportRunner&) = delete;
    ImageExportRunner& operator=(const ImageExportRunner&) = delete;

    // GUI thread.
    bool isRunning() const;
    // GUI thread. Starts the job unless one is running (false then, and nothing happens). The
    // completion runs on the GUI thread once the file is written or the job has failed.
    bool start(ImageExportJob job, Completion completion);

private:
    struct State;
    // Shared with the blocks in flight, which may outlive the runner.
    std::shared_ptr<State> state_;
    std::unique_ptr<DispatchQueue> queue_;
};

} // namespace vistrel
