/*
 * Lends out pixel buffers and takes their memory back when the last reference goes. A draw reuses
 * a free block or allocates one, wraps it in a new PixelBuffer, and attaches a deleter that
 * returns the block to the shared State. The pool owns State and the deleters hold it weakly, so
 * buffers may outlive the pool. State's mutex guards the free list and the count of buffers in
 * use.
 */
#include "Platform/Media/PixelBufferPool.h"

#include <mutex>
#include <vector>

namespace vistrel {

struct PixelBufferPool::State {
    std::mutex mutex;
    std::vector<PixelBuffer::Storage> free; // guarded by mutex
    std::size_t outstanding = 0; // guarded by mutex

    void recycle(PixelBuffer::Storage storage)
    {
        std::lock_guard lock(mutex);
        --outstanding;
        free.push_back(std::move(storage));
    }
};

std::unique_ptr<PixelBufferPool> PixelBufferPool::create(const Attributes& attributes, PixelBufferResult* result)
{
    auto fail = [result](PixelBufferResult code) {
        if (result)
            *result = code;
        return std::unique_ptr<PixelBufferPool>();
    };
    if (attributes.pixelFormatType != MediaCode::kPixelFormatBGRA)
        return fail(PixelBufferResult::InvalidPixelFormat);
    if (attributes.width <= 0 || attributes.height <= 0)
        return fail(PixelBufferResult::InvalidArgument);
    auto state = std::make_shared<State>();
    // A failure part-way drops state, which frees the blocks already allocated.
    for (std::size_t i = 0; i < attributes.minimumBufferCount; ++i) {
        PixelBuffer::Storage storage = PixelBuffer::allocate(attributes.width, attributes.height);
        if (!storage)
            return fail(PixelBufferResult::AllocationFailed);
        state->free.push_back(std::move(storage));
    }
    if (result)
        *result = PixelBufferResult::Success;
    return std::unique_ptr<PixelBufferPool>(new PixelBufferPool(attributes, std::move(state)));
}

PixelBufferPool::PixelBufferPool(const Attributes& attributes, std::shared_ptr<State> state)
    : attributes_(attributes)
    , state_(std::move(state))
{
}

PixelBufferPool::~PixelBufferPool() = default;

PixelBufferPool::Draw PixelBufferPool::createPixelBuffer(const AuxAttributes& aux)
{
    PixelBuffer::Storage storage;
    {
        std::lock_guard lock(state_->mutex);
        // The limit is tested before the free list, so with a threshold of 3 and three buffers
        // out, a draw is refused even if a block is free.
        if (aux.allocationThreshold && state_->outstanding >= *aux.allocationThreshold)
            return { PixelBufferResult::WouldExceedAllocationThreshold, {} };
        if (!state_->free.empty()) {
            storage = std::move(state_->free.back());
            state_->free.pop_back();
        }
        // Counted before the lock is dropped, so concurrent draws cannot slip past the threshold
        // while one of them allocates; a failed allocation takes the count back.
        ++state_->outstanding;
    }
    if (!storage)
        storage = PixelBuffer::allocate(attributes_.width, attributes_.height);
    if (!storage) {
        std::lock_guard lock(state_->mutex);
        --state_->outstanding;
        return { PixelBufferResult::AllocationFailed, {} };
    }
    std::weak_ptr<State> weakState = state_;
    auto* buffer = new PixelBuffer(attributes_.width, attributes_.height, std::move(storage));
    PixelBufferRef ref(buffer, [weakState](PixelBuffer* released) {
        // While the pool lives, the block is moved out first, so the delete below frees only the
        // object; otherwise it frees the pixels too.
        if (auto state = weakState.lock())
            state->recycle(released->takeStorage());
        delete released;
    });
    return { PixelBufferResult::Success, std::move(ref) };
}

std::size_t PixelBufferPool::freeBufferCount() const
{
    std::lock_guard lock(state_->mutex);
    return state_->free.size();
}

std::size_t PixelBufferPool::outstandingBufferCount() const
{
    std::lock_guard lock(state_->mutex);
    return state_->outstanding;
}

} // namespace vistrel
