#pragma once

#include <functional>

namespace vistrel {

// A registration for notifications; destroying or resetting it ends the registration. After
// reset() returns no further call reaches the observer, except one already running on another
// thread.
class ObserverToken {
public:
    ObserverToken() = default;
    explicit ObserverToken(std::function<void()> remove)
        : remove_(std::move(remove))
    {
    }
    ~ObserverToken() { reset(); }
    ObserverToken(ObserverToken&& other) noexcept
        : remove_(std::exchange(other.remove_, nullptr))
    {
    }
    ObserverToken& operator=(ObserverToken&& other) noexcept
    {
        if (this != &other) {
            reset();
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }

    void reset()
    {
        if (remove_)
            std::exchange(remove_, nullptr)();
    }
    explicit operator bool() const { return static_cast<bool>(remove_); }

private:
    std::function<void()> remove_;
};

} // namespace vistrel
