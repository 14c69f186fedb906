/*
 * Answers V4L2 calls inside the process from scripted cameras. A plugged camera becomes a device,
 * and each open gives a handle on it with its own buffers and queues, keyed by an eventfd. After
 * REQBUFS and STREAMON a thread per handle takes indices from the queued list, fills those buffers
 * and moves the indices to the done list, from which DQBUF hands them back. One mutex guards the
 * shared state, and a condition variable wakes the producers on a queued buffer, a stop or an
 * unplug. Format and interval belong to the device, so handles on one camera share them.
 */
#include "fakes/V4l2/FakeV4l2System.h"

#include <linux/videodev2.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace vistrel::test {

namespace {

std::int64_t monotonicNanoseconds()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Copies at most size - 1 bytes into a field zeroed first, so the text stays null-terminated even
// when cut: a 40-character card name keeps its first 31 characters in the 32-byte field. The size
// must not be 0, as size - 1 would wrap around.
void copyText(__u8* field, std::size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

int fail(int code)
{
    errno = code;
    return -1;
}

} // namespace

struct FakeV4l2System::State {
    struct Buffer {
        std::vector<std::uint8_t> memory;
        std::uint32_t bytesUsed = 0;
        std::int64_t timestamp_ns = 0;
        std::uint32_t sequence = 0;
    };
    // Owned jointly by the devices map and the handles opened on it, so it outlives an unplug
    // until the last such handle is gone.
    struct Device {
        FakeV4l2Camera camera;
        bool present = true;
        std::uint32_t pixelFormat = 0;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        FakeV4l2Camera::Interval interval;
        // Gains one entry per filled frame, over all streams and handles of the device.
        std::vector<std::int64_t> stamped;
    };
    struct Handle {
        std::shared_ptr<Device> device;
        int fd = -1;
        std::vector<Buffer> buffers;
        // An index travels from queued (by QBUF) to done (by the producer) and out again through
        // DQBUF, first in, first out.
        std::deque<std::uint32_t> queued;
        std::deque<std::uint32_t> done;
        // Cleared only by stopStreaming, which also takes the thread away. STREAMON therefore
        // never assigns over a joinable thread, which would terminate the process.
        bool streaming = false;
        // Not reset by STREAMOFF: a second stream on the same handle goes on numbering where the
        // first ended.
        std::uint64_t sequence = 0;
        std::thread producer;
    };

    std::mutex mutex;
    // Shared by the producers of all handles, hence notify_all and waits with a predicate: a
    // wake-up may be meant for another handle.
    std::condition_variable changed;
    // Guarded by mutex.
    std::map<std::string, std::shared_ptr<Device>> devices;
    std::map<int, std::shared_ptr<Handle>> handles;
    Handler handler;

    // Adds one to the handle's eventfd, which makes poll() report it readable. A finished frame
    // does this once and DQBUF takes one back; unplug does it without a frame, just to wake a
    // waiting reader.
    static void signal(const Handle& handle)
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(handle.fd, &one, sizeof one);
    }

    // The camera's clock is exact: frame n of a stream is stamped at its start plus n periods
    // and filled no sooner, whatever the machine's load does to this thread. It loses no frame:
    // while every buffer is with the reader it waits for one.
    void produce(std::shared_ptr<Handle> handle)
    {
        std::unique_lock lock(mutex);
        // Stamps count from start_ns and deadlines from startedAt. Only the offset from the start
        // passes between the two, so both must be read together, before the first wait.
        const std::int64_t start_ns = monotonicNanoseconds();
        const auto startedAt = std::chrono::steady_clock::now();
        const auto stopped = [&] { return !handle->streaming || !handle->device->present; };
        for (std::int64_t produced = 1; !stopped(); ++produced) {
            const FakeV4l2Camera::Interval interval = handle->device->interval;
            // An interval of 1/30 gives 33'333'333 ns, so the third frame is stamped 99'999'999 ns
            // after the start. The lower bound of 1 keeps a zero denominator from dividing by
            // zero.
            const std::int64_t period_ns
                = std::int64_t(1'000'000'000) * interval.numerator / std::max(1u, interval.denominator);
            const std::int64_t stamp_ns = start_ns + produced * period_ns;
            // True means the stream was stopped or the camera unplugged before the frame was due;
            // false means the deadline passed and the frame is to be filled. The mutex is released
            // during the wait, so requests go on being answered.
            if (changed.wait_until(lock, startedAt + std::chrono::nanoseconds(stamp_ns - start_ns), stopped))
                break;
            // A reader that queues nothing for 30 seconds ends the thread. The second test of
            // stopped() is needed because the wait also succeeds on a stop, when queued may be
            // empty and front() would be invalid.
            if (!changed.wait_for(lock, std::chrono::seconds(30), [&] { return stopped() || !handle->queued.empty(); })
                || stopped())
                break;
            const std::uint32_t index = handle->queued.front();
            handle->queued.pop_front();
            Device& device = *handle->device;
            Buffer& buffer = handle->buffers[index];
            // The callback runs with the mutex held, so it must not call back into this object:
            // that would deadlock. It must be set before a camera streams.
            const std::vector<std::uint8_t> bytes
                = device.camera.frames(handle->sequence, device.pixelFormat, device.width, device.height);
            // A picture larger than the buffer is cut to the buffer's size, so the copy stays in
            // bounds.
            buffer.bytesUsed = static_cast<std::uint32_t>(std::min(bytes.size(), buffer.memory.size()));
            std::memcpy(buffer.memory.data(), bytes.data(), buffer.bytesUsed);
            buffer.timestamp_ns = stamp_ns;
            buffer.sequence = static_cast<std::uint32_t>(handle->sequence++);
            device.stamped.push_back(buffer.timestamp_ns);
            handle->done.push_back(index);
            signal(*handle);
        }
    }

    // Answers one request in place, in the caller's own struct. Called by ioctl with the mutex
    // held and the camera present; STREAMOFF is dealt with there, since ending the producer has to
    // release the lock.
    int control(Handle& handle, unsigned long request, void* argument)
    {
        Device& device = *handle.device;
        const FakeV4l2Camera& camera = device.camera;
        switch (request) {
        case VIDIOC_QUERYCAP: {
            auto* capability = static_cast<v4l2_capability*>(argument);
            std::memset(capability, 0, sizeof *capability);
            copyText(capability->driver, sizeof capability->driver, "fakev4l2");
            copyText(capability->card, sizeof capability->card, camera.card);
            copyText(capability->bus_info, sizeof capability->bus_info, camera.busInfo);
            capability->device_caps
                = camera.deviceCaps ? camera.deviceCaps : (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING);
            capability->capabilities = capability->device_caps | V4L2_CAP_DEVICE_CAPS;
            return 0;
        }
        case VIDIOC_ENUM_FMT: {
            auto* description = static_cast<v4l2_fmtdesc*>(argument);
            // An index past the end is how an enumeration finishes: the caller counts up from 0
            // until it gets EINVAL.
            if (description->index >= camera.formats.size())
                return fail(EINVAL);
            const FakeV4l2Camera::Format& format = camera.formats[description->index];
            description->pixelformat = format.pixelFormat;
            copyText(description->description, sizeof description->description, format.description);
            return 0;
        }
        case VIDIOC_ENUM_FRAMESIZES: {
            auto* size = static_cast<v4l2_frmsizeenum*>(argument);
            const FakeV4l2Camera::Format* format = findFormat(camera, size->pixel_format);
            if (!format || size->index >= format->sizes.size())
                return fail(EINVAL);
            size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
            size->discrete.width = format->sizes[size->index].width;
            size->discrete.height = format->sizes[size->index].height;
            return 0;
        }
        case VIDIOC_ENUM_FRAMEINTERVALS: {
            auto* interval = static_cast<v4l2_frmivalenum*>(argument);
            const FakeV4l2Camera::FrameSize* size
                = findSize(camera, interval->pixel_format, interval->width, interval->height);
            if (!size)
                return fail(EINVAL);
            // A continuous range is a single entry, so only index 0 is answered. V4L2 intervals
            // are durations: a range from 1/60 to 1/5 has 1/60 as its minimum, the fastest rate.
            if (size->continuous) {
                if (interval->index > 0)
                    return fail(EINVAL);
                interval->type = V4L2_FRMIVAL_TYPE_CONTINUOUS;
                interval->stepwise.min = { size->continuous->first.numerator, size->continuous->first.denominator };
                interval->stepwise.max = { size->continuous->second.numerator, size->continuous->second.denominator };
                interval->stepwise.step = { 1, 1 };
                return 0;
            }
            if (interval->index >= size->discrete.size())
                return fail(EINVAL);
            interval->type = V4L2_FRMIVAL_TYPE_DISCRETE;
            interval->discrete
                = { size->discrete[interval->index].numerator, size->discrete[interval->index].denominator };
            return 0;
        }
        case VIDIOC_G_FMT:
        case VIDIOC_S_FMT: {
            auto* format = static_cast<v4l2_format*>(argument);
            if (format->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
                return fail(EINVAL);
            if (request == VIDIOC_S_FMT) {
                // Buffers are sized for the current format, so it can't change while this handle
                // has any. REQBUFS with a count of 0 drops them and allows a new format.
                if (handle.streaming || !handle.buffers.empty())
                    return fail(EBUSY);
                // Only an exactly listed size is accepted; no nearest match is sought, and a
                // refused request leaves the device's format as it was.
                const FakeV4l2Camera::FrameSize* size
                    = findSize(camera, format->fmt.pix.pixelformat, format->fmt.pix.width, format->fmt.pix.height);
                if (!size)
                    return fail(EINVAL);
                device.pixelFormat = format->fmt.pix.pixelformat;
                device.width = size->width;
                device.height = size->height;
                // A new format resets the interval to the first one listed, or the shortest of a
                // range, so S_PARM has to follow S_FMT to last. A size without a range must list
                // at least one interval.
                device.interval = size->continuous ? size->continuous->first : size->discrete.front();
            }
            format->fmt.pix.pixelformat = device.pixelFormat;
            format->fmt.pix.width = device.width;
            format->fmt.pix.height = device.height;
            // At a width of 640, YUYV has 1280 bytes per line and other uncompressed formats 640;
            // MJPEG has no fixed line length and reports 0.
            format->fmt.pix.bytesperline = device.pixelFormat == V4L2_PIX_FMT_MJPEG
                ? 0
                : device.width * (device.pixelFormat == V4L2_PIX_FMT_YUYV ? 2 : 1);
            // The same formula sizes the memory in REQBUFS; keep both equal, or an mmap of
            // sizeimage bytes could be refused. For 640 x 480 it gives 618'496.
            format->fmt.pix.sizeimage = device.width * device.height * 2 + 4096;
            format->fmt.pix.field = V4L2_FIELD_NONE;
            return 0;
        }
        case VIDIOC_G_PARM:
        case VIDIOC_S_PARM: {
            auto* parameters = static_cast<v4l2_streamparm*>(argument);
            // A zero denominator changes nothing and just reads back the current interval. Other
            // values are taken as given, without a look at the listed intervals.
            if (request == VIDIOC_S_PARM && parameters->parm.capture.timeperframe.denominator != 0)
                device.interval = { parameters->parm.capture.timeperframe.numerator,
                    parameters->parm.capture.timeperframe.denominator };
            parameters->parm.capture.capability = V4L2_CAP_TIMEPERFRAME;
            parameters->parm.capture.timeperframe = { device.interval.numerator, device.interval.denominator };
            return 0;
        }
        case VIDIOC_REQBUFS: {
            auto* request = static_cast<v4l2_requestbuffers*>(argument);
            if (request->memory != V4L2_MEMORY_MMAP || handle.streaming)
                return fail(EINVAL);
            // Grants exactly the count asked for. The old buffers are destroyed here, so pointers
            // that mmap returned for them become invalid.
            handle.buffers.assign(request->count, Buffer {});
            for (Buffer& buffer : handle.buffers)
                buffer.memory.resize(device.width * device.height * 2 + 4096);
            handle.queued.clear();
            handle.done.clear();
            return 0;
        }
        case VIDIOC_QUERYBUF:
        case VIDIOC_QBUF:
        case VIDIOC_DQBUF: {
            auto* buffer = static_cast<v4l2_buffer*>(argument);
            // The three requests differ only in how the index is found or used; they share the
            // code below that reports the buffer's state. DQBUF chooses the index itself, while
            // the other two take the caller's.
            if (request == VIDIOC_DQBUF) {
                if (handle.done.empty())
                    return fail(EAGAIN);
                buffer->index = handle.done.front();
                handle.done.pop_front();
                std::uint64_t count = 0;
                // The eventfd is a semaphore, so this takes off one count, not the whole sum: with
                // two frames done, the descriptor stays readable after the first DQBUF.
                [[maybe_unused]] const ssize_t read_ = read(handle.fd, &count, sizeof count);
            }
            if (buffer->index >= handle.buffers.size())
                return fail(EINVAL);
            const Buffer& stored = handle.buffers[buffer->index];
            if (request == VIDIOC_QBUF) {
                handle.queued.push_back(buffer->index);
                // Wakes a producer that has a frame due but no buffer to put it in.
                changed.notify_all();
            }
            buffer->length = static_cast<std::uint32_t>(stored.memory.size());
            // A token for mmap rather than a real position: buffer 2 gets 8192, and mmap divides
            // by 4096 to get 2 back. The step stays 4096 however large the buffers are.
            buffer->m.offset = buffer->index * 4096;
            buffer->bytesused = stored.bytesUsed;
            buffer->sequence = stored.sequence;
            buffer->flags = V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC;
            // 5'250'000'999 ns becomes 5 s and 250'000 µs. The part below a microsecond is lost,
            // so compare with stampedTimestamps only after cutting its values the same way.
            buffer->timestamp.tv_sec = stored.timestamp_ns / 1'000'000'000;
            buffer->timestamp.tv_usec = (stored.timestamp_ns % 1'000'000'000) / 1000;
            return 0;
        }
        case VIDIOC_STREAMON:
            if (!handle.streaming) {
                handle.streaming = true;
                // The thread gets its own shared_ptr, found again through the descriptor because
                // only a reference is at hand here. It can't start work until the request has
                // released the mutex.
                handle.producer = std::thread([this, shared = handles.at(handle.fd)] { produce(shared); });
            }
            return 0;
        case VIDIOC_QUERYCTRL: {
            auto* query = static_cast<v4l2_queryctrl*>(argument);
            if (!camera.controls.contains(query->id))
                return fail(EINVAL);
            query->type = V4L2_CTRL_TYPE_INTEGER;
            query->minimum = 0;
            query->maximum = 10000;
            query->step = 1;
            return 0;
        }
        case VIDIOC_G_CTRL:
        case VIDIOC_S_CTRL: {
            auto* value = static_cast<v4l2_control*>(argument);
            // Looked up in the device itself, not through the const alias, so that S_CTRL can
            // write. The value is then seen by the camera's other handles too.
            const auto control = device.camera.controls.find(value->id);
            if (control == device.camera.controls.end())
                return fail(EINVAL);
            if (request == VIDIOC_S_CTRL)
                control->second = value->value;
            value->value = control->second;
            return 0;
        }
        default:
            return fail(ENOTTY);
        }
    }

    static const FakeV4l2Camera::Format* findFormat(const FakeV4l2Camera& camera, std::uint32_t pixelFormat)
    {
        for (const FakeV4l2Camera::Format& format : camera.formats) {
            if (format.pixelFormat == pixelFormat)
                return &format;
        }
        return nullptr;
    }

    // The pointer leads into the camera's own lists and is null when either the pixel format or
    // the exact size is not listed.
    static const FakeV4l2Camera::FrameSize* findSize(
        const FakeV4l2Camera& camera, std::uint32_t pixelFormat, std::uint32_t width, std::uint32_t height)
    {
        const FakeV4l2Camera::Format* format = findFormat(camera, pixelFormat);
        if (!format)
            return nullptr;
        for (const FakeV4l2Camera::FrameSize& size : format->sizes) {
            if (size.width == width && size.height == height)
                return &size;
        }
        return nullptr;
    }

    // Holding the lock: ends the handle's producer (it needs the lock to finish).
    void stopStreaming(std::unique_lock<std::mutex>& lock, Handle& handle)
    {
        handle.streaming = false;
        changed.notify_all();
        if (handle.producer.joinable()) {
            // Moved out while still locked, so a second caller finds nothing to join. The lock
            // must be free during the join, because the producer has to regain it to leave its
            // wait. State may change meanwhile, so callers must not rely on what they read before.
            std::thread producer = std::move(handle.producer);
            lock.unlock();
            producer.join();
            lock.lock();
        }
    }
};

FakeV4l2System::FakeV4l2System()
    : state_(std::make_unique<State>())
{
}

// Ends each producer before the state it uses is destroyed. No other thread may still be calling
// in, since the lock is released while a producer is joined.
FakeV4l2System::~FakeV4l2System()
{
    std::unique_lock lock(state_->mutex);
    state_->handler = nullptr;
    for (auto& [fd, handle] : state_->handles) {
        state_->stopStreaming(lock, *handle);
        ::close(fd);
    }
}

void FakeV4l2System::plug(const std::string& devicePath, FakeV4l2Camera camera)
{
    Handler handler;
    {
        std::lock_guard lock(state_->mutex);
        auto device = std::make_shared<State::Device>();
        device->camera = std::move(camera);
        // The first size of the first format is the starting one, so G_FMT has an answer before
        // any S_FMT. A camera without formats keeps 0 x 0.
        if (!device->camera.formats.empty() && !device->camera.formats.front().sizes.empty()) {
            const FakeV4l2Camera::FrameSize& size = device->camera.formats.front().sizes.front();
            device->pixelFormat = device->camera.formats.front().pixelFormat;
            device->width = size.width;
            device->height = size.height;
            device->interval = size.continuous ? size.continuous->first : size.discrete.front();
        }
        state_->devices[devicePath] = device;
        handler = state_->handler;
    }
    // Called on a copy, after the lock is released: the handler may then open or query the device,
    // which would deadlock on the mutex otherwise.
    if (handler)
        handler(Change::Added, devicePath);
}

void FakeV4l2System::unplug(const std::string& devicePath)
{
    Handler handler;
    {
        std::unique_lock lock(state_->mutex);
        const auto found = state_->devices.find(devicePath);
        if (found == state_->devices.end())
            return;
        // Producers see the flag and finish, and the signal wakes readers blocked in poll(), whose
        // next ioctl gets ENODEV. The handles stay in the map until they are closed.
        found->second->present = false;
        state_->changed.notify_all();
        for (auto& [fd, handle] : state_->handles) {
            if (handle->device == found->second)
                State::signal(*handle);
        }
        state_->devices.erase(found);
        handler = state_->handler;
    }
    if (handler)
        handler(Change::Removed, devicePath);
}

std::vector<std::int64_t> FakeV4l2System::stampedTimestamps(const std::string& devicePath) const
{
    std::lock_guard lock(state_->mutex);
    const auto found = state_->devices.find(devicePath);
    // An unplugged path yields an empty list, so read the stamps before unplugging.
    return found == state_->devices.end() ? std::vector<std::int64_t> {} : found->second->stamped;
}

std::vector<std::string> FakeV4l2System::start(Handler handler)
{
    // Setting the handler and listing the paths under one lock leaves no gap: a camera plugged at
    // the same moment is either in the list or reported to the handler.
    std::lock_guard lock(state_->mutex);
    state_->handler = std::move(handler);
    std::vector<std::string> paths;
    for (const auto& [path, device] : state_->devices)
        paths.push_back(path);
    return paths;
}

int FakeV4l2System::open(const std::string& path, int)
{
    std::lock_guard lock(state_->mutex);
    const auto found = state_->devices.find(path);
    if (found == state_->devices.end())
        return fail(ENOENT);
    const int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK | EFD_SEMAPHORE);
    if (fd < 0)
        return -1;
    auto handle = std::make_shared<State::Handle>();
    handle->device = found->second;
    handle->fd = fd;
    state_->handles[fd] = handle;
    return fd;
}

int FakeV4l2System::close(int fd)
{
    std::unique_lock lock(state_->mutex);
    const auto found = state_->handles.find(fd);
    if (found == state_->handles.end())
        return fail(EBADF);
    // Keeps the handle alive while stopStreaming lets go of the lock. The entry is then erased by
    // descriptor, as the iterator may no longer be valid.
    const std::shared_ptr<State::Handle> handle = found->second;
    state_->stopStreaming(lock, *handle);
    state_->handles.erase(fd);
    return ::close(fd);
}

int FakeV4l2System::ioctl(int fd, unsigned long request, void* argument)
{
    std::unique_lock lock(state_->mutex);
    const auto found = state_->handles.find(fd);
    if (found == state_->handles.end())
        return fail(EBADF);
    const std::shared_ptr<State::Handle> handle = found->second;
    if (!handle->device->present)
        return fail(ENODEV);
    // The lists are cleared only after the producer has been joined, so it can't add a late frame
    // to them.
    if (request == VIDIOC_STREAMOFF) {
        state_->stopStreaming(lock, *handle);
        handle->queued.clear();
        handle->done.clear();
        return 0;
    }
    return state_->control(*handle, request, argument);
}

void* FakeV4l2System::mmap(std::size_t length, int, int, int fd, off_t offset)
{
    std::lock_guard lock(state_->mutex);
    const auto found = state_->handles.find(fd);
    const std::size_t index = static_cast<std::size_t>(offset) / 4096;
    if (found == state_->handles.end() || index >= found->second->buffers.size()
        || length > found->second->buffers[index].memory.size()) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    // Nothing is mapped: the caller gets the buffer's own memory, valid until the next REQBUFS or
    // the end of the handle. That is why munmap has nothing to do.
    return found->second->buffers[index].memory.data();
}

int FakeV4l2System::munmap(void*, std::size_t)
{
    return 0;
}

} // namespace vistrel::test
