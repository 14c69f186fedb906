/*
 * Caps file sizes through RLIMIT_FSIZE, for this process during an object's lifetime or for
 * another process for good.
 */
#include "support/FileSizeLimit.h"

namespace vistrel::test {

FileSizeLimit::FileSizeLimit(std::size_t bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &saved_) != 0)
        return;
    struct sigaction ignore { };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // The signal is ignored before the limit drops, and restored after it is lifted, so no write
    // in between can raise a fatal SIGXFSZ.
    if (sigaction(SIGXFSZ, &ignore, &savedAction_) != 0)
        return;
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        sigaction(SIGXFSZ, &savedAction_, nullptr);
        return;
    }
    active_ = true;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!active_)
        return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    sigaction(SIGXFSZ, &savedAction_, nullptr);
}

bool limitFileSizeOf(pid_t process, std::size_t bytes)
{
    rlimit limit {};
    if (prlimit(process, RLIMIT_FSIZE, nullptr, &limit) != 0)
        return false;
    // Only the soft limit changes; the hard limit is passed back as read.
    limit.rlim_cur = bytes;
    return prlimit(process, RLIMIT_FSIZE, &limit, nullptr) == 0;
}

} // namespace vistrel::test
