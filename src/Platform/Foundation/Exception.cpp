/*
 * Hands the reason to std::logic_error, whose what() later serves reason().
 */
#include "Platform/Foundation/Exception.h"

#include <utility>

namespace vistrel {

Exception::Exception(std::string name, const std::string& reason)
    : std::logic_error(reason)
    , name_(std::move(name))
{
}

} // namespace vistrel
