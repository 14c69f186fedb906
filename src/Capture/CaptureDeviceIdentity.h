#pragma once

#include <QString>

#include <cstdint>

namespace vistrel {

// The numbers a camera's unique identifier ("0x" + location id, vendor id, product id in hex)
// carries for the control paths.

// The upper 32 bits of the identifier read as a 64-bit hexadecimal number: an optional "0x"
// prefix, digits up to the first character that is not one; no digit at all gives 0.
std::uint32_t locationIDFromUniqueID(const QString& uniqueID);

// vendor × 65536 + product from the last eight characters (two groups of four hex digits);
// an identifier shorter than eight characters gives 0.
std::uint32_t deviceIDFromUniqueID(const QString& uniqueID);

} // namespace vistrel
