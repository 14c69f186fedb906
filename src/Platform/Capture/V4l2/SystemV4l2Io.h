/*
 * Implements the V4L2 call interface with real system calls; it holds no state, so one instance
 * can serve several streams and probes at once.
 */
#pragma once

#include "Platform/Capture/V4l2/V4l2Io.h"

namespace vistrel {

// The kernel's video nodes.
class SystemV4l2Io final : public V4l2Io {
public:
    int open(const std::string& path, int flags) override;
    int close(int fd) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    void* mmap(std::size_t length, int protection, int flags, int fd, off_t offset) override;
    int munmap(void* address, std::size_t length) override;
};

} // namespace vistrel
