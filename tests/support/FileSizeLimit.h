#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>
#include <sys/types.h>

namespace vistrel::test {

// Stands in for a full disk: while it lives, this process cannot write a file past `bytes`
// (writes beyond fail with EFBIG instead of raising SIGXFSZ). The previous limit and signal
// disposition come back when it goes, also when an assertion leaves the test early.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set; the test should stop then.
    bool active() const { return active_; }

private:
    rlimit saved_ {};
    struct sigaction savedAction_ { };
    bool active_ = false;
};

// A disk that fills up under another process: from now on it cannot write a file past `bytes`.
// Whether it survives such a write is up to the program: the kernel's SIGXFSZ ends it unless it
// ignores the signal. False when the limit could not be set.
bool limitFileSizeOf(pid_t process, std::size_t bytes);

} // namespace vistrel::test
