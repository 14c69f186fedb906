/*
 * Forwards the node calls to the operating system and turns its -1 plus errno into a single
 * negative return value, so callers need not read errno.
 */
#include "Platform/Usb/VideoNodeIo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vistrel {

namespace {

class SystemVideoNodeIo final : public VideoNodeIo {
public:
    int open(const std::string& path) override
    {
        const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        return fd >= 0 ? fd : -errno;
    }

    int ioctl(int fd, unsigned long request, void* argument) override
    {
        int result = 0;
        // A signal can interrupt the call before it completes; EINTR is therefore retried and not
        // reported.
        do {
            result = ::ioctl(fd, request, argument);
        } while (result < 0 && errno == EINTR);
        return result >= 0 ? result : -errno;
    }

    void close(int fd) override { ::close(fd); }
};

} // namespace

VideoNodeIo& VideoNodeIo::system()
{
    // Created on first use and shared by all callers, so it must stay free of per-device state.
    static SystemVideoNodeIo io;
    return io;
}

} // namespace vistrel
