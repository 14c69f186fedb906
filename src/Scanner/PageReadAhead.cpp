/*
 * Keeps a queue of asynchronous image reads in page order, refilled each time a page is taken.
 */
#include "Scanner/PageReadAhead.h"

namespace vistrel {

PageReadAhead::PageReadAhead(QStringList paths, int ahead)
    : paths_(std::move(paths))
    , ahead_(std::max(0, ahead))
{
    startReads();
}

void PageReadAhead::startReads()
{
    while (static_cast<int>(reads_.size()) < std::max(1, ahead_) && nextToStart_ < paths_.size()) {
        reads_.push_back(std::async(std::launch::async, [path = paths_.at(nextToStart_)] { return QImage(path); }));
        ++nextToStart_;
    }
}

QImage PageReadAhead::takeNext()
{
    if (reads_.empty())
        return {};
    // Blocks until the oldest read ends; its place must be freed before startReads can begin
    // another.
    QImage page = reads_.front().get();
    reads_.pop_front();
    startReads();
    return page;
}

} // namespace vistrel
