#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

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

} // namespace vistrel::test
