#pragma once

#include <stdexcept>
#include <string>

namespace vistrel {

// A programming error raised by a call in the wrong state or with a missing argument. The name
// says which kind; the reason is a fixed text that tests and log readers match exactly.
class Exception : public std::logic_error {
public:
    Exception(std::string name, const std::string& reason);

    const std::string& name() const { return name_; }
    std::string reason() const { return what(); }

private:
    std::string name_;
};

// A null or otherwise unusable argument.
class InvalidArgumentException final : public Exception {
public:
    static constexpr const char* kName = "NSInvalidArgumentException";
    explicit InvalidArgumentException(const std::string& reason)
        : Exception(kName, reason)
    {
    }
};

// A call made in a state that does not allow it.
class InternalInconsistencyException final : public Exception {
public:
    static constexpr const char* kName = "NSInternalInconsistencyException";
    explicit InternalInconsistencyException(const std::string& reason)
        : Exception(kName, reason)
    {
    }
};

} // namespace vistrel
