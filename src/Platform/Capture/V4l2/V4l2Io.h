#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace vistrel {

// The system calls the V4L2 backend makes on video nodes, so that tests can answer them with a
// scripted device. Same contracts as the calls themselves: -1 (MAP_FAILED for mmap) and errno on
// failure. File descriptors are real ones that poll() can wait on. Thread-safe.
class V4l2Io {
public:
    virtual ~V4l2Io() = default;

    virtual int open(const std::string& path, int flags) = 0;
    virtual int close(int fd) = 0;
    virtual int ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual void* mmap(std::size_t length, int protection, int flags, int fd, off_t offset) = 0;
    virtual int munmap(void* address, std::size_t length) = 0;
};

} // namespace vistrel
