#pragma once

#include <cstddef>
#include <string>

namespace vistrel::test {

// A parameterised test's name from a text that tells its case (a USB port chain, a typed
// text): letters and digits kept, anything else "_", prefixed by the case's number so that two
// texts that read alike still give two names.
inline std::string parameterName(std::size_t index, const std::string& text)
{
    std::string name = "Case" + std::to_string(index) + "_";
    for (const char c : text)
        name += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '_';
    return name;
}

} // namespace vistrel::test
