#pragma once

#include <string>

namespace vistrel {

// The file calls a driver transport makes on a /dev/video node; tests put a scripted device
// behind it. Results follow the kernel's convention: a value >= 0, or -errno.
class VideoNodeIo {
public:
    virtual ~VideoNodeIo() = default;

    virtual int open(const std::string& path) = 0;
    virtual int ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual void close(int fd) = 0;

    // The real system calls.
    static VideoNodeIo& system();
};

} // namespace vistrel
