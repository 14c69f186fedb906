/*
 * Ties a descriptor's lifetime to an object; a failed open leaves nothing to close.
 */
#include "Platform/Capture/V4l2/V4l2Fd.h"

namespace vistrel {

V4l2Fd::V4l2Fd(std::shared_ptr<V4l2Io> io, const std::string& path, int flags)
    : io_(std::move(io))
    , fd_(io_->open(path, flags))
{
}

V4l2Fd::~V4l2Fd()
{
    if (fd_ >= 0)
        io_->close(fd_);
}

} // namespace vistrel
