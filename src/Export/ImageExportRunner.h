#pragma once

#include "Export/ImageExportJob.h"

#include <functional>
#include <memory>

namespace vistrel {

class DispatchQueue;
class OcrProgressMonitor;

// Runs one export at a time on its own serial queue ("imageexport.writing"), so the window
// stays responsive while a page is encoded and written. The owner of the export panels keeps
// one for its window and hands it to every panel it opens.
class ImageExportRunner {
public:
    using Completion = std::function<void(const ImageExportOutcome&)>;
    // GUI thread: how far a searchable PDF's recognition has come: the page (from 0) and the
    // part of it done, 0 to 99.
    using Progress = std::function<void(int page, int percent)>;
    // The export itself, on the runner's queue: the monitor follows and stops the recognition;
    // onPage is told each page's index as its turn comes.
    using Work = std::function<ImageExportOutcome(OcrProgressMonitor* monitor, const std::function<void(int)>& onPage)>;

    ImageExportRunner();
    // Waits for a running job to finish writing; its completion is then not called.
    ~ImageExportRunner();

    ImageExportRunner(const ImageExportRunner&) = delete;
    ImageExportRunner& operator=(const ImageExportRunner&) = delete;

    // GUI thread.
    bool isRunning() const;
    // GUI thread. Starts the job unless one is running (false then, and nothing happens). The
    // completion runs on the GUI thread once the file is written or the job has failed; the
    // progress (optional) while the page's text is recognised.
    bool start(ImageExportJob job, Completion completion, Progress progress = {});
    // The same for any work, a document of many pages, say.
    bool start(Work work, Completion completion, Progress progress = {});
    // GUI thread. Stops the running job's recognition; it then ends as Cancelled. Encoding
    // and writing are short and finish.
    void cancel();

private:
    struct State;
    // Shared with the blocks in flight, which may outlive the runner.
    std::shared_ptr<State> state_;
    std::unique_ptr<DispatchQueue> queue_;
};

} // namespace vistrel
