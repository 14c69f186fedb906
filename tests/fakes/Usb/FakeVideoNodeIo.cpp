/*
 * Plays a single video device node in memory, returning negative errno values on failure. A
 * successful open() hands out one fixed descriptor, and ioctl() accepts only that while it is
 * open. It passes extension unit queries to one handler and the remaining requests to the other;
 * each fills in the Call record as it goes. The record is stored whatever the result, so refused
 * requests show up in calls() too.
 */
#include "fakes/Usb/FakeVideoNodeIo.h"

#include <cerrno>
#include <cstring>
#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

namespace vistrel::test {

void FakeVideoNodeIo::addExtensionUnitControl(std::uint8_t unit, std::uint8_t selector, std::vector<std::uint8_t> value)
{
    // The length given here becomes the only size that later queries may use.
    extensionUnits_[{ unit, selector }] = std::move(value);
}

int FakeVideoNodeIo::open(const std::string& path)
{
    if (path != path_) {
        return -ENOENT;
    }
    if (openError_ != 0) {
        // failOpen() takes a positive errno value, negated here. A wrong path is reported first.
        return -openError_;
    }
    openFd_ = kFd;
    return openFd_;
}

void FakeVideoNodeIo::close(int fd)
{
    if (fd != openFd_) {
        ++strayCalls_;
    }
    openFd_ = -1;
}

int FakeVideoNodeIo::ioctl(int fd, unsigned long request, void* argument)
{
    // The second test is needed because a closed node holds -1, which would match a caller passing
    // -1. Stray calls are counted but not added to calls().
    if (fd != openFd_ || openFd_ < 0) {
        ++strayCalls_;
        return -EBADF;
    }
    Call call;
    call.request = request;
    const int result
        = request == UVCIOC_CTRL_QUERY ? extensionUnitIoctl(argument, call) : controlIoctl(request, argument, call);
    calls_.push_back(std::move(call));
    return result;
}

int FakeVideoNodeIo::controlIoctl(unsigned long request, void* argument, Call& call)
{
    if (request == VIDIOC_QUERYCTRL) {
        auto* range = static_cast<v4l2_queryctrl*>(argument);
        // Noted before the lookup so that a query for an unknown control still shows its id.
        call.controlId = range->id;
        const auto found = controls_.find(range->id);
        if (found == controls_.end()) {
            return -EINVAL;
        }
        // Only the range fields are written; the rest of the caller's structure stays as it was.
        range->minimum = found->second.minimum;
        range->maximum = found->second.maximum;
        range->step = found->second.step;
        range->default_value = found->second.defaultValue;
        return 0;
    }
    if (request != VIDIOC_G_CTRL && request != VIDIOC_S_CTRL) {
        return -ENOTTY;
    }
    auto* control = static_cast<v4l2_control*>(argument);
    call.controlId = control->id;
    // For a get this is whatever the caller left in the field, not the answer.
    call.value = control->value;
    const auto found = controls_.find(control->id);
    if (found == controls_.end()) {
        return -EINVAL;
    }
    if (request == VIDIOC_G_CTRL) {
        control->value = found->second.value;
        return 0;
    }
    // Both limits are allowed and step is not enforced. With a range of 0 to 10, 10 is stored and
    // 11 leaves the old value.
    if (control->value < found->second.minimum || control->value > found->second.maximum) {
        return -ERANGE;
    }
    found->second.value = control->value;
    return 0;
}

int FakeVideoNodeIo::extensionUnitIoctl(void* argument, Call& call)
{
    auto* query = static_cast<uvc_xu_control_query*>(argument);
    call.unit = query->unit;
    call.selector = query->selector;
    call.query = query->query;
    call.size = query->size;
    const auto found = extensionUnits_.find({ query->unit, query->selector });
    if (found == extensionUnits_.end()) {
        return -ENOENT;
    }
    // The size must match exactly, so the copies below stay within the stored value.
    if (query->size != found->second.size() || !query->data) {
        return -EINVAL;
    }
    if (query->query == UVC_SET_CUR) {
        call.data.assign(query->data, query->data + query->size);
        // The new value has the old length, so the size rule holds for later queries.
        found->second = call.data;
        return 0;
    }
    if (query->query == UVC_GET_CUR) {
        std::memcpy(query->data, found->second.data(), query->size);
        return 0;
    }
    return -EINVAL;
}

} // namespace vistrel::test
