/*
 * Forwards each call straight to the kernel, leaving results and errno untouched for the caller.
 */
#include "Platform/Capture/V4l2/SystemV4l2Io.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vistrel {

int SystemV4l2Io::open(const std::string& path, int flags)
{
    // Keeps the descriptor from leaking into programs this process executes.
    return ::open(path.c_str(), flags | O_CLOEXEC);
}

int SystemV4l2Io::close(int fd)
{
    return ::close(fd);
}

int SystemV4l2Io::ioctl(int fd, unsigned long request, void* argument)
{
    int result;
    do {
        // A signal can interrupt the call before it finishes, so callers never see EINTR from
        // here.
        result = ::ioctl(fd, request, argument);
    } while (result == -1 && errno == EINTR);
    return result;
}

void* SystemV4l2Io::mmap(std::size_t length, int protection, int flags, int fd, off_t offset)
{
    return ::mmap(nullptr, length, protection, flags, fd, offset);
}

int SystemV4l2Io::munmap(void* address, std::size_t length)
{
    return ::munmap(address, length);
}

} // namespace vistrel
