/*
 * Lists the video nodes present and then reports nodes that come and go. The caller's thread opens
 * the udev monitor and reads the list; a worker thread then polls the monitor's socket and calls
 * the handler. An eventfd wakes that thread at destruction, so it can be joined before anything it
 * uses is released.
 */
#include "Platform/Capture/V4l2/UdevVideoNodeMonitor.h"

#include <QDebug>

#include <cstring>
#include <libudev.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vistrel {

struct UdevVideoNodeMonitor::Udev {
    // One deleter for all the udev handle types; the overload is picked by the pointer held.
    struct Release {
        void operator()(udev* handle) const { udev_unref(handle); }
        void operator()(udev_monitor* handle) const { udev_monitor_unref(handle); }
        void operator()(udev_enumerate* handle) const { udev_enumerate_unref(handle); }
        void operator()(udev_device* handle) const { udev_device_unref(handle); }
    };
    // Declared before the monitor, so it is released after it.
    std::unique_ptr<udev, Release> context { udev_new() };
    std::unique_ptr<udev_monitor, Release> monitor;
};

UdevVideoNodeMonitor::UdevVideoNodeMonitor()
    : udev_(std::make_unique<Udev>())
    , stopEvent_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

UdevVideoNodeMonitor::~UdevVideoNodeMonitor()
{
    // The poll has no timeout, so only this write is sure to end the wait. The eventfd is closed
    // after the join because the thread still polls it until then.
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(stopEvent_, &one, sizeof one);
        thread_.join();
    }
    if (stopEvent_ >= 0)
        close(stopEvent_);
}

// Returns the nodes already present. If the monitor or the eventfd cannot be set up, the list is
// still returned but no changes follow.
std::vector<std::string> UdevVideoNodeMonitor::start(Handler handler)
{
    std::vector<std::string> nodes;
    if (!udev_->context) {
        qWarning("udev is not available; cameras are not listed");
        return nodes;
    }
    // Monitor first, so that a camera plugged in while the list is read is not missed.
    udev_->monitor.reset(udev_monitor_new_from_netlink(udev_->context.get(), "udev"));
    if (udev_->monitor) {
        udev_monitor_filter_add_match_subsystem_devtype(udev_->monitor.get(), "video4linux", nullptr);
        if (udev_monitor_enable_receiving(udev_->monitor.get()) != 0)
            udev_->monitor.reset();
    }
    std::unique_ptr<udev_enumerate, Udev::Release> enumerate(udev_enumerate_new(udev_->context.get()));
    if (enumerate) {
        udev_enumerate_add_match_subsystem(enumerate.get(), "video4linux");
        udev_enumerate_scan_devices(enumerate.get());
        udev_list_entry* entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate.get()))
        {
            std::unique_ptr<udev_device, Udev::Release> device(
                udev_device_new_from_syspath(udev_->context.get(), udev_list_entry_get_name(entry)));
            if (const char* node = device ? udev_device_get_devnode(device.get()) : nullptr)
                nodes.emplace_back(node);
        }
    }
    // Events that arrived during the scan wait in the socket until this thread reads them, so a
    // node can be both in the list and reported as added.
    if (udev_->monitor && stopEvent_ >= 0)
        thread_ = std::thread([this, handler = std::move(handler)] { run(handler); });
    return nodes;
}

void UdevVideoNodeMonitor::run(Handler handler)
{
    pthread_setname_np(pthread_self(), "udev: monitor");
    pollfd fds[2] = { { udev_monitor_get_fd(udev_->monitor.get()), POLLIN, 0 }, { stopEvent_, POLLIN, 0 } };
    while (true) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Stop is checked first, so pending device events do not delay destruction.
        if (fds[1].revents)
            return;
        std::unique_ptr<udev_device, Udev::Release> device(udev_monitor_receive_device(udev_->monitor.get()));
        if (!device)
            continue;
        const char* action = udev_device_get_action(device.get());
        const char* node = udev_device_get_devnode(device.get());
        if (!action || !node)
            continue;
        // Other actions, such as "change", are ignored.
        if (std::strcmp(action, "add") == 0)
            handler(Change::Added, node);
        else if (std::strcmp(action, "remove") == 0)
            handler(Change::Removed, node);
    }
}

} // namespace vistrel
