#pragma once

#include <chrono>
#include <functional>

namespace vistrel::test {

// Turns the main event loop until the condition holds or the time is up; false on time-out.
// The bound is generous: it only ends a test that would otherwise hang.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(20));

} // namespace vistrel::test
