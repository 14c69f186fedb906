/*
 * Captures video frames from a V4L2 node through memory-mapped buffers. Opening negotiates format
 * and rate, maps and queues the buffers, starts streaming and only then launches the capture
 * thread. That thread waits for a filled buffer, passes it to the client and queues it again,
 * until an eventfd stops it or the device fails. The destructor undoes these steps in reverse and
 * copes with a set-up that stopped halfway.
 */
#include "Platform/Capture/V4l2/V4l2Stream.h"

#include "Platform/Capture/CaptureError.h"
#include "Platform/Capture/V4l2/V4l2FormatReader.h"
#include "Platform/Media/HostClock.h"

#include <QDebug>

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vistrel {

namespace {

// A request only; the driver may grant another number.
constexpr std::uint32_t kBufferCount = 4;
// Frame periods the loop waits before it checks on the camera.
constexpr int kPollTimeoutFramePeriods = 4;

Error disconnected()
{
    return CaptureError::make(
        CaptureError::DeviceWasDisconnected, "Device was disconnected", "Reconnect and try again.");
}

// Call it right after the failing call, before anything else can change errno.
Error setUpFailure(const char* step)
{
    const int code = errno;
    if (code == ENODEV)
        return disconnected();
    return CaptureError::make(CaptureError::Unknown,
        QString("The camera could not be started (%1: %2).").arg(step, std::strerror(code)),
        "Try again, or choose another format.");
}

} // namespace

std::unique_ptr<V4l2Stream> V4l2Stream::open(std::shared_ptr<V4l2Io> io, const std::string& devicePath,
    const CaptureDeviceFormatRef& format, const MediaTime& frameDuration, CaptureStreamClient& client, Error* error)
{
    auto node = std::make_unique<V4l2Fd>(std::move(io), devicePath, O_RDWR | O_NONBLOCK);
    if (!node->isOpen()) {
        if (error)
            *error = errno == ENOENT || errno == ENODEV ? disconnected() : setUpFailure("open");
        return nullptr;
    }
    std::unique_ptr<V4l2Stream> stream(new V4l2Stream(std::move(node), client));
    // On failure the destructor releases whatever was set up so far.
    if (!stream->setUp(format, frameDuration, error))
        return nullptr;
    // Started last, since run() reads the fields from setUp() without a lock. The raw pointer
    // stays valid because the destructor joins the thread.
    stream->thread_ = std::thread([raw = stream.get()] { raw->run(); });
    return stream;
}

V4l2Stream::V4l2Stream(std::unique_ptr<V4l2Fd> node, CaptureStreamClient& client)
    : node_(std::move(node))
    , client_(client)
    , stopEvent_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

V4l2Stream::~V4l2Stream()
{
    // The thread must be gone first: it uses the mapped buffers and the node that are released
    // below.
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(stopEvent_, &one, sizeof one);
        thread_.join();
    }
    if (streaming_) {
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        node_->ioctl(VIDIOC_STREAMOFF, &type);
    }
    for (const MappedBuffer& buffer : buffers_)
        node_->io().munmap(buffer.address, buffer.length);
    // A count of zero frees the driver's buffers. They are unmapped first because a driver may
    // refuse to free mapped ones.
    if (!buffers_.empty()) {
        v4l2_requestbuffers release {};
        release.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        release.memory = V4L2_MEMORY_MMAP;
        node_->ioctl(VIDIOC_REQBUFS, &release);
    }
    if (stopEvent_ >= 0)
        close(stopEvent_);
}

// Runs the set-up in the order V4L2 needs: format and rate before buffers, buffers queued before
// streaming starts.
bool V4l2Stream::setUp(const CaptureDeviceFormatRef& format, const MediaTime& frameDuration, Error* error)
{
    auto failed = [error](const char* step) {
        if (error)
            *error = setUpFailure(step);
        return false;
    };
    if (stopEvent_ < 0)
        return failed("eventfd");
    const FormatDescription::Dimensions dimensions = format->formatDescription()->dimensions();
    v4l2_format requested {};
    requested.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    requested.fmt.pix.pixelformat = format->nativeCode();
    requested.fmt.pix.width = static_cast<std::uint32_t>(dimensions.width);
    requested.fmt.pix.height = static_cast<std::uint32_t>(dimensions.height);
    requested.fmt.pix.field = V4L2_FIELD_ANY;
    if (node_->ioctl(VIDIOC_S_FMT, &requested) != 0)
        return failed("VIDIOC_S_FMT");
    // The driver may settle on another size or format; the frames carry what it chose.
    const std::optional<FourCharCode> subType = mediaSubTypeForV4l2PixelFormat(requested.fmt.pix.pixelformat);
    if (!subType) {
        // The call itself succeeded, so errno holds nothing useful for the message; EINVAL stands
        // for the unsupported choice.
        errno = EINVAL;
        return failed("VIDIOC_S_FMT");
    }
    mediaSubType_ = *subType;
    width_ = static_cast<int>(requested.fmt.pix.width);
    height_ = static_cast<int>(requested.fmt.pix.height);
    // A driver may report zero, as for compressed formats. The fallback assumes two bytes per
    // pixel, so a width of 1280 gives 2560.
    bytesPerRow_
        = requested.fmt.pix.bytesperline ? requested.fmt.pix.bytesperline : static_cast<std::size_t>(width_) * 2;

    // The requested duration holds unless the driver answers with its own; a driver that cannot
    // set the rate does not stop the stream.
    MediaTime period = frameDuration;
    if (frameDuration.isNumeric() && frameDuration.value > 0) {
        v4l2_streamparm parameters {};
        parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        parameters.parm.capture.timeperframe.numerator = static_cast<std::uint32_t>(frameDuration.value);
        parameters.parm.capture.timeperframe.denominator = static_cast<std::uint32_t>(frameDuration.timescale);
        if (node_->ioctl(VIDIOC_S_PARM, &parameters) == 0 && parameters.parm.capture.timeperframe.denominator != 0)
            period = MediaTime::make(parameters.parm.capture.timeperframe.numerator,
                static_cast<std::int32_t>(parameters.parm.capture.timeperframe.denominator));
    }
    // Four periods at 1/30 s give 133 ms. At 1/120 s the 33 ms are raised to 50, and at one second
    // the 4000 ms are cut to 1000. Without a usable period the timeout keeps its default.
    if (period.isNumeric() && period.value > 0)
        pollTimeout_ms_
            = std::clamp(static_cast<int>(std::lround(period.seconds() * 1000 * kPollTimeoutFramePeriods)), 50, 1000);

    v4l2_requestbuffers request {};
    request.count = kBufferCount;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (node_->ioctl(VIDIOC_REQBUFS, &request) != 0 || request.count == 0)
        return failed("VIDIOC_REQBUFS");
    // Buffers are stored in index order, so the index the driver returns with a frame also finds
    // its mapping.
    for (std::uint32_t index = 0; index < request.count; ++index) {
        v4l2_buffer buffer {};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = index;
        if (node_->ioctl(VIDIOC_QUERYBUF, &buffer) != 0)
            return failed("VIDIOC_QUERYBUF");
        void* address
            = node_->io().mmap(buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, node_->fd(), buffer.m.offset);
        if (address == MAP_FAILED)
            return failed("mmap");
        // Recorded before it is queued, so the destructor unmaps it even if queuing fails.
        buffers_.push_back({ address, buffer.length });
        if (node_->ioctl(VIDIOC_QBUF, &buffer) != 0)
            return failed("VIDIOC_QBUF");
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (node_->ioctl(VIDIOC_STREAMON, &type) != 0)
        return failed("VIDIOC_STREAMON");
    // Tells the destructor that streaming has to be turned off.
    streaming_ = true;
    return true;
}

// Body of the capture thread. After reporting a failure it ends, so the client gets no frames
// after one.
void V4l2Stream::run()
{
    pthread_setname_np(pthread_self(), "v4l2: capture");
    pollfd fds[2] = { { node_->fd(), POLLIN, 0 }, { stopEvent_, POLLIN, 0 } };
    while (true) {
        const int ready = poll(fds, 2, pollTimeout_ms_);
        if (ready < 0 && errno == EINTR)
            continue;
        // A stop request wins over a frame that is ready at the same time.
        if (ready < 0 || fds[1].revents)
            return;
        if (ready == 0) {
            // A timeout alone is no failure, as a camera may just be slow. Asking the node tells a
            // quiet camera from one that has been unplugged.
            if (!nodeStillAnswers()) {
                client_.streamDidFail(disconnected());
                return;
            }
            continue;
        }
        if (dequeueFrame() == Outcome::Failed)
            return;
    }
}

V4l2Stream::Outcome V4l2Stream::dequeueFrame()
{
    v4l2_buffer buffer {};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    if (node_->ioctl(VIDIOC_DQBUF, &buffer) != 0) {
        // EAGAIN means no buffer is ready after all, and EIO can be a passing fault, so both just
        // lead back to waiting.
        if (errno == EAGAIN || errno == EIO)
            return Outcome::Continue;
        qWarning("VIDIOC_DQBUF failed: %s", std::strerror(errno));
        client_.streamDidFail(errno == ENODEV ? disconnected() : setUpFailure("VIDIOC_DQBUF"));
        return Outcome::Failed;
    }
    // An index outside the mapped buffers is not passed on as a frame.
    if (buffer.index < buffers_.size()) {
        const bool monotonic = (buffer.flags & V4L2_BUF_FLAG_TIMESTAMP_MASK) == V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC;
        CapturedVideoFrame frame;
        frame.mediaSubType = mediaSubType_;
        frame.width = width_;
        frame.height = height_;
        frame.bytesPerRow = bytesPerRow_;
        // A buffer the driver marks as damaged goes on as empty data, which does not decode.
        const std::size_t used = (buffer.flags & V4L2_BUF_FLAG_ERROR)
            ? 0
            : std::min<std::size_t>(buffer.bytesused, buffers_[buffer.index].length);
        frame.data = { static_cast<const std::uint8_t*>(buffers_[buffer.index].address), used };
        // Only monotonic driver timestamps are converted, with microseconds scaled to nanoseconds
        // (500 becomes 500000). Other kinds are replaced by the time of dequeuing.
        frame.presentationTime = monotonic
            ? HostClock::fromTimespec(buffer.timestamp.tv_sec, std::int64_t(buffer.timestamp.tv_usec) * 1000)
            : HostClock::now();
        client_.streamDidCaptureVideoFrame(frame);
    }
    // Queued only after the client call returns, because from here on the driver may overwrite the
    // mapped memory.
    if (node_->ioctl(VIDIOC_QBUF, &buffer) != 0 && errno == ENODEV) {
        client_.streamDidFail(disconnected());
        return Outcome::Failed;
    }
    return Outcome::Continue;
}

// Any answer other than ENODEV, even another error, counts as the device still being there.
bool V4l2Stream::nodeStillAnswers() const
{
    v4l2_capability capability {};
    return node_->ioctl(VIDIOC_QUERYCAP, &capability) == 0 || errno != ENODEV;
}

} // namespace vistrel
