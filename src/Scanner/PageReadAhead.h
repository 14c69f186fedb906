#pragma once

#include <QImage>
#include <QStringList>

#include <deque>
#include <future>

namespace vistrel {

// Reads page files ahead of their turn, each on a thread of its own, so that decoding the next
// pages overlaps encoding the current one. Reading a page costs about twice as long as encoding
// it; at most `ahead` pages (at least one) are read or wait decoded besides the one taken,
// which bounds the memory. The pages are taken in order, from one thread.
class PageReadAhead {
public:
    PageReadAhead(QStringList paths, int ahead);
    // Waits for the reads still running.
    ~PageReadAhead() = default;

    // The next page in order; a null image when it cannot be read or all have been taken.
    QImage takeNext();

private:
    void startReads();

    QStringList paths_;
    int ahead_;
    int nextToStart_ = 0;
    std::deque<std::future<QImage>> reads_;
};

} // namespace vistrel
