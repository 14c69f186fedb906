/*
 * Connects device inputs to data outputs by media type and runs their streams. Adding an input or
 * output joins it to its counterpart; starting opens one stream per joined pair; stopping closes
 * them. Starts, stops and failure handling run on the session queue, which alone touches the
 * streams and run number, while the mutex guards the lists and the running flag. Observers hear of
 * each outcome after the state has changed.
 */
#include "Platform/Capture/CaptureSession.h"

#include "Platform/Capture/CaptureError.h"

#include <QDebug>

#include <algorithm>
#include <mutex>

namespace vistrel {

// Held by shared pointer so that a queued failure task can refer to it weakly and find out whether
// the session is gone.
struct CaptureSession::State {
    mutable std::mutex mutex;
    // Guarded by mutex.
    std::vector<CaptureDeviceInputRef> inputs;
    std::vector<CaptureOutputRef> outputs;
    bool running = false;

    // Session queue only.
    std::vector<std::unique_ptr<CaptureStream>> streams;
    // Counts starts, so that a failure from an earlier run can be told from one of the current
    // run.
    std::uint64_t run = 0;

    ObserverList<CaptureSessionNotification> observers;

    // Call with mutex held. canAddInput() admits one input per media type, so the first match is
    // the one.
    CaptureDeviceInputRef inputOf(MediaType type) const
    {
        for (const CaptureDeviceInputRef& input : inputs) {
            if (input->device()->hasMediaType(type))
                return input;
        }
        return nullptr;
    }
    CaptureOutputRef outputOf(MediaType type) const
    {
        for (const CaptureOutputRef& output : outputs) {
            if (output->mediaType() == type)
                return output;
        }
        return nullptr;
    }

    // Joins the input and output of each media type. Holding mutex.
    void connect(MediaType type)
    {
        // Does nothing until both ends are present, so inputs and outputs can be added in either
        // order. An existing connection is kept, along with its volumes and frame duration.
        const CaptureDeviceInputRef input = inputOf(type);
        const CaptureOutputRef output = outputOf(type);
        if (!input || !output || output->connection())
            return;
        // Stays 0 without an active format or audio description; a stereo microphone gives 2,
        // hence two volumes. The count is fixed here and does not follow a later format change.
        int channels = 0;
        if (const CaptureDeviceFormatRef format = input->device()->activeFormat()) {
            if (const AudioStreamBasicDescription* audio = format->formatDescription()->streamBasicDescription())
                channels = static_cast<int>(audio->channelsPerFrame);
        }
        // No failure handler yet: startRunning() attaches the same connection again with one. The
        // output's own mutex is taken inside this one, so code holding an output's mutex must not
        // take this mutex.
        output->attach(std::make_shared<CaptureConnection>(type, channels), {});
    }

    void closeStreams()
    {
        // Streams stop (and join their threads) before the outputs forget their connections.
        streams.clear();
    }
};

CaptureSession::CaptureSession()
    : state_(std::make_shared<State>())
    , queue_(DispatchQueue::create("capturesession"))
{
}

CaptureSession::~CaptureSession()
{
    // Stops first, so the streams are closed before the outputs they deliver to are detached.
    stopRunning();
    std::lock_guard lock(state_->mutex);
    for (const CaptureOutputRef& output : state_->outputs)
        output->detach();
}

bool CaptureSession::canAddInput(const CaptureDeviceInputRef& input) const
{
    std::lock_guard lock(state_->mutex);
    return input && input->device()->isConnected() && !state_->inputOf(input->device()->mediaType());
}

void CaptureSession::addInput(const CaptureDeviceInputRef& input)
{
    if (!canAddInput(input))
        return;
    std::lock_guard lock(state_->mutex);
    state_->inputs.push_back(input);
    state_->connect(input->device()->mediaType());
}

void CaptureSession::removeInput(const CaptureDeviceInputRef& input)
{
    std::lock_guard lock(state_->mutex);
    // Also covers null: addInput() never stores one, so nothing is erased and input is not
    // dereferenced below.
    if (std::erase(state_->inputs, input) == 0)
        return;
    // The output stays in the list without a connection, so adding another input of that type
    // joins it again.
    if (const CaptureOutputRef output = state_->outputOf(input->device()->mediaType()))
        output->detach();
}

bool CaptureSession::canAddOutput(const CaptureOutputRef& output) const
{
    std::lock_guard lock(state_->mutex);
    // An output with a connection already belongs to a session, so it is refused here.
    return output && !output->connection() && !state_->outputOf(output->mediaType());
}

void CaptureSession::addOutput(const CaptureOutputRef& output)
{
    if (!canAddOutput(output))
        return;
    std::lock_guard lock(state_->mutex);
    state_->outputs.push_back(output);
    state_->connect(output->mediaType());
}

void CaptureSession::removeOutput(const CaptureOutputRef& output)
{
    std::lock_guard lock(state_->mutex);
    if (std::erase(state_->outputs, output) > 0)
        output->detach();
}

std::vector<CaptureDeviceInputRef> CaptureSession::inputs() const
{
    std::lock_guard lock(state_->mutex);
    return state_->inputs;
}

std::vector<CaptureOutputRef> CaptureSession::outputs() const
{
    std::lock_guard lock(state_->mutex);
    return state_->outputs;
}

void CaptureSession::startRunning()
{
    queue_->sync([this] {
        State& state = *state_;
        // Collected under the mutex and used after it is released, so opening devices does not
        // block isRunning() or the list getters. Outputs without a matching input are left out.
        std::vector<std::pair<CaptureDeviceRef, CaptureOutputRef>> links;
        {
            std::lock_guard lock(state.mutex);
            if (state.running)
                return;
            for (const CaptureOutputRef& output : state.outputs) {
                if (const CaptureDeviceInputRef input = state.inputOf(output->mediaType());
                    input && output->connection())
                    links.emplace_back(input->device(), output);
            }
        }
        const std::uint64_t run = ++state.run;
        // Weak, because the state owns the outputs and each output owns its handler; strong
        // references would form a cycle.
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<DispatchQueue> weakQueue = queue_;
        for (const auto& [device, output] : links) {
            // Attached before the stream opens, so that a failure reported at once already finds
            // its handler.
            output->attach(output->connection(), [weakState, weakQueue, run](const Error& error) {
                // From the stream's thread: the session stops on its own queue, which joins it.
                const std::shared_ptr<DispatchQueue> queue = weakQueue.lock();
                if (!queue)
                    return;
                queue->async([weakState, run, error] {
                    const std::shared_ptr<State> state = weakState.lock();
                    // If run 1 fails, and the session is stopped and started before this task
                    // runs, state->run is 2 and the late error is ignored.
                    if (!state || state->run != run)
                        return;
                    {
                        std::lock_guard lock(state->mutex);
                        // A stop or an earlier failure of the same run got here first, so a run in
                        // which two streams fail is reported once.
                        if (!state->running)
                            return;
                        state->running = false;
                    }
                    qWarning("capture session runtime error: %s", qPrintable(error.description()));
                    state->closeStreams();
                    state->observers.post({ CaptureSessionNotification::Name::RuntimeError, error });
                    state->observers.post({ CaptureSessionNotification::Name::DidStopRunning, std::nullopt });
                });
            });
            Error error;
            std::unique_ptr<CaptureStream> stream
                = device->isConnected() ? device->openStream(*output, &error) : nullptr;
            // One failure undoes the whole start: if the camera opened but the microphone did not,
            // the camera's stream is closed too. running was never set, so only RuntimeError is
            // posted, without DidStopRunning.
            if (!stream) {
                // Asked again because the device may have gone while opening; that error then
                // replaces the one from openStream().
                if (!device->isConnected())
                    error
                        = CaptureError::make(CaptureError::DeviceNotConnected, "Cannot Record", "Try recording again.");
                state.closeStreams();
                state.observers.post({ CaptureSessionNotification::Name::RuntimeError, error });
                return;
            }
            state.streams.push_back(std::move(stream));
        }
        {
            std::lock_guard lock(state.mutex);
            // Set only once all streams are open, so isRunning() is false during a start. With no
            // joined pairs the session still counts as running.
            state.running = true;
        }
        state.observers.post({ CaptureSessionNotification::Name::DidStartRunning, std::nullopt });
    });
}

void CaptureSession::stopRunning()
{
    queue_->sync([this] {
        State& state = *state_;
        {
            std::lock_guard lock(state.mutex);
            if (!state.running)
                return;
            // Cleared before the streams close, so a failure queued while they shut down finds the
            // session stopped and posts nothing. The mutex is released first, because closing
            // joins the streams' threads.
            state.running = false;
        }
        state.closeStreams();
        state.observers.post({ CaptureSessionNotification::Name::DidStopRunning, std::nullopt });
    });
}

bool CaptureSession::isRunning() const
{
    std::lock_guard lock(state_->mutex);
    return state_->running;
}

ObserverToken CaptureSession::addObserver(ObserverList<CaptureSessionNotification>::Handler handler)
{
    return state_->observers.add(std::move(handler));
}

} // namespace vistrel
