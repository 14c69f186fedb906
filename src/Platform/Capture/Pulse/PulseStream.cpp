/*
 * Records audio from one PulseAudio source and hands it to a client as timestamped blocks. The
 * caller's thread connects the stream and waits for it to become ready; from then on the server's
 * callbacks drive everything. The first readable block triggers a request for timing data, and
 * reading starts once that request is answered or cannot be made. Each block is then dated by the
 * stream latency, placed by the shared clock and passed on. Teardown detaches the callbacks under
 * the loop's lock before the stream is released.
 */
#include "Platform/Capture/Pulse/PulseStream.h"

#include "Platform/Capture/CaptureError.h"
#include "Platform/Media/HostClock.h"

#include <QDebug>

#include <cstring>

namespace vistrel {

namespace {

// Blocks of 20 ms keep the latency low without waking the thread too often.
constexpr int kFragment_ms = 20;

Error disconnected()
{
    return CaptureError::make(
        CaptureError::DeviceWasDisconnected, "Device was disconnected", "Reconnect and try again.");
}

} // namespace

// Blocks until the stream is ready or has failed. Returns null on failure and fills in error if it
// is given; the client hears nothing about failures at this stage.
std::unique_ptr<PulseStream> PulseStream::open(std::shared_ptr<PulseContext> pulse, const std::string& sourceName,
    const CaptureDeviceFormatRef& format, CaptureStreamClient& client, Error* error)
{
    const AudioStreamBasicDescription* description
        = format ? format->formatDescription()->streamBasicDescription() : nullptr;
    if (!pulse || !description) {
        if (error)
            *error = CaptureError::make(CaptureError::DeviceNotConnected, "Cannot Record", "Try recording again.");
        return nullptr;
    }
    std::unique_ptr<PulseStream> stream(new PulseStream(pulse, format, client));
    pa_sample_spec spec {};
    spec.format = (description->formatFlags & AudioFormatFlag::kIsFloat) ? PA_SAMPLE_FLOAT32LE : PA_SAMPLE_S16LE;
    spec.rate = static_cast<std::uint32_t>(description->sampleRate);
    spec.channels = static_cast<std::uint8_t>(description->channelsPerFrame);
    stream->bytesPerFrame_ = description->bytesPerFrame;

    // Declared after the stream, so a failing return releases the lock before the stream's
    // destructor takes it again.
    PulseContext::Lock lock(*pulse);
    stream->stream_ = pa_stream_new(pulse->context(), "Vistrel capture", &spec, nullptr);
    bool ready = false;
    if (stream->stream_) {
        pa_stream_set_state_callback(stream->stream_, &PulseStream::streamStateChanged, stream.get());
        pa_stream_set_read_callback(stream->stream_, &PulseStream::streamReadable, stream.get());
        pa_buffer_attr attributes {};
        attributes.maxlength = static_cast<std::uint32_t>(-1);
        // The server is asked for 20 ms at a time: 48000 Hz with 4 bytes per frame gives 960
        // frames, or 3840 bytes.
        attributes.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(kFragment_ms * 1000, &spec));
        // Fail instead of following the server to another source when this one goes.
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE
            | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
        if (pa_stream_connect_record(stream->stream_, sourceName.c_str(), &attributes, flags) == 0) {
            while (true) {
                const pa_stream_state_t state = pa_stream_get_state(stream->stream_);
                ready = state == PA_STREAM_READY;
                if (ready || !PA_STREAM_IS_GOOD(state))
                    break;
                // Gives up the lock while sleeping, so the server's thread can run the state
                // callback that wakes this loop.
                pulse->wait();
            }
        }
    }
    if (!ready) {
        if (error)
            *error = disconnected();
        qWarning("cannot record from %s: %s", sourceName.c_str(), pa_strerror(pa_context_errno(pulse->context())));
        return nullptr;
    }
    stream->reporting_ = true;
    return stream;
}

// The initializers build on each other: the rate is read from format_, and the clock takes the
// rate, so these members must stay declared in this order.
PulseStream::PulseStream(
    std::shared_ptr<PulseContext> pulse, const CaptureDeviceFormatRef& format, CaptureStreamClient& client)
    : pulse_(std::move(pulse))
    , format_(format->formatDescription())
    , client_(client)
    , sampleRate_(static_cast<std::int32_t>(format_->streamBasicDescription()->sampleRate))
    , clock_(sampleRate_)
{
}

PulseStream::~PulseStream()
{
    if (!stream_)
        return;
    PulseContext::Lock lock(*pulse_);
    // A pending timing request holds a pointer to this object, so it is cancelled along with the
    // callbacks before the object goes.
    operations_.cancelAll();
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_read_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
}

void PulseStream::streamStateChanged(pa_stream* stream, void* self)
{
    auto* me = static_cast<PulseStream*>(self);
    // Wakes open(), which checks the state itself. The client is told only after open() has
    // succeeded, and only once.
    me->pulse_->signal();
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) && me->reporting_ && !me->failed_) {
        me->failed_ = true;
        me->client_.streamDidFail(disconnected());
    }
}

void PulseStream::streamReadable(pa_stream*, std::size_t, void* self)
{
    static_cast<PulseStream*>(self)->readAvailable();
}

void PulseStream::timingUpdated(pa_stream*, int, void* self)
{
    // Without an answer the blocks are timed by what the stream holds.
    auto* me = static_cast<PulseStream*>(self);
    me->timing_ = Timing::Known;
    // The blocks that prompted the request are still unread; take them now instead of at the next
    // read callback.
    me->readAvailable();
}

// Drains the stream on the server's thread. While a timing request is under way it leaves the data
// in the stream, so nothing is lost, only delayed.
void PulseStream::readAvailable()
{
    if (timing_ != Timing::Known) {
        // Timing data from before the first block arrived would date it by the source's latency
        // alone, missing what the server had queued (seconds, for a source that posts in bursts).
        if (timing_ == Timing::Requested)
            return;
        if (pa_operation* update = pa_stream_update_timing_info(stream_, &PulseStream::timingUpdated, this)) {
            timing_ = Timing::Requested;
            operations_.add(update);
            return;
        }
        timing_ = Timing::Known;
    }
    while (pa_stream_readable_size(stream_) > 0) {
        // Measured before the peek, so it includes the block about to be read. As the fallback
        // latency, 960 waiting frames at 48000 Hz date the first one 20 ms back.
        const std::size_t readable = pa_stream_readable_size(stream_);
        const void* data = nullptr;
        std::size_t bytes = 0;
        if (pa_stream_peek(stream_, &data, &bytes) < 0 || bytes == 0)
            return;
        const std::int64_t frames = static_cast<std::int64_t>(bytes / bytesPerFrame_);
        // The first frame waiting to be read was captured `latency` ago: the source's own latency
        // plus what the server and the stream hold. Without timing data, what the stream holds
        // ends about now.
        pa_usec_t latency_us = 0;
        int negative = 0;
        MediaTime latency = MediaTime::make(static_cast<std::int64_t>(readable / bytesPerFrame_), sampleRate_);
        if (pa_stream_get_latency(stream_, &latency_us, &negative) == 0)
            latency = MediaTime::make(
                negative ? -static_cast<std::int64_t>(latency_us) : static_cast<std::int64_t>(latency_us), 1'000'000);
        const AudioClockAnchor::Placement placement = clock_.place(HostClock::now(), latency, frames);
        // A hole (no data) keeps the clock going without samples.
        if (data && placement.skippedFrames < frames) {
            // Frames the clock skips are cut from the front: with 960 frames of 4 bytes and 100
            // skipped, copying starts at byte 400 and 860 frames are kept.
            const auto* begin = static_cast<const std::uint8_t*>(data) + placement.skippedFrames * bytesPerFrame_;
            const std::int64_t kept = frames - placement.skippedFrames;
            client_.streamDidCaptureAudio(std::vector<std::uint8_t>(begin, begin + kept * bytesPerFrame_), kept,
                format_, placement.presentationTime);
        }
        // Needed for holes as well, or the next peek would return the same block. The data pointer
        // is invalid afterwards, hence the copy above.
        pa_stream_drop(stream_);
    }
}

} // namespace vistrel
