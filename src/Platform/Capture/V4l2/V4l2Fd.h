#pragma once

#include "Platform/Capture/V4l2/V4l2Io.h"

#include <memory>
#include <string>

namespace vistrel {

// An open video node, closed at destruction.
class V4l2Fd {
public:
    V4l2Fd(std::shared_ptr<V4l2Io> io, const std::string& path, int flags);
    ~V4l2Fd();
    V4l2Fd(const V4l2Fd&) = delete;
    V4l2Fd& operator=(const V4l2Fd&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    V4l2Io& io() const { return *io_; }
    // ioctl on this node; -1 and errno on failure.
    int ioctl(unsigned long request, void* argument) const { return io_->ioctl(fd_, request, argument); }

private:
    std::shared_ptr<V4l2Io> io_;
    int fd_;
};

} // namespace vistrel
